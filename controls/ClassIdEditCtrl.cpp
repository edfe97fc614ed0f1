/*
 * Shows an ActiveX class id as a control name and turns the name back into a class id when the
 * value is read. Loading a value records its name and id in a map, so reading it back needs no
 * search; other names are looked up among the installed controls and the outcome is remembered.
 * Map keys are upper-cased names, and lookups expect that form. Change detection works on the text
 * shown, not on the id.
 */
#include "controls/ClassIdEditCtrl.h"

#include "host/activex/InsertActiveXDialog.h"
#include "host/activex/InstalledControls.h"
#include "host/ui/QXDOResources.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CClassIdEditCtrl, CQXBrowseEdit)

namespace {
constexpr const char* kPrefix = "CLSID:";
} // namespace

CClassIdEditCtrl::CClassIdEditCtrl() : CAttributeCtrl(IDS_ATTR_CLASSID) {}

CString CClassIdEditCtrl::GetDisplayedName() const {
    CString text;
    GetWindowText(text);
    return text;
}

void CClassIdEditCtrl::SetControlValue(const char* value) {
    CString id(value);
    id.MakeUpper();
    // The id is already upper-cased, so "clsid:ab12" matches the prefix and leaves "AB12". The 6
    // is the length of kPrefix and must change with it.
    if (id.Left(6) == kPrefix)
        id = id.Mid(6);
    if (id.IsEmpty()) {
        SetWindowText("");
        return;
    }
    CString name = GetActiveXNameFromClassID(id);
    CString key = name;
    key.Trim();
    key.MakeUpper();
    // Keyed as GetControlValue looks it up, trimmed and upper-cased, so the name just shown leads
    // back to this id.
    m_mapFound.SetAt(key, id);
    SetWindowText(name);
}

CString CClassIdEditCtrl::ClassIdOfName(const CString& name) {
    CString id;
    // The found map is asked before the misses, so a name recorded by SetControlValue wins even if
    // an earlier search for it failed.
    if (m_mapFound.Lookup(name, id))
        return id;
    if (m_mapNotInstalled.Lookup(name, id))
        return CString();
    for (const CInsertActiveXDialog::Control& control : CInsertActiveXDialog::InstalledControls()) {
        CString key = control.name;
        key.MakeUpper();
        // Controls passed on the way are kept too, which spares later lookups a search.
        m_mapFound.SetAt(key, control.classId);
        if (key == name)
            return control.classId;
    }
    // Remembers the miss, so that repeated validation of the same text does not list the controls
    // again.
    m_mapNotInstalled.SetAt(name, "");
    return CString();
}

CString CClassIdEditCtrl::GetControlValue() {
    CString name = GetDisplayedName();
    name.Trim();
    name.MakeUpper();
    if (name.IsEmpty())
        return CString();
    CString id = ClassIdOfName(name);
    return id.IsEmpty() ? CString() : kPrefix + id;
}

BOOL CClassIdEditCtrl::IsValueValid(UINT* pMsgId) {
    CString name = GetDisplayedName();
    name.Trim();
    // GetControlValue is empty both for a blank field and for an unknown name. The blank field is
    // tested first because it is a valid way to have no class id.
    bool valid = name.IsEmpty() || !GetControlValue().IsEmpty();
    if (pMsgId)
        *pMsgId = valid ? static_cast<UINT>(-1) : IDS_NO_ACTIVEX_CONTROL_NAMED;
    return valid ? TRUE : FALSE;
}

// The message names the control that was not found.
BOOL CClassIdEditCtrl::Validate(CString& message) {
    if (IsValueValid(nullptr))
        return TRUE;
    CString name = GetDisplayedName();
    name.Trim();
    message.Format(IDS_NO_ACTIVEX_CONTROL_NAMED, static_cast<const char*>(name));
    return FALSE;
}

void CClassIdEditCtrl::LoadFromTag(BOOL bUpdateControl) {
    CAttributeCtrl::LoadFromTag(bUpdateControl);
    // Read after the base class has loaded, so that it holds the name now shown, which IsModified
    // compares against.
    m_strLoadedText = GetDisplayedName();
}

// Compared by the name shown: the class id written in the page stays as it is
// (with its own prefix and letter case) unless another control is named.
BOOL CClassIdEditCtrl::IsModified() {
    if (IsControlDisabled())
        return FALSE;
    return GetDisplayedName().CompareNoCase(m_strLoadedText) != 0;
}

void CClassIdEditCtrl::OnBrowse() {
    CQXDOResources resources;
    CInsertActiveXDialog dialog(0, nullptr);
    if (dialog.DoModal() == IDOK)
        SetControlValue(dialog.GetActiveXClassID());
}
