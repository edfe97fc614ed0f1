/*
 * Edits a list item's number, style and ID, offering what suits the list around it. Before the
 * dialog is set up, the element's ancestors are searched for a list, and the resulting mode goes
 * to the style combo. Once the controls exist, the same mode decides which of them are disabled.
 */
#include "pages/ListItemPropPage.h"

#include "framework/IHTMLTagPropertySheet.h"
#include "platform/com/CComPtr.h"
#include "platform/mfc/DataExchange.h"
#include "platform/mshtml/IHTMLElement.h"
#include "platform/mshtml/IHTMLElementKinds.h"
#include "res/lists.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CListItemPropPage, CHTMLTagPropertyPage)

namespace {
// {0D140A96-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A96, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

CListItemPropPage::CListItemPropPage()
    : CHTMLTagPropertyPage(IDD_LIST_ITEM_PROP_PAGE, 0), m_ctrlValue(IDS_ATTR_VALUE, 1, 0),
      m_ctrlStyle(FALSE) {
    m_ctrlValue.SetDefaultNumber(CNumberEditCtrl::kNoDefault);
}

GUID CListItemPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CListItemPropPage::GetCaptionID() {
    return IDS_CAPTION_LIST_ITEM;
}

void CListItemPropPage::RegisterControls() {
    AddControl(&m_ctrlValue);
    AddControl(&m_ctrlStyle);
    AddControl(&m_ctrlID);
}

void CListItemPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LISTS_VALUE, m_ctrlValue);
    DDX_Control(pDX, IDC_LISTS_STYLE, m_ctrlStyle);
    DDX_Control(pDX, IDC_LISTS_ID, m_ctrlID);
}

BOOL CListItemPropPage::OnInitDialog() {
    // The mode has to be known before the base class sets up the dialog, during which the combo
    // gets its window.
    m_ctrlStyle.SetListMode(ModeOfEnclosingList());
    CHTMLTagPropertyPage::OnInitDialog();
    const int mode = m_ctrlStyle.GetListMode();
    const bool noStyles =
        mode == CListStyleComboCtrl::kNoStylesDir || mode == CListStyleComboCtrl::kNoStylesMenu;
    // Only an item of an ordered list (or of an unknown one) has a number of its own.
    if (mode == CListStyleComboCtrl::kBulletStyles || noStyles)
        m_ctrlValue.EnableWindow(FALSE);
    if (noStyles)
        m_ctrlStyle.EnableWindow(FALSE);
    return TRUE;
}

// The nearest list wins: for an item in an OL nested in a UL, the OL is met first and gives
// kNumberingStyles. Without a live element or an enclosing list the answer is kAllStyles, which
// leaves both controls enabled.
int CListItemPropPage::ModeOfEnclosingList() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    CComPtr<IHTMLElement> element(sheet ? sheet->GetHTMLElement() : nullptr);
    if (!element)
        return CListStyleComboCtrl::kAllStyles;
    CComPtr<IHTMLElement> parent;
    // A failed call leaves the parent null, which ends the search just as reaching the top of the
    // tree does.
    for (element->get_parentElement(&parent); parent;) {
        CComPtr<IHTMLUListElement> unordered;
        CComPtr<IHTMLOListElement> ordered;
        if (SUCCEEDED(parent->QueryInterface(IHTMLUListElement::iid, reinterpret_cast<void**>(&unordered))) &&
            unordered)
            return CListStyleComboCtrl::kBulletStyles;
        if (SUCCEEDED(parent->QueryInterface(IHTMLOListElement::iid, reinterpret_cast<void**>(&ordered))) &&
            ordered)
            return CListStyleComboCtrl::kNumberingStyles;
        CComBSTR tagName;
        // These two lists are recognised by tag name, compared in upper case, and share one mode,
        // so DIR also yields kNoStylesMenu.
        if (SUCCEEDED(parent->get_tagName(&tagName))) {
            CString name(tagName.Get());
            name.MakeUpper();
            if (name == "MENU" || name == "DIR")
                return CListStyleComboCtrl::kNoStylesMenu;
        }
        // A fresh pointer receives each ancestor, while the current one stays referenced until the
        // assignment replaces it.
        CComPtr<IHTMLElement> next;
        parent->get_parentElement(&next);
        parent = next;
    }
    return CListStyleComboCtrl::kAllStyles;
}
