/*
 * Lists the registered controls by name, puts the list to the display's chooser and turns the
 * answer back into a class id. DoModal builds the list anew on each call, through
 * InstalledControls, and keeps it to match the answer against. The class id is stored only on a
 * match, so GetActiveXClassID is meaningful after IDOK.
 */
#include "host/activex/InsertActiveXDialog.h"

#include "host/activex/InstalledControls.h"
#include "platform/com/CComPtr.h"
#include "platform/com/ComponentCategories.h"
#include "platform/mfc/Display.h"
#include "platform/mfc/Wnd.h"

#include <algorithm>

// The flags argument is accepted but ignored.
CInsertActiveXDialog::CInsertActiveXDialog(int, CWnd* pParent) : m_pParent(pParent) {}

// A failure to reach the category manager or to enumerate gives an empty list, not an error.
std::vector<CInsertActiveXDialog::Control> CInsertActiveXDialog::InstalledControls() {
    // Must come before the enumeration, which would otherwise miss the controls this call adds.
    tp::activex::RegisterInstalledControls();
    std::vector<Control> controls;
    CComPtr<ICatInformation> categories;
    if (FAILED(CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER,
                                ICatInformation::iid, reinterpret_cast<void**>(&categories))))
        return controls;
    CComPtr<IEnumCLSID> classes;
    CATID wanted[] = {CATID_Control};
    if (FAILED(categories->EnumClassesOfCategories(1, wanted, 0, nullptr, &classes)) || !classes)
        return controls;
    CLSID clsid;
    ULONG fetched = 0;
    while (classes->Next(1, &clsid, &fetched) == S_OK && fetched == 1) {
        CString id = tp::activex::ClassIdText(com::GuidToString(clsid).c_str());
        controls.push_back(Control{GetActiveXNameFromClassID(id), id});
    }
    std::sort(controls.begin(), controls.end(),
              [](const Control& a, const Control& b) { return a.name.CompareNoCase(b.name) < 0; });
    return controls;
}

int CInsertActiveXDialog::DoModal() {
    std::vector<Control> controls = InstalledControls();
    mfc::ChooserRequest request;
    request.owner = m_pParent ? m_pParent->GetSafeHwnd() : nullptr;
    request.kind = "control";
    request.parameters["title"] = "Insert ActiveX Control";
    request.parameters["prompt"] = "&Control:";
    std::string items;
    // The chooser takes its items as one string, with a newline between names and none at the end.
    for (const Control& control : controls) {
        if (!items.empty())
            items += '\n';
        items += static_cast<const char*>(control.name);
    }
    request.parameters["items"] = items;
    mfc::ChooserAnswer answer = mfc::Choose(request);
    if (answer.cancelled)
        return IDCANCEL;
    CString picked(answer.text.c_str());
    picked.Trim();
    // The answer may be a name or a class id without braces, in either case of letters. When two
    // controls share a name, the first in the list wins. An answer that matches nothing counts as
    // a cancel.
    for (const Control& control : controls) {
        if (control.name.CompareNoCase(picked) == 0 || control.classId.CompareNoCase(picked) == 0) {
            m_strClassID = control.classId;
            return IDOK;
        }
    }
    return IDCANCEL;
}
