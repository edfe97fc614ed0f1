/*
 * Shows a JSP tag's attributes in a grid, together with a check box for its self-closing form. The
 * tag name selects the help topic and the tag definition that decides whether the check box is
 * enabled. The grid is reached through the virtual GetAttributesGrid, so a derived page can supply
 * its own and reuse the registration, exchange and layout code.
 */
#include "pages/JSPPropPage.h"

#include "framework/IHTMLTagPropertySheet.h"
#include "host/tags/IQXTag.h"
#include "host/tags/IQXTagList.h"
#include "platform/mfc/DataExchange.h"
#include "res/jsp.h"
#include "res/resource.h"

#include <array>

IMPLEMENT_DYNAMIC(CJSPPropPage, CGridPropPage)

namespace {

struct HelpRow {
    const char* tagName;
    GUID help;
};

// Adds the serial to the first field of the GUID: 3, for jsp:include, gives 0x1E11105A.
constexpr GUID StandardActionHelp(unsigned short serial) {
    return {0x1E111057u + serial, 0x4674, 0x11D6, {0x81, 0xEC, 0x00, 0xC0, 0x4F, 0x79, 0x4C, 0x75}};
}

// {DAC332F1-5872-11D6-81FE-00C04F794C75}
constexpr GUID kTagLibraryHelp = {
    0xDAC332F1, 0x5872, 0x11D6, {0x81, 0xFE, 0x00, 0xC0, 0x4F, 0x79, 0x4C, 0x75}};

// The standard actions' help topics, {1E111057-…} onward in this order.
constexpr std::array kHelpRows = {
    HelpRow{"jsp:useBean", StandardActionHelp(0)},     HelpRow{"jsp:getProperty", StandardActionHelp(1)},
    HelpRow{"jsp:setProperty", StandardActionHelp(2)}, HelpRow{"jsp:include", StandardActionHelp(3)},
    HelpRow{"jsp:forward", StandardActionHelp(4)},     HelpRow{"jsp:param", StandardActionHelp(5)},
    HelpRow{"jsp:params", StandardActionHelp(6)},      HelpRow{"jsp:plugin", StandardActionHelp(7)},
    HelpRow{"jsp:fallback", StandardActionHelp(8)},
};

} // namespace

CJSPPropPage::CJSPPropPage()
    : CGridPropPage(IDD_JSP_PROP_PAGE, IDS_CAPTION_JSP_ATTRIBUTES), m_grid(this, 0) {}

GUID CJSPPropPage::GetPageHelpGUID() {
    // The comparison is case-sensitive, and a name outside the table gets the tag library topic.
    CString tagName = CJSPTagAttributesGrid::JSPTagNameOf(GetSheet());
    for (const HelpRow& row : kHelpRows)
        if (tagName == row.tagName)
            return row.help;
    return kTagLibraryHelp;
}

UINT CJSPPropPage::GetCaptionID() {
    return IDS_CAPTION_JSP_ATTRIBUTES;
}

BOOL CJSPPropPage::EditsClosingForm() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    return sheet && sheet->GetHTMLElement() != nullptr;
}

void CJSPPropPage::RegisterControls() {
    AddControl(GetAttributesGrid());
    // The check box takes part as a registered control only with a live element. DoDataExchange
    // attaches it regardless, because OnInitDialog needs its window to hide it.
    if (EditsClosingForm())
        AddControl(&m_ctrlSelfClose);
}

void CJSPPropPage::ResizeGrid() {
    if (CSimpleGrid* grid = GetGrid(); grid && grid->GetSafeHwnd())
        grid->RecalcLayout(-1);
}

void CJSPPropPage::DoDataExchange(CDataExchange* pDX) {
    CGridPropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_JSP_ATTRIBUTES_GRID, *GetAttributesGrid());
    DDX_Control(pDX, IDC_JSP_SELF_CLOSE, m_ctrlSelfClose);
}

BOOL CJSPPropPage::OnInitDialog() {
    CGridPropPage::OnInitDialog();
    if (!EditsClosingForm()) {
        m_ctrlSelfClose.ShowWindow(SW_HIDE);
        return TRUE;
    }
    // GetSheet() cannot be null here, as EditsClosingForm has just tested it.
    IQXTagList* tagList = GetSheet()->GetIQXTagList();
    CComPtr<IQXTag> tag;
    CComBSTR name(static_cast<const char*>(CJSPTagAttributesGrid::JSPTagNameOf(GetSheet())));
    if (!tagList || FAILED(tagList->GetTag(name, &tag)) || !tag)
        return TRUE;
    // The box is disabled only when the definition answers 0; a missing definition or a failed
    // call leaves it enabled.
    LONG selfClose = 2;
    if (SUCCEEDED(tag->get_SelfClose(&selfClose)) && selfClose == 0)
        m_ctrlSelfClose.EnableWindow(FALSE);
    return TRUE;
}
