/*
 * Presents a page tree as an HTML document object that also serves as its own window and option
 * factory. Create wraps the tree in a model held by a shared context, and the getters build
 * elements, collections, selection and style sheets on that context when asked. Load replaces the
 * context with one for the newly parsed text and reports the state changes to the property sinks.
 * A context points back to its document without owning it, so the constructor, Load and the
 * destructor keep that pointer right.
 */
#include "host/design/CDesignDocument.h"

#include "host/design/CDesignCollection.h"
#include "host/design/CDesignElement.h"
#include "host/design/CDesignStyleSheets.h"
#include "host/design/CDesignTxtRange.h"
#include "host/tree/CQXHtmlItem.h"
#include "host/tree/PageTree.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/MemoryStream.h"

using tp::design::DesignContext;
using tp::design::DesignModel;
using tp::design::NodeId;

CComPtr<CDesignDocument> CDesignDocument::Create(std::shared_ptr<tp::tree::PageTree> tree,
                                                 std::filesystem::path pageFolder) {
    auto context = std::make_shared<DesignContext>(DesignModel(std::move(tree), std::move(pageFolder)));
    return CComPtr<CDesignDocument>(new CDesignDocument(std::move(context)));
}

CComPtr<CDesignDocument> CDesignDocument::Create(tp::tree::SharedTreeState state,
                                                 std::filesystem::path pageFolder) {
    // The model shares the state's tree and keeps the state alive with it.
    std::shared_ptr<tp::tree::PageTree> tree(state, state->tree.get());
    CComPtr<CDesignDocument> doc = Create(std::move(tree), std::move(pageFolder));
    doc->m_context->treeState = std::move(state);
    return doc;
}

CComPtr<CDesignDocument> CDesignDocument::Create(IQXHtmlTreeExpert* tree, std::filesystem::path pageFolder) {
    if (!tree)
        return nullptr;
    // The root item carries the tree's shared state, which items of the design view's elements then share.
    CComPtr<IQXHtmlItem> root;
    if (FAILED(tree->GetRootItem(&root)) || !root)
        return nullptr;
    // The state is reached through the concrete item class, so a root that is not a CQXHtmlItem,
    // or that has no tree, gives no document.
    CQXHtmlItem* item = CQXHtmlItem::FromInterface(root);
    if (!item || !item->State() || !item->State()->tree)
        return nullptr;
    return Create(item->State(), std::move(pageFolder));
}

CDesignDocument::CDesignDocument(std::shared_ptr<DesignContext> context) : m_context(std::move(context)) {
    m_context->document = this;
}

CDesignDocument::~CDesignDocument() {
    // Elements and collections may still hold the context after the document is gone; they then
    // find null, not a dangling pointer.
    m_context->document = nullptr;
}

CComPtr<IHTMLElement> CDesignDocument::ElementOf(NodeId node) {
    return CComPtr<IHTMLElement>(CDesignElement::ForNode(m_context, node));
}

HRESULT CDesignDocument::get_all(IHTMLElementCollection** p) {
    return tp::design::PutInterface(p, CDesignCollection::Descendants(m_context, Model().tree().root(), {}));
}

HRESULT CDesignDocument::get_body(IHTMLElement** p) {
    return tp::design::PutInterface(p, CDesignElement::ForNode(m_context, Model().body()));
}

HRESULT CDesignDocument::get_title(BSTR* p) {
    return tp::design::PutBstr(p, Model().title());
}

HRESULT CDesignDocument::put_title(BSTR v) {
    return Model().setTitle(tp::design::ToUtf8(v)) ? S_OK : E_FAIL;
}

HRESULT CDesignDocument::get_charset(BSTR* p) {
    return tp::design::PutBstr(p, Model().charset());
}

HRESULT CDesignDocument::put_charset(BSTR v) {
    return Model().setCharset(tp::design::ToUtf8(v)) ? S_OK : E_FAIL;
}

HRESULT CDesignDocument::get_selection(IHTMLSelectionObject** p) {
    return tp::design::PutInterface(p, CDesignSelection::Create(m_context));
}

// The document is its own window, so the caller receives a counted reference to this same object.
HRESULT CDesignDocument::get_parentWindow(IHTMLWindow2** p) {
    if (!p)
        return E_POINTER;
    *p = this;
    AddRef();
    return S_OK;
}

HRESULT CDesignDocument::get_styleSheets(IHTMLStyleSheetsCollection** p) {
    return tp::design::PutInterface(p, CDesignStyleSheets::Create(m_context));
}

HRESULT CDesignDocument::createElement(BSTR tag, IHTMLElement** element) {
    std::string name = tp::design::ToUtf8(tag);
    if (name.empty())
        return E_INVALIDARG;
    return tp::design::PutInterface(element, CDesignElement::CreateDetached(m_context, name));
}

HRESULT CDesignDocument::get_Option(IHTMLOptionElementFactory** p) {
    if (!p)
        return E_POINTER;
    *p = this;
    AddRef();
    return S_OK;
}

HRESULT CDesignDocument::get_document(IHTMLDocument2** p) {
    if (!p)
        return E_POINTER;
    *p = this;
    AddRef();
    return S_OK;
}

HRESULT CDesignDocument::create(VARIANT text, VARIANT value, VARIANT defaultSelected, VARIANT selected,
                                IHTMLOptionElement** option) {
    if (!option)
        return E_POINTER;
    *option = nullptr;
    // A Boolean is taken as it is. Another type is true when it reads as a number other than 0, so
    // one that VariantIndex cannot read is false.
    auto truth = [](const VARIANT& v) {
        if (v.vt == VT_BOOL)
            return v.boolVal != VARIANT_FALSE;
        return tp::design::VariantIndex(v).value_or(0) != 0;
    };
    CComPtr<CDesignElement> created = CDesignElement::CreateDetached(m_context, "OPTION");
    CComBSTR bstrText(tp::design::VariantText(text));
    created->put_text(bstrText);
    // An empty or null variant leaves the option's value unset, whereas an empty string is passed
    // on as a value.
    if (value.vt != VT_EMPTY && value.vt != VT_NULL) {
        CComBSTR bstrValue(tp::design::VariantText(value));
        created->put_value(bstrValue);
    }
    if (truth(defaultSelected))
        created->put_defaultSelected(VARIANT_TRUE);
    created->put_selected(truth(selected) ? VARIANT_TRUE : VARIANT_FALSE);
    return tp::design::PutInterface(option, created);
}

namespace tp::design {

// An element of another implementation fails the cast and is answered like null, with no model and
// kNoNode. The returned model belongs to the element's context and must not be used once that
// context is gone.
std::pair<DesignModel*, NodeId> NodeOfElement(IHTMLElement* element) {
    if (!element)
        return {nullptr, kNoNode};
    auto* ours = dynamic_cast<CDesignElement*>(element);
    if (!ours || ours->Node() == kNoNode)
        return {nullptr, kNoNode};
    return {&ours->Context()->model, ours->Node()};
}

} // namespace tp::design

void CDesignDocument::RegisterDocumentClass() {
    // A local static is initialised once, even with concurrent callers, so repeated calls register
    // the class once.
    static const bool registered = [] {
        com::RegisterClassFactory(CLSID_HTMLDocument,
                                  [](IUnknown* outer, REFIID riid, void** ppv) -> HRESULT {
                                      if (outer)
                                          return CLASS_E_NOAGGREGATION;
                                      // The page is empty until Load. QueryInterface adds the
                                      // caller's reference before the local pointer drops its own;
                                      // for an unsupported riid that drop destroys the document.
                                      CComPtr<CDesignDocument> document =
                                          Create(std::make_shared<tp::tree::PageTree>(std::string()), {});
                                      document->m_readyState = "uninitialized";
                                      return document->QueryInterface(riid, ppv);
                                  });
        return true;
    }();
    (void)registered;
}

HRESULT CDesignDocument::get_readyState(BSTR* p) {
    return tp::design::PutBstr(p, m_readyState);
}

void CDesignDocument::SetReadyState(const char* state) {
    // Sinks hear of changes only. The state is stored before Fire, so a sink that asks for it gets
    // the new value.
    if (m_readyState == state)
        return;
    m_readyState = state;
    if (m_connection)
        m_connection->Fire(DISPID_READYSTATE);
}

// Parses the stream's text as the document's page. Parsing is immediate, so the document is complete when
// Load returns; its sinks hear of it before then.
HRESULT CDesignDocument::Load(IStream* pStm) {
    if (!pStm)
        return E_POINTER;
    std::string text;
    // Read before anything is changed: on failure the old page and ready state stay.
    if (HRESULT hr = com::ReadAllBytes(pStm, text); FAILED(hr))
        return hr;
    // Sinks told here still see the old page.
    SetReadyState("loading");
    std::filesystem::path folder = m_context->model.pageFolder();
    // Elements handed out earlier keep the old context and its model. Clearing its pointer stops
    // them from reaching this document, which now shows another page.
    m_context->document = nullptr;
    // The page folder is carried over, but treeState is not, as it belongs to the old tree.
    m_context = std::make_shared<DesignContext>(
        DesignModel(std::make_shared<tp::tree::PageTree>(std::move(text)), std::move(folder)));
    m_context->document = this;
    SetReadyState("complete");
    return S_OK;
}

HRESULT CDesignDocument::InitNew() {
    SetReadyState("complete");
    return S_OK;
}

HRESULT CDesignDocument::SetClientSite(IOleClientSite* pClientSite) {
    m_site = pClientSite;
    return S_OK;
}

// The temporary pointer adds a reference and Detach passes it to the caller. Without a site the
// answer is null and S_OK.
HRESULT CDesignDocument::GetClientSite(IOleClientSite** ppClientSite) {
    if (!ppClientSite)
        return E_POINTER;
    *ppClientSite = CComPtr<IOleClientSite>(m_site).Detach();
    return S_OK;
}

HRESULT CDesignDocument::OnAmbientPropertyChange(DISPID dispID) {
    if (dispID != DISPID_AMBIENT_DLCONTROL || !m_site)
        return S_OK;
    CComQIPtr<IDispatch> ambient(m_site);
    if (!ambient)
        return S_OK;
    VARIANT result;
    VariantInit(&result);
    // The former value stays when the site does not answer or answers with a type other than
    // VT_I4.
    if (SUCCEEDED(ambient->Invoke(DISPID_AMBIENT_DLCONTROL, IID_IDispatch, LOCALE_USER_DEFAULT,
                                  DISPATCH_PROPERTYGET, nullptr, &result, nullptr, nullptr)) &&
        result.vt == VT_I4)
        m_nDownloadControl = result.lVal;
    VariantClear(&result);
    return S_OK;
}

HRESULT CDesignDocument::FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP) {
    if (!ppCP)
        return E_POINTER;
    *ppCP = nullptr;
    if (riid != IPropertyNotifySink::iid)
        return CONNECT_E_NOCONNECTION;
    // Made on the first request and kept, so all sinks connect to the same point that
    // SetReadyState fires.
    if (!m_connection)
        m_connection = com::MakeComObject<com::PropertyNotifyConnection>();
    *ppCP = CComPtr<IConnectionPoint>(m_connection.Get()).Detach();
    return S_OK;
}
