/*
 * Lets the user choose a style class, an inline style or neither for an element, and edit the
 * inline style in a separate style editor object. The combo holds the data, and DoDataExchange
 * derives the preview text and the enabled controls from m_nStyleType. OnEdit starts the editor on
 * the live element or on a loaded copy and subscribes m_site to its notifications. These arrive in
 * OnChanged, which puts the edited text into the combo and triggers a new exchange. ReleaseEditor
 * ends a run, whether it failed, was closed or the page is being destroyed.
 */
#include "pages/InlineStylesPropPage.h"

#include "framework/HostAccess.h"
#include "host/styles/IStyleEditor.h"
#include "host/tree/IQXHtmlItem.h"
#include "host/ui/WaitWithMessageLoop.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/MemoryStream.h"
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/mfc/ResourceModule.h"
#include "platform/mshtml/IHTMLElement.h"
#include "platform/mshtml/IHTMLStyle.h"
#include "platform/text/Ascii.h"
#include "res/styles.h"

IMPLEMENT_DYNAMIC(CInlineStylesPropPage, CHTMLTagPropertyPage)

std::chrono::milliseconds CInlineStylesPropPage::s_previewWaitLimit = kDefaultWaitLimit;

namespace {
// {6D2A64D6-0AC2-11D2-9918-0060B01A9234}
constexpr GUID kHelpGUID = {0x6D2A64D6, 0x0AC2, 0x11D2, {0x99, 0x18, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

BEGIN_MESSAGE_MAP(CInlineStylesPropPage, CHTMLTagPropertyPage)
ON_CBN_SELCHANGE(IDC_STYLES_CLASS_COMBO, OnStyleTypeChanged)
ON_BN_CLICKED(IDC_STYLES_CLASS, OnStyleTypeChanged)
ON_BN_CLICKED(IDC_STYLES_INLINE, OnStyleTypeChanged)
ON_BN_CLICKED(IDC_STYLES_NONE, OnStyleTypeChanged)
ON_BN_CLICKED(IDC_STYLES_EDIT, OnEdit)
END_MESSAGE_MAP()

CInlineStylesPropPage::CInlineStylesPropPage()
    : CHTMLTagPropertyPage(IDD_STYLES_INLINE_PROP_PAGE, 0),
      m_site(com::MakeComObject<CInlineStylesPageSite>(this)) {}

// The subscriptions are ended first; then the site is cut off from the page, because it is
// reference counted and another holder may keep it longer than the page lives.
CInlineStylesPropPage::~CInlineStylesPropPage() {
    ReleaseEditor();
    m_site->Disconnect();
}

GUID CInlineStylesPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

// The tab shows the template's title rather than the tag name.
CString CInlineStylesPropPage::GetPageCaption() {
    const mfc::ResourceModule* module = mfc::AfxGetResourceModule();
    const mfc::DialogTemplate* dialog = module ? module->FindDialog(IDD_STYLES_INLINE_PROP_PAGE) : nullptr;
    return dialog ? CString(dialog->caption) : CHTMLTagPropertyPage::GetPageCaption();
}

void CInlineStylesPropPage::RegisterControls() {
    AddControl(&m_ctrlStyle);
}

BOOL CInlineStylesPropPage::OnInitDialog() {
    CHTMLTagPropertyPage::OnInitDialog();
    // The combo is asked for its mode after the base class has set up the dialog, and the exchange
    // then carries that mode to the radio buttons, the preview and the enabled states.
    m_nStyleType = m_ctrlStyle.GetMode();
    UpdateData(FALSE);
    return TRUE;
}

void CInlineStylesPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STYLES_EDIT, m_btnEdit);
    DDX_Control(pDX, IDC_STYLES_CLASS_COMBO, m_ctrlStyle);
    DDX_Control(pDX, IDC_STYLES_PREVIEW, m_editPreview);
    // The value exchanged is the zero-based position of the checked button in the group that
    // starts at IDC_STYLES_CLASS, so the combo's mode constants must follow the order of the
    // buttons. The lines below run in both directions, which is why a click handler needs nothing
    // but UpdateData(TRUE).
    DDX_Radio(pDX, IDC_STYLES_CLASS, m_nStyleType);
    m_ctrlStyle.SetMode(m_nStyleType);
    m_editPreview.SetWindowText(PreviewText());
    m_btnEdit.EnableWindow(m_nStyleType == CStyleClassComboCtrl::kInlineMode);
    m_ctrlStyle.EnableWindow(m_nStyleType == CStyleClassComboCtrl::kClassMode);
}

// Entry 0 of the combo belongs to the inline style and the entries after it to classes. In class
// mode a selection of 3 shows the text of entry 3, while 0 or -1 (nothing selected) shows an empty
// preview.
CString CInlineStylesPropPage::PreviewText() const {
    if (m_nStyleType == CStyleClassComboCtrl::kInlineMode)
        return m_ctrlStyle.GetEntryText(0);
    if (m_nStyleType != CStyleClassComboCtrl::kClassMode)
        return CString();
    int selected = m_ctrlStyle.GetCurSel();
    return selected > 0 ? m_ctrlStyle.GetEntryText(selected) : CString();
}

void CInlineStylesPropPage::OnStyleTypeChanged() {
    UpdateData(TRUE);
}

// What the style editor did to the live element is undone; the page's own writes never happened.
void CInlineStylesPropPage::OnCancel() {
    // Without a window the combo is left alone, as when the page is cancelled before its dialog
    // was created.
    if (m_ctrlStyle.GetSafeHwnd())
        m_ctrlStyle.Revert();
    CHTMLTagPropertyPage::OnCancel();
}

// The copy lives in an off-screen document of the browser engine, loaded from the element's source text
// without scripts or controls. The wait for it is bounded; whatever state it has then, the run goes on and
// fails quietly when the copy is not there.
CComPtr<IHTMLElement> CInlineStylesPropPage::BuildPreviewElement() {
    // An early return can leave preview members already set; OnEdit answers a null result with
    // ReleaseEditor, which clears them.
    IQXHtmlItem* item = GetIQXHtmlItem();
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!item || !sheet)
        return nullptr;
    // A start tag <p>, inner text Hi and end tag </p> are loaded as <body><p>Hi</p></body>, which
    // makes the copy the first element inside the body.
    CComBSTR startTag;
    CComBSTR endTag;
    if (FAILED(item->get_StartTagText(&startTag)) || FAILED(item->get_EndTagText(&endTag)))
        return nullptr;
    // An item without an end tag is copied without one.
    std::string text = "<body>" + startTag.ToUtf8() + std::string(sheet->GetInnerText().GetString()) +
                       endTag.ToUtf8() + "</body>";
    CComPtr<IStream> stream;
    if (FAILED(com::CreateMemoryStreamOf(text, stream)))
        return nullptr;
    CComPtr<IHTMLDocument2> document;
    if (FAILED(document.CoCreateInstance(CLSID_HTMLDocument, nullptr, CLSCTX_INPROC_SERVER)) || !document)
        return nullptr;
    CComQIPtr<IOleObject> object(document);
    CComQIPtr<IOleControl> control(document);
    CComQIPtr<IConnectionPointContainer> container(document);
    CComQIPtr<IPersistStreamInit> persist(document);
    // The site has to be in place before loading, since the document asks it for the ambient
    // download flags. The subscription also precedes the load, or an early ready state change
    // would be missed.
    if (!object || !control || !container || !persist || FAILED(object->SetClientSite(m_site)) ||
        FAILED(control->OnAmbientPropertyChange(DISPID_AMBIENT_DLCONTROL)) ||
        FAILED(container->FindConnectionPoint(IPropertyNotifySink::iid, &m_previewPoint)) ||
        !m_previewPoint ||
        FAILED(m_previewPoint->Advise(static_cast<IPropertyNotifySink*>(m_site.Get()), &m_dwPreviewCookie)))
        return nullptr;
    // Both members are set before Load because the document may report its state during that call:
    // OnChanged needs the document pointer to read the state, and clearing the flag later would
    // wipe out a "complete" already seen. In that case the wait below is skipped.
    m_previewDocument = document;
    m_bPreviewReady = false;
    if (FAILED(persist->Load(stream)))
        return nullptr;
    if (!m_bPreviewReady)
        (void)WaitWithMessageLoop([this] { return m_bPreviewReady; }, s_previewWaitLimit);
    CComPtr<IHTMLElement> body;
    if (FAILED(document->get_body(&body)) || !body)
        return nullptr;
    CComPtr<IDispatch> all;
    if (FAILED(body->get_all(&all)) || !all)
        return nullptr;
    CComQIPtr<IHTMLElementCollection> elements(all);
    if (!elements)
        return nullptr;
    // Index 0 of the body's collection, which lists descendants in source order, is the copied
    // element itself.
    VARIANT index;
    VariantInit(&index);
    index.vt = VT_I4;
    index.lVal = 0;
    CComPtr<IDispatch> first;
    if (FAILED(elements->item(index, index, &first)) || !first)
        return nullptr;
    return CComQIPtr<IHTMLElement>(first);
}

void CInlineStylesPropPage::SetPreviewWaitLimit(std::chrono::milliseconds limit) {
    s_previewWaitLimit = limit;
}

// Runs the host's style editor on the element (design view) or on its copy (source view). Any failure ends
// the run without a message and leaves the combo as it was.
void CInlineStylesPropPage::OnEdit() {
    // m_styleEditor stays set while an editor is open, so a second click does not start another
    // one.
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!sheet || m_styleEditor)
        return;
    // Without a live element the copy is used, and it is kept in m_previewElement so that
    // OnChanged can still read its style later.
    CComPtr<IHTMLElement> element = sheet->GetHTMLElement();
    if (!element) {
        m_previewElement = BuildPreviewElement();
        element = m_previewElement;
    }
    if (!element)
        return ReleaseEditor();
    CComPtr<IUnknown> unknown;
    if (FAILED(CoCreateInstance(CLSID_StyleEditor, nullptr, CLSCTX_ALL, IUnknown::iid,
                                reinterpret_cast<void**>(&unknown))) ||
        !unknown || FAILED(OleRun(unknown)))
        return ReleaseEditor();
    CComQIPtr<IStyleEditor> editor(unknown);
    CComQIPtr<IOleObject> object(unknown);
    CComQIPtr<IConnectionPointContainer> container(unknown);
    if (!editor || !object || !container || FAILED(object->SetClientSite(m_site)))
        return ReleaseEditor();
    // The connection point stays in a local until Advise has succeeded, so m_editorPoint is never
    // set without a valid cookie for ReleaseEditor.
    CComPtr<IConnectionPoint> point;
    if (FAILED(container->FindConnectionPoint(IPropertyNotifySink::iid, &point)) || !point ||
        FAILED(point->Advise(static_cast<IPropertyNotifySink*>(m_site.Get()), &m_dwEditorCookie)))
        return ReleaseEditor();
    // The members are filled before EditStyle because notifications may arrive during the call. If
    // one of them is kEditorClosed, ReleaseEditor drops the members while the local pointers keep
    // the object alive until this method returns.
    m_styleEditor = unknown;
    m_editorPoint = point;
    if (FAILED(editor->EditStyle(element, nullptr)))
        ReleaseEditor();
}

void CInlineStylesPropPage::OnChanged(DISPID dispID) {
    switch (dispID) {
    case kStyleChanged:
        SetModified(TRUE);
        break;
    case kStyleApplied: {
        // The editor's own text keeps the declarations the user left alone as written; the element's
        // style text is the answer of an editor that does not offer it.
        CComBSTR text;
        CComQIPtr<IStyleEditor> editor(m_styleEditor);
        IHTMLElement* element = GetSheet() ? GetSheet()->GetHTMLElement() : nullptr;
        if (!element)
            element = m_previewElement;
        if (!editor || FAILED(editor->GetStyleText(&text))) {
            CComPtr<IHTMLStyle> style;
            if (!element || FAILED(element->get_style(&style)) || !style || FAILED(style->get_cssText(&text)))
                return;
        }
        // Entry 0 is selected and given the new text. A selection made by code sends no
        // CBN_SELCHANGE, so the message is sent by hand; it reaches OnStyleTypeChanged, whose
        // exchange refreshes the page.
        m_ctrlStyle.SetCurSel(0);
        m_ctrlStyle.SetInlineStyle(text.ToUtf8().c_str());
        SendMessage(WM_COMMAND, MAKEWPARAM(IDC_STYLES_CLASS_COMBO, CBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(m_ctrlStyle.GetSafeHwnd()));
        break;
    }
    case kEditorClosed:
        ReleaseEditor();
        break;
    case DISPID_READYSTATE: {
        // The document reports several states on its way; "complete" alone ends the wait in
        // BuildPreviewElement.
        CComBSTR state;
        if (m_previewDocument && SUCCEEDED(m_previewDocument->get_readyState(&state)) &&
            tp::ascii::EqualsNoCase(state.ToUtf8(), "complete"))
            m_bPreviewReady = true;
        break;
    }
    default:
        break;
    }
}

// Can be called repeatedly and at any stage of a run, since cleared pointers skip the Unadvise
// calls. Each Unadvise needs its connection point and cookie, so it comes before they are reset.
void CInlineStylesPropPage::ReleaseEditor() {
    if (m_editorPoint)
        m_editorPoint->Unadvise(m_dwEditorCookie);
    m_editorPoint = nullptr;
    m_dwEditorCookie = 0;
    m_styleEditor = nullptr;
    if (m_previewPoint)
        m_previewPoint->Unadvise(m_dwPreviewCookie);
    m_previewPoint = nullptr;
    m_dwPreviewCookie = 0;
    m_previewDocument = nullptr;
    m_previewElement = nullptr;
}
