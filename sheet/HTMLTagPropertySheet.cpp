// Construction, the modal run, titles and buttons, idle processing and the
// notifications around every write.

#include "sheet/HTMLTagPropertySheet.h"

#include "framework/AdvancedPropPage.h"
#include "framework/HTMLTagPropertyPage.h"
#include "framework/HostAccess.h"
#include "host/ui/QXMessageBox.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/Messages.h"
#include "platform/mfc/ResourceModule.h"
#include "platform/mshtml/MsHtml.h"
#include "res/resource.h"
#include "sheet/PageFactory.h"
#include "sheet/TagGUIDs.h"

IMPLEMENT_DYNAMIC(CHTMLTagPropertySheet, CPropertySheetHelp)

BEGIN_MESSAGE_MAP(CHTMLTagPropertySheet, CPropertySheetHelp)
ON_WM_CREATE()
ON_WM_NCDESTROY()
ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

namespace {

// Bits of m_nButtons, combined by OR: 7 shows all three buttons, 3 only OK and Cancel.
constexpr int kShowOK = 1;
constexpr int kShowCancel = 2;
constexpr int kShowApply = 4;

const char kTempTitle[] = "Temp Title - should not appear";

// The format is a string resource, so callers must have a ResourceModuleScope for the component's
// module open.
CString FormatTitle(const CString& label) {
    CString title;
    title.Format(IDS_PROPERTIES_TITLE, static_cast<const char*>(label));
    return title;
}

} // namespace

// The element and document pointers stay null here, and so does the rename callback, so Saved ends
// after the saved callback. Null path and inner text become empty strings.
CHTMLTagPropertySheet::CHTMLTagPropertySheet(IQXHtmlItem* pItem, const char* pszFullPath, int nButtons,
                                             HWND hParent, TagSavedCallback pfnSaved,
                                             TagAboutToSaveCallback pfnAboutToSave, void* pContext,
                                             int bForCreate, const char* pszInnerText, int bFromPageView,
                                             int bFromScriptEditor, IQXHtmlTreeExpert* pTreeExpert)
    : CPropertySheetHelp(kTempTitle, CWnd::FromHandle(hParent), 0), m_pItem(pItem),
      m_pTreeExpert(pTreeExpert), m_nButtons(nButtons), m_pfnSaved(pfnSaved),
      m_pfnAboutToSave(pfnAboutToSave), m_pContext(pContext), m_bForCreate(bForCreate),
      m_bFromPageView(bFromPageView), m_bFromScriptEditor(bFromScriptEditor),
      m_strFullPath(pszFullPath ? pszFullPath : ""), m_strInnerText(pszInnerText ? pszInnerText : "") {
    // Covers everything CommonConstructor does, so titles and pages find their resources in the
    // component's module, not the host's.
    mfc::ResourceModuleScope scope(tagprops::ResourceModule());
    CommonConstructor();
}

// With m_pItem left null, SetTagInfo reads the tag from the element. The sheet counts as opened
// from page view, never from the script editor.
CHTMLTagPropertySheet::CHTMLTagPropertySheet(IHTMLElement* pElement, IHTMLDocument2* pDocument,
                                             const char* pszFullPath, int nButtons, HWND hParent,
                                             TagSavedCallback pfnSaved, TagAboutToSaveCallback pfnAboutToSave,
                                             void* pContext, int bForCreate,
                                             ElementRenamedCallback pfnElementRenamed)
    : CPropertySheetHelp(kTempTitle, CWnd::FromHandle(hParent), 0), m_pElement(pElement),
      m_pDocument(pDocument), m_nButtons(nButtons), m_pfnSaved(pfnSaved), m_pfnAboutToSave(pfnAboutToSave),
      m_pfnElementRenamed(pfnElementRenamed), m_pContext(pContext), m_bForCreate(bForCreate),
      m_bFromPageView(TRUE), m_bFromScriptEditor(FALSE), m_strFullPath(pszFullPath ? pszFullPath : "") {
    mfc::ResourceModuleScope scope(tagprops::ResourceModule());
    CommonConstructor();
}

CHTMLTagPropertySheet::~CHTMLTagPropertySheet() {
    // The pages go first: they may still ask the sheet for its element while
    // they are destroyed. The interface pointers are released by their holders.
    m_pPageList.reset();
    m_listParameters.RemoveAll();
    m_listVariables.RemoveAll();
    m_listKovObjects.RemoveAll();
}

// SetTagInfo comes first because page selection depends on the tag. The pages are then added as
// main page, additional pages, inline styles and Advanced; GetCaption and EnableTabCtrl treat page
// 0 as the leading one, so the order matters.
void CHTMLTagPropertySheet::CommonConstructor() {
    SetTagInfo();
    m_pPageList = std::make_unique<CHTMLTagPropertyPageList>();
    // The list owns the pages, which is why they are handed over as raw or released pointers.
    m_pPageList->SetOwnsPages(TRUE);

    CHTMLTagPropertyPage* mainPage = nullptr;
    if (GetCustomPage(&mainPage) && mainPage) {
        AddPage(mainPage);
        AddAdditionalPages(m_strTagGUID);
    } else {
        // Provisional: OnInitDialog replaces it with GetCaption().
        SetTitle(FormatTitle(m_strTagName));
    }
    if (ItemHasInlineStylesPropertiesPage()) {
        if (auto page = CreatePageOfClass(PageClass::InlineStyles))
            AddPage(page.release());
    }
    if (ItemHasAdvancedPropertiesPage())
        AddPage(new CAdvancedPropPage());
}

// Fills m_strTagName and m_strTagGUID from the item if there is one, otherwise from the element.
// It throws an OLE exception when not even a tag name can be had, and that leaves the constructor.
void CHTMLTagPropertySheet::SetTagInfo() {
    if (m_pItem) {
        CString itemName;
        HRESULT hr = hostaccess::ItemTagName(m_pItem, itemName);
        if (FAILED(hr))
            AfxThrowOleException(hr);
        CComPtr<IQXTag> tag;
        CString guid;
        CString tagName;
        // The results go into locals first, so the members get either both values from the tag or
        // the fallback below, never a mix. An item without a usable tag is accepted with an empty
        // GUID.
        if (SUCCEEDED(hostaccess::ItemTag(m_pItem, tag)) && tag &&
            SUCCEEDED(hostaccess::TagGUID(tag, guid)) && SUCCEEDED(hostaccess::TagName(tag, tagName))) {
            m_strTagGUID = guid;
            m_strTagName = tagName;
        } else {
            m_strTagGUID.Empty();
            m_strTagName = itemName;
        }
        return;
    }
    if (!m_pElement)
        AfxThrowOleException(E_POINTER);
    CComBSTR tagName;
    HRESULT hr = m_pElement->get_tagName(&tagName);
    if (FAILED(hr))
        AfxThrowOleException(hr);
    m_strTagName = CString(tagName);
    CString guid;
    // Unlike the item branch, a failed GUID lookup is fatal here.
    hr = hostaccess::TagServiceGUIDForName(m_strTagName, guid);
    if (FAILED(hr))
        AfxThrowOleException(hr);
    m_strTagGUID = guid;
}

int CHTMLTagPropertySheet::DoModal() {
    mfc::ResourceModuleScope scope(tagprops::ResourceModule());
    // A sheet without a page cannot be shown: it ends at once, as a cancel.
    if (!m_pPageList || m_pPageList->IsEmpty())
        return IDCANCEL;
    return CPropertySheetHelp::DoModal();
}

// The base call must come first: it creates the tab control and buttons that the rest works on.
BOOL CHTMLTagPropertySheet::OnInitDialog() {
    BOOL result = CPropertySheetHelp::OnInitDialog();
    m_tabCtrl.Install(this);
    SetTitle(GetCaption());

    CWnd* ok = GetDlgItem(IDOK);
    CWnd* cancel = GetDlgItem(IDCANCEL);
    CWnd* apply = GetDlgItem(ID_APPLY_NOW);
    if (ok && cancel && apply) {
        CRect cancelRect;
        CRect applyRect;
        cancel->GetWindowRect(&cancelRect);
        // MoveWindow expects client coordinates of the sheet, while GetWindowRect gives screen
        // coordinates.
        ScreenToClient(&cancelRect);
        apply->GetWindowRect(&applyRect);
        ScreenToClient(&applyRect);
        // Closes the gaps left by hidden buttons, from the right. With m_nButtons at 1, Apply is
        // hidden, Cancel moves to Apply's place and OK to Cancel's; then Cancel is hidden too and
        // OK moves on to the place that was Apply's.
        if (!(m_nButtons & kShowApply)) {
            apply->ShowWindow(SW_HIDE);
            cancel->MoveWindow(&applyRect);
            ok->MoveWindow(&cancelRect);
            // From here on cancelRect is where Cancel now stands, so that the next step moves OK
            // to the right spot.
            cancelRect = applyRect;
        }
        if (!(m_nButtons & kShowCancel)) {
            cancel->ShowWindow(SW_HIDE);
            ok->MoveWindow(&cancelRect);
        }
        if (!(m_nButtons & kShowOK))
            ok->ShowWindow(SW_HIDE);
    }

    // Records the NAME and ID that Saved later compares with to detect a rename.
    SaveIDAndName();
    // Has to follow m_tabCtrl.Install, since it returns at once while the tab control is not
    // installed.
    EnableTabCtrl();
    if (m_nStartPage != -1)
        SetActivePage(m_nStartPage);
    return result;
}

// Builds the title from the first page's caption and the element's name, or from the JSP tag for a
// placeholder. An empty result means there is nothing fitting to show.
CString CHTMLTagPropertySheet::GetCaption() {
    mfc::ResourceModuleScope scope(tagprops::ResourceModule());
    CHTMLTagPropertyPage* first = m_pPageList ? m_pPageList->GetPage(0) : nullptr;
    if (!first || dynamic_cast<CAdvancedPropPage*>(first))
        return CString();
    IQXHtmlItem* item = m_pItem ? m_pItem.Get() : GetIQXHtmlItemFromTrident();
    if (!item)
        return CString();

    // An attribute that cannot be read counts as empty, so the tests below need no error handling.
    auto read = [item](const char* name) {
        CString value;
        if (FAILED(hostaccess::ItemAttribute(item, name, value)))
            value.Empty();
        return value;
    };
    static constexpr const char* kPlaceholderKinds[] = {"JSP_STD",      "JSP_CTL",         "JSP_UNKNOWN",
                                                        "JSP_DIR_PAGE", "JSP_DIR_INCLUDE", "JSP_DIR_TAGLIB"};
    CString label;
    bool placeholder = false;
    // An element is a JSP placeholder only if both its class id and its QXSERVER kind match,
    // compared without regard to case.
    if (read("CLASSID").CompareNoCase(kJSPPlaceholderClassId) == 0) {
        CString server = read("QXSERVER");
        for (const char* kind : kPlaceholderKinds)
            placeholder = placeholder || server.CompareNoCase(kind) == 0;
    }
    if (placeholder) {
        // A closing tag gets no label, and therefore an empty caption.
        if (read("QXJSPCLOSETAG").CompareNoCase("END") != 0)
            label = read("QXJSPTAG");
    } else {
        CString name = read("NAME");
        CString id = read("ID");
        bool radio = m_strTagName.CompareNoCase("INPUT") == 0 && read("TYPE").CompareNoCase("RADIO") == 0;
        // Radio buttons of one group share their NAME, so the ID identifies them better and is
        // preferred. With NAME "size" and ID "r1", a radio button's title shows "r1", while a text
        // field's shows "size"; either falls back to the other attribute when its first choice is
        // empty.
        CString elementName = radio ? (id.IsEmpty() ? name : id) : (name.IsEmpty() ? id : name);
        label = first->GetPageCaption();
        if (!elementName.IsEmpty())
            label += " " + elementName;
    }
    return label.IsEmpty() ? CString() : FormatTitle(label);
}

// Enables or disables the tabs of server-side pages from the current scriptable state. Call it
// again when that state or the control name changes; tabs of other page classes are left as they
// are.
void CHTMLTagPropertySheet::EnableTabCtrl() {
    if (!m_tabCtrl.IsInstalled() || !m_pPageList)
        return;
    BOOL s = GetServerScriptable();
    const CString& g = m_strTagGUID;
    int count = static_cast<int>(m_pPageList->GetCount());

    if (g == tagguid::kBody) {
        for (int i = 0; i < count; ++i) {
            CHTMLTagPropertyPage* page = m_pPageList->GetPage(i);
            if (PageIsOfClass(page, PageClass::ActionDestination) ||
                PageIsOfClass(page, PageClass::PageVar) || PageIsOfClass(page, PageClass::Errors) ||
                PageIsOfClass(page, PageClass::KovrinParam))
                m_tabCtrl.EnableItem(i, s, 0);
        }
        return;
    }
    // Links have a single tab to switch, so the search ends at the first match.
    if (g == tagguid::kA) {
        for (int i = 0; i < count; ++i) {
            if (PageIsOfClass(m_pPageList->GetPage(i), PageClass::LinkParam)) {
                m_tabCtrl.EnableItem(i, s, 0);
                break;
            }
        }
        return;
    }
    if (g != tagguid::kSelect && g != tagguid::kTextArea && g != tagguid::kOption && g != tagguid::kInput)
        return;
    for (int i = 0; i < count; ++i) {
        CHTMLTagPropertyPage* page = m_pPageList->GetPage(i);
        if (PageIsOfClass(page, PageClass::BindRadioButton)) {
            // Binding a radio button also requires a control name and a sheet opened from page
            // view.
            m_tabCtrl.EnableItem(i, s && !m_strCurrentControlName.IsEmpty() && m_bFromPageView, 0);
            continue;
        }
        if (!PageIsOfClass(page, PageClass::Bind))
            continue;
        m_tabCtrl.EnableItem(i, s, 0);
        CHTMLTagPropertyPage* first = m_pPageList->GetPage(0);
        // Page 0 can veto binding, but it is asked only once its window exists; until then the
        // scriptable state alone decides.
        if (s && first && first->GetSafeHwnd() && !first->CanBeBound())
            m_tabCtrl.EnableItem(i, FALSE, 0);
        break;
    }
}

int CHTMLTagPropertySheet::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // The window model's modal loop calls OnIdle when its queue is empty; the
    // sheet turns that into a WM_KICKIDLE of its own (see OnIdle), so no thread
    // hook is needed.
    return CPropertySheetHelp::OnCreate(lpCreateStruct);
}

void CHTMLTagPropertySheet::OnNcDestroy() {
    CPropertySheetHelp::OnNcDestroy();
}

// Passes idle time to the active page only; an active page of another class is ignored.
LRESULT CHTMLTagPropertySheet::OnKickIdle(WPARAM, LPARAM) {
    if (auto* page = dynamic_cast<CHTMLTagPropertyPage*>(GetActivePage()))
        page->OnIdleUpdate();
    return 0;
}

// Without a callback saving may go ahead; otherwise a return of 0 from the host says no.
BOOL CHTMLTagPropertySheet::AboutToSave(BOOL bApply) {
    if (!m_pfnAboutToSave)
        return TRUE;
    return m_pfnAboutToSave(bApply, m_pContext) != 0;
}

// Marks the document changed before the host hears of the save, then reports a rename if NAME or
// ID differs from the recorded pair.
void CHTMLTagPropertySheet::Saved(BOOL bApply) {
    DirtyDocument();
    if (m_pfnSaved)
        m_pfnSaved(bApply, m_pContext);
    if (!m_pfnElementRenamed)
        return;
    CString name;
    CString id;
    // A failed read counts as an empty value, so a removed NAME is reported as a change to "".
    if (FAILED(GetAttributeValue("NAME", name)))
        name.Empty();
    if (FAILED(GetAttributeValue("ID", id)))
        id.Empty();
    if (name == m_strSavedName && id == m_strSavedID)
        return;
    m_pfnElementRenamed(m_pElement, m_strSavedName, name, m_strSavedID, id, m_pContext);
    // After Apply the sheet stays open, so the new pair becomes the baseline. Changing "a" to "b"
    // and applying reports the rename once; a second Apply without another change reports nothing.
    if (bApply)
        SaveIDAndName();
}
