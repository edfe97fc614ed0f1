#include "controls/NumberEditCtrls.h"

#include "res/resource.h"

IMPLEMENT_DYNAMIC(CNumberEditCtrl, CSpinEdit)

CNumberEditCtrl::CNumberEditCtrl(UINT nAttributeID, int bSpin, int nDefault)
    : CSpinEdit(bSpin), CAttributeCtrl(nAttributeID), m_nDefault(nDefault) {}

CString CNumberEditCtrl::GetDefaultValue() {
    int number = GetDefaultNumber();
    if (number == kNoDefault)
        return CString();
    CString text;
    text.Format("%d", number);
    return text;
}

CString CNumberEditCtrl::GetControlValue() {
    CString value = CAttributeCtrl::GetControlValue();
    // The default is what an absent attribute means: showing it writes nothing.
    if (value == GetDefaultValue())
        return CString();
    return value;
}

void CNumberEditCtrl::SetControlValue(const char* value) {
    if (!value || !*value) {
        CAttributeCtrl::SetControlValue(GetDefaultValue());
        return;
    }
    CAttributeCtrl::SetControlValue(value);
}

CString CNumberEditCtrl::GetTagValue() {
    // The field trims what it shows; a baseline with the same blanks makes an
    // untouched " 2 " compare equal and stay as written.
    CString value = CAttributeCtrl::GetTagValue();
    value.Trim();
    return value;
}

bool CNumberEditCtrl::IsWholeNumber(const char* text) {
    if (!text || !*text)
        return true;
    const char* p = text;
    if (*p == '-')
        ++p;
    // A lone minus sign is no number.
    if (!*p)
        return false;
    for (; *p; ++p) {
        if (*p < '0' || *p > '9')
            return false;
    }
    return true;
}

BOOL CNumberEditCtrl::IsValueValid(UINT* pMsgId) {
    CString text = CAttributeCtrl::GetControlValue();
    if (IsWholeNumber(text))
        return TRUE;
    if (pMsgId)
        *pMsgId = IDS_ENTER_NUMERIC_VALUE;
    return FALSE;
}

CBorderEditCtrl::CBorderEditCtrl(int nDefault) : CNumberEditCtrl(IDS_ATTR_BORDER, 1, nDefault) {}

CHSpaceEditCtrl::CHSpaceEditCtrl(int nDefault) : CNumberEditCtrl(IDS_ATTR_HSPACE, 1, nDefault) {}

CVSpaceEditCtrl::CVSpaceEditCtrl(int nDefault) : CNumberEditCtrl(IDS_ATTR_VSPACE, 1, nDefault) {}

CColSpanEditCtrl::CColSpanEditCtrl() : CNumberEditCtrl(IDS_ATTR_COLSPAN, 1, 0) {}

CRowSpanEditCtrl::CRowSpanEditCtrl() : CNumberEditCtrl(IDS_ATTR_ROWSPAN, 1, 0) {}
