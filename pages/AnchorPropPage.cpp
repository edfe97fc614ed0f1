/*
 * Edits an anchor's name and ID and refuses a name that the page's A tags already use.
 * RegisterControls and DoDataExchange tie the two fields to the base page, while
 * IsValidControlName gives its verdict as the result and the reason through pMsgId.
 */
#include "pages/AnchorPropPage.h"

#include "framework/HostAccess.h"
#include "framework/ResourceStrings.h"
#include "platform/mfc/DataExchange.h"
#include "res/document.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CAnchorPropPage, CHTMLTagPropertyPage)

namespace {
// {0D140A82-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A82, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

CAnchorPropPage::CAnchorPropPage() : CHTMLTagPropertyPage(IDD_ANCHOR_PROP_PAGE, 0) {}

GUID CAnchorPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CAnchorPropPage::GetCaptionID() {
    return IDS_CAPTION_ANCHOR;
}

void CAnchorPropPage::RegisterControls() {
    AddControl(&m_ctrlName);
    AddControl(&m_ctrlID);
}

void CAnchorPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DOCUMENT_NAME, m_ctrlName);
    DDX_Control(pDX, IDC_DOCUMENT_ID, m_ctrlID);
}

BOOL CAnchorPropPage::IsValidControlName(const CString& name, UINT* pMsgId) {
    // pMsgId may be null; otherwise it holds kNoId unless a duplicate is found.
    if (pMsgId)
        *pMsgId = tp::framework::kNoId;
    // Only a changed name is checked, so this anchor's own name, still in the
    // page, is not among the names the page gives.
    CStringArray taken;
    // An empty name passes, and so does any name when the host cannot list the page's values.
    if (name.IsEmpty() || FAILED(hostaccess::CurrentPageAttributeValues("A", "NAME", taken)))
        return TRUE;
    for (INT_PTR i = 0; i < taken.GetSize(); ++i) {
        // The comparison is exact: Top and top count as different names.
        if (taken[i] == name) {
            if (pMsgId)
                *pMsgId = IDS_NAME_NOT_UNIQUE;
            return FALSE;
        }
    }
    return TRUE;
}
