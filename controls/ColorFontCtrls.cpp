/*
 * Connects a colour combo and a font face combo to tag attributes. The colour control passes its
 * text straight to and from the combo, but compares colours by name before it reports a change.
 * The font control fills its list by enumerating the installed faces through a callback that adds
 * each name once.
 */
#include "controls/ColorFontCtrls.h"

#include "framework/ResourceStrings.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/Gdi.h"
#include "platform/win/FontEnum.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CAttributeColorCtrl, CColorCombo)

using tp::framework::kNoId;
using tp::framework::LoadStringOrThrow;

// ---- Colours ------------------------------------------------------------------

CAttributeColorCtrl::CAttributeColorCtrl(UINT nAttributeID) : CAttributeCtrl(nAttributeID) {}

CString CAttributeColorCtrl::GetDefaultValue() {
    return LoadStringOrThrow(IDS_DEFAULT_ENTRY);
}

void CAttributeColorCtrl::InitControl() {
    // The combo's default entry and the attribute's default value must be the same text, so both
    // come from GetDefaultValue.
    SetDefaultEntry(GetDefaultValue());
}

CString CAttributeColorCtrl::GetControlValue() {
    return GetCurrentString();
}

void CAttributeColorCtrl::SetControlValue(const char* value) {
    SetCurrentString(value);
}

BOOL CAttributeColorCtrl::IsValueValid(UINT* pMsgId) {
    if (pMsgId)
        *pMsgId = kNoId;
    return TRUE;
}

BOOL CAttributeColorCtrl::IsModified() {
    if (!CAttributeCtrl::IsModified())
        return FALSE;
    // Differing text is compared again as colour names, so that a name and its hexadecimal form,
    // such as red and #FF0000, need not count as a change.
    return NameFromHex(GetControlValue()) != NameFromHex(m_strBaseline);
}

// ---- Font faces ---------------------------------------------------------------

CFontFaceCtrl::CFontFaceCtrl(UINT nAttributeID) : CAttributeComboCtrl(nAttributeID, FALSE) {}

UINT CFontFaceCtrl::GetDefaultStringID() {
    return IDS_DEFAULT_ENTRY;
}

namespace {
// lParam must be a CComboBox pointer. Windows can report a face more than once, hence the search
// before adding; a negative result from AddString means the entry was not stored. Returning
// nonzero keeps the enumeration going.
int AddFace(const LOGFONTA* font, const TEXTMETRIC*, DWORD, LPARAM lParam) {
    auto* combo = reinterpret_cast<CComboBox*>(lParam);
    if (combo->FindStringExact(-1, font->lfFaceName) == CB_ERR && combo->AddString(font->lfFaceName) < 0)
        AfxThrowResourceException();
    return 1;
}
} // namespace

void CFontFaceCtrl::InitControl() {
    AddText(GetDefaultEntryText());
    CWindowDC dc(this);
    LOGFONTA filter;
    filter.lfCharSet = ANSI_CHARSET;
    // The cast to CComboBox comes first because AddFace casts the number back to exactly that
    // type, and a base class may lie at another address than this.
    EnumFontFamiliesExA(&dc, &filter, &AddFace, reinterpret_cast<LPARAM>(static_cast<CComboBox*>(this)), 0);
}
