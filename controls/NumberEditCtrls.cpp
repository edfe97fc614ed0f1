#include "controls/NumberEditCtrls.h"

#include "res/resource.h"

#include <cstring>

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

std::optional<long long> CNumberEditCtrl::ParseWholeNumber(const char* text) {
    if (!text)
        return std::nullopt;
    const char* p = text;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    // A lone minus sign is no number; more than ten digits is beyond an int.
    const std::size_t digits = std::strlen(p);
    if (digits == 0 || digits > 10)
        return std::nullopt;
    long long number = 0;
    for (; *p; ++p) {
        if (*p < '0' || *p > '9')
            return std::nullopt;
        number = number * 10 + (*p - '0');
    }
    number = negative ? -number : number;
    if (number < INT_MIN || number > INT_MAX)
        return std::nullopt;
    return number;
}

// A whole number within the attribute's range (the spin button's): a negative
// BORDER or a span below one is refused like a word.
BOOL CNumberEditCtrl::IsValueValid(UINT* pMsgId) {
    CString text = CAttributeCtrl::GetControlValue();
    if (text.IsEmpty())
        return TRUE;
    const std::optional<long long> number = ParseWholeNumber(text);
    if (number && *number >= LowRange() && *number <= HighRange())
        return TRUE;
    if (pMsgId)
        *pMsgId = IDS_ENTER_NUMERIC_VALUE;
    return FALSE;
}

CBorderEditCtrl::CBorderEditCtrl(int nDefault) : CNumberEditCtrl(IDS_ATTR_BORDER, 1, nDefault) {}

CHSpaceEditCtrl::CHSpaceEditCtrl(int nDefault) : CNumberEditCtrl(IDS_ATTR_HSPACE, 1, nDefault) {}

CVSpaceEditCtrl::CVSpaceEditCtrl(int nDefault) : CNumberEditCtrl(IDS_ATTR_VSPACE, 1, nDefault) {}

CColSpanEditCtrl::CColSpanEditCtrl() : CNumberEditCtrl(IDS_ATTR_COLSPAN, 1, 0) {}

CLoopEditCtrl::CLoopEditCtrl() : CNumberEditCtrl(IDS_ATTR_LOOP, kSpin, kForEver) {}

CRowSpanEditCtrl::CRowSpanEditCtrl() : CNumberEditCtrl(IDS_ATTR_ROWSPAN, 1, 0) {}
