/*
 * Edits a list element through five controls and makes two of them, the style list and the start
 * number, depend on the kind of list picked in a third. DoDataExchange ties the members to the
 * dialog's windows, and RegisterControls hands them to the base page. Opening the dialog and
 * picking another kind both lead to OnListTypeChange, which decides what the style list offers and
 * which fields are enabled.
 */
#include "pages/ListPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "res/lists.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CListPropPage, CHTMLTagPropertyPage)

BEGIN_MESSAGE_MAP(CListPropPage, CHTMLTagPropertyPage)
ON_CBN_SELCHANGE(IDC_LISTS_LIST_TYPE, OnListTypeChange)
END_MESSAGE_MAP()

namespace {
// {0D140A95-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A95, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
constexpr int kFirstNumber = 1;
} // namespace

CListPropPage::CListPropPage()
    : CHTMLTagPropertyPage(IDD_LIST_PROP_PAGE, 0), m_ctrlStart(IDS_ATTR_START, 1, 0), m_ctrlStyle(TRUE),
      m_ctrlCompact(IDS_ATTR_COMPACT, FALSE) {
    m_ctrlStart.SetDefaultNumber(kFirstNumber);
}

GUID CListPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CListPropPage::GetCaptionID() {
    return IDS_CAPTION_LIST;
}

void CListPropPage::RegisterControls() {
    AddControl(&m_ctrlStart);
    AddControl(&m_ctrlID);
    AddControl(&m_ctrlCompact);
    AddControl(&m_ctrlListType);
    AddControl(&m_ctrlStyle);
}

void CListPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LISTS_START, m_ctrlStart);
    DDX_Control(pDX, IDC_LISTS_LIST_TYPE, m_ctrlListType);
    DDX_Control(pDX, IDC_LISTS_STYLE, m_ctrlStyle);
    DDX_Control(pDX, IDC_LISTS_ID, m_ctrlID);
    DDX_Control(pDX, IDC_LISTS_COMPACT, m_ctrlCompact);
}

BOOL CListPropPage::OnInitDialog() {
    // Gives the style list a mode before the base page sets up the dialog; the real kind can be
    // read only once the kind list has its window.
    m_ctrlStyle.SetListMode(CListStyleComboCtrl::kAllStyles);
    CHTMLTagPropertyPage::OnInitDialog();
    // Called directly because Windows sends CBN_SELCHANGE for a user's choice, not for a selection
    // set by code.
    OnListTypeChange();
    // The refill lost the loaded style: load it again into the list of its kind.
    m_ctrlStyle.LoadFromTag(TRUE);
    return TRUE;
}

void CListPropPage::OnListTypeChange() {
    struct KindMode {
        const char* tagName;
        int mode;
    };
    static constexpr KindMode kModes[] = {{"OL", CListStyleComboCtrl::kNumberingStyles},
                                          {"UL", CListStyleComboCtrl::kBulletStyles},
                                          {"MENU", CListStyleComboCtrl::kNoStylesMenu},
                                          {"DIR", CListStyleComboCtrl::kNoStylesDir}};
    // A kind that equals none of the rows, an empty one included, keeps this mode and leaves both
    // fields enabled.
    int mode = CListStyleComboCtrl::kAllStyles;
    const CString kind = m_ctrlListType.GetControlValue();
    for (const KindMode& row : kModes) {
        if (kind == row.tagName)
            mode = row.mode;
    }
    m_ctrlStyle.SetListMode(mode);
    m_ctrlStyle.InitControl();
    // Only an ordered list counts from a start value; menus and directories have no styles.
    const bool noStyles =
        mode == CListStyleComboCtrl::kNoStylesDir || mode == CListStyleComboCtrl::kNoStylesMenu;
    // With UL the start value is disabled and the style stays enabled; with MENU both are
    // disabled; with OL both are enabled.
    m_ctrlStart.EnableWindow(mode != CListStyleComboCtrl::kBulletStyles && !noStyles);
    m_ctrlStyle.EnableWindow(!noStyles);
}
