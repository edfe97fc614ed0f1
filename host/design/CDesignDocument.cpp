#include "host/design/CDesignDocument.h"

#include "host/design/CDesignCollection.h"
#include "host/design/CDesignElement.h"
#include "host/design/CDesignStyleSheets.h"
#include "host/design/CDesignTxtRange.h"
#include "host/tree/CQXHtmlItem.h"
#include "host/tree/PageTree.h"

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
    CQXHtmlItem* item = CQXHtmlItem::FromInterface(root);
    if (!item || !item->State() || !item->State()->tree)
        return nullptr;
    return Create(item->State(), std::move(pageFolder));
}

CDesignDocument::CDesignDocument(std::shared_ptr<DesignContext> context) : m_context(std::move(context)) {
    m_context->document = this;
}

CDesignDocument::~CDesignDocument() {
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
    auto truth = [](const VARIANT& v) {
        if (v.vt == VT_BOOL)
            return v.boolVal != VARIANT_FALSE;
        return tp::design::VariantIndex(v).value_or(0) != 0;
    };
    CComPtr<CDesignElement> created = CDesignElement::CreateDetached(m_context, "OPTION");
    CComBSTR bstrText(tp::design::VariantText(text));
    created->put_text(bstrText);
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

std::pair<DesignModel*, NodeId> NodeOfElement(IHTMLElement* element) {
    if (!element)
        return {nullptr, kNoNode};
    auto* ours = dynamic_cast<CDesignElement*>(element);
    if (!ours || ours->Node() == kNoNode)
        return {nullptr, kNoNode};
    return {&ours->Context()->model, ours->Node()};
}

} // namespace tp::design
