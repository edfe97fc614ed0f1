/*
 * Serves two dialogs from one class, chosen by the flag given to the constructor. A floating frame
 * gets controls for its own size and border, while a frame in a frameset gets a border colour and
 * the COLS and ROWS controls. For the latter, OnInitDialog first finds the parent frameset and the
 * frame's place in it. The COLS and ROWS controls can then ask the page for these through
 * CFramesetSlotSource.
 */
#include "pages/FramePropPage.h"

#include "framework/AttributeCtrl.h"
#include "framework/HostAccess.h"
#include "framework/IHTMLTagPropertySheet.h"
#include "host/tree/IQXHtmlItem.h"
#include "platform/mfc/DataExchange.h"
#include "res/frames.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CFramePropPage, CHTMLTagPropertyPage)

namespace {
// {0D140A8B-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A8B, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
constexpr int kDocumentsMode = 1;
constexpr int kAlignKind = 7;

// The result is empty for a null item, a failed kind query or an item that is not an element, so
// callers can compare it with a tag name without checking first.
CString TagNameOf(IQXHtmlItem* item) {
    CString name;
    LONG kind = QXITEM_DOCUMENT;
    if (!item || FAILED(item->get_Kind(&kind)) || kind != QXITEM_ELEMENT)
        return name;
    (void)hostaccess::ItemTagName(item, name);
    return name;
}

// Items are handed out afresh by each navigation: the node id says which node.
bool IsSameNode(IQXHtmlItem* a, IQXHtmlItem* b) {
    // Equal ids count only when both queries succeed, so two failed queries, both leaving -1, do
    // not pass as a match.
    LONG idA = -1;
    LONG idB = -1;
    return a && b && SUCCEEDED(a->get_NodeId(&idA)) && SUCCEEDED(b->get_NodeId(&idB)) && idA == idB;
}
} // namespace

CFramePropPage::CFramePropPage(BOOL bFloating)
    : CHTMLTagPropertyPage(bFloating ? IDD_FLOATING_FRAME_PROP_PAGE : IDD_FRAME_PROP_PAGE, 0),
      m_bFloating(bFloating), m_ctrlMarginWidth(IDS_ATTR_MARGINWIDTH, 1, 0),
      m_ctrlMarginHeight(IDS_ATTR_MARGINHEIGHT, 1, 0), m_ctrlSrc(IDS_ATTR_SRC, kDocumentsMode),
      m_ctrlNoResize(IDS_ATTR_NORESIZE, TRUE), m_ctrlFrameBorder(1, 1), m_ctrlAlign(kAlignKind),
      m_ctrlBorder(0), m_ctrlWidth(TRUE, 0), m_ctrlHeight(TRUE, 0), m_ctrlBorderColor(IDS_ATTR_BORDERCOLOR),
      m_ctrlCols(this), m_ctrlRows(this) {}

CFramePropPage::~CFramePropPage() = default;

GUID CFramePropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CFramePropPage::GetCaptionID() {
    return IDS_CAPTION_FRAME;
}

// The pointer carries no extra reference: m_pFrameset keeps the item alive. It is null for a
// floating frame and when no frameset was found.
IQXHtmlItem* CFramePropPage::GetEnclosingFrameset() {
    return m_pFrameset;
}

void CFramePropPage::RegisterControls() {
    AddControl(&m_ctrlMarginWidth);
    AddControl(&m_ctrlMarginHeight);
    AddControl(&m_ctrlSrc);
    AddControl(&m_ctrlScrolling);
    AddControl(&m_ctrlNoResize);
    AddControl(&m_ctrlName);
    AddControl(&m_ctrlFrameBorder);
    AddControl(&m_ctrlAlign);
    // The early return keeps the two sets of controls apart. DoDataExchange branches on the same
    // flag and must stay in step, or a registered control would have no dialog item.
    if (m_bFloating) {
        AddControl(&m_ctrlBorder);
        AddControl(&m_ctrlWidth);
        AddControl(&m_ctrlHeight);
        return;
    }
    AddControl(&m_ctrlBorderColor);
    AddControl(&m_ctrlCols);
    AddControl(&m_ctrlRows);
}

void CFramePropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FRAMES_MARGINWIDTH, m_ctrlMarginWidth);
    DDX_Control(pDX, IDC_FRAMES_MARGINHEIGHT, m_ctrlMarginHeight);
    DDX_Control(pDX, IDC_FRAMES_SRC, m_ctrlSrc);
    DDX_Control(pDX, IDC_FRAMES_SCROLLING, m_ctrlScrolling);
    DDX_Control(pDX, IDC_FRAMES_NORESIZE, m_ctrlNoResize);
    DDX_Control(pDX, IDC_FRAMES_NAME, m_ctrlName);
    DDX_Control(pDX, IDC_FRAMES_FRAMEBORDER, m_ctrlFrameBorder);
    DDX_Control(pDX, IDC_FRAMES_ALIGN, m_ctrlAlign);
    if (m_bFloating) {
        DDX_Control(pDX, IDC_FRAMES_BORDER, m_ctrlBorder);
        DDX_Control(pDX, IDC_FRAMES_WIDTH, m_ctrlWidth);
        DDX_Control(pDX, IDC_FRAMES_HEIGHT, m_ctrlHeight);
        return;
    }
    DDX_Control(pDX, IDC_FRAMES_BORDERCOLOR, m_ctrlBorderColor);
    // COLS and ROWS reuse the ids of the floating frame's width and height boxes, so both
    // templates share them.
    DDX_Control(pDX, IDC_FRAMES_WIDTH, m_ctrlCols);
    DDX_Control(pDX, IDC_FRAMES_HEIGHT, m_ctrlRows);
}

BOOL CFramePropPage::OnInitDialog() {
    // The lookup comes before the base initialisation, so the frameset, index and column count are
    // ready for controls that ask during it.
    if (!m_bFloating)
        LocateInFrameset();
    return CHTMLTagPropertyPage::OnInitDialog();
}

// The enclosing FRAMESET is the frame's parent in the page tree, and the
// frame's index counts the frames and nested framesets before it. Going by the
// frame's own place rather than by its NAME finds frames without a NAME and
// never picks another frameset whose frame has the same NAME.
void CFramePropPage::LocateInFrameset() {
    // Resetting first means that an early return below leaves no frameset, index 0 and one column,
    // not the results of an earlier lookup.
    m_pFrameset = nullptr;
    m_nFrameIndex = 0;
    m_nColumnCount = 1;
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!sheet)
        return;
    CComPtr<IQXHtmlItem> frame(sheet->GetIQXHtmlItem());
    if (!frame && sheet->GetHTMLElement())
        (void)hostaccess::ItemFromElement(sheet->GetHTMLElement(), sheet->GetTagName(), frame);
    CComPtr<IQXHtmlItem> parent;
    if (!frame || FAILED(frame->GetParent(&parent)) || TagNameOf(parent).CompareNoCase("FRAMESET") != 0)
        return;

    // With the children FRAME, text, FRAMESET and then this frame, the text is skipped and the
    // index ends at 2.
    int index = 0;
    CComPtr<IQXHtmlItem> child;
    for (HRESULT hr = parent->GetFirstChild(&child); hr == S_OK && child;) {
        if (IsSameNode(child, frame))
            break;
        CString name = TagNameOf(child);
        if (name.CompareNoCase("FRAME") == 0 || name.CompareNoCase("FRAMESET") == 0)
            ++index;
        // Declared inside the loop so that it is empty whenever its address is passed out.
        CComPtr<IQXHtmlItem> next;
        hr = child->GetNextSibling(&next);
        child = next;
    }
    // The walk ran out without meeting the frame, so the count is meaningless and the defaults
    // stay.
    if (!child)
        return;
    CString cols;
    (void)hostaccess::ItemAttribute(parent, "COLS", cols);
    // The results are stored together once the frame is found, so a frameset is not paired with a
    // stale index.
    m_pFrameset = parent;
    m_nFrameIndex = index;
    m_nColumnCount = framesetlist::EntryCount(cols);
}
