#include "app/ElementHandles.h"

#include "host/design/CDesignDocument.h"
#include "host/doc/CQXHTMLDoc.h"
#include "host/doc/HostServices.h"
#include "host/jsp/JspPlaceholderMapping.h"
#include "host/tags/PageTagDefinitions.h"
#include "host/tags/TagTable.h"
#include "host/tree/CQXHtmlItem.h"
#include "host/tree/IQXHtmlTreeExpert.h"
#include "platform/mshtml/MsHtml.h"

namespace tagprops::app {

struct ElementHandles::Impl {
    CComPtr<IQXHtmlTreeExpert> treeExpert;
    CComPtr<IQXHtmlItem> item;
    CComPtr<CDesignDocument> designDocument;
    CComPtr<IHTMLElement> element;
};

ElementHandles::ElementHandles() : m_impl(std::make_unique<Impl>()) {}
ElementHandles::~ElementHandles() = default;

bool ElementHandles::MakeSource(CQXHTMLDoc& doc, unsigned node, std::string& error) {
    m_impl->treeExpert = doc.TreeExpert();
    if (!m_impl->treeExpert) {
        error = "the page has no parse tree";
        return false;
    }
    HRESULT hr = m_impl->treeExpert->GetItemByNodeId(static_cast<LONG>(node), &m_impl->item);
    if (FAILED(hr) || !m_impl->item) {
        error = "the chosen element has no item in the page tree";
        return false;
    }
    return true;
}

bool ElementHandles::MakeDesign(CQXHTMLDoc& doc, unsigned node, std::string& error) {
    // The design view is built over the same tree objects as the page's
    // document, so its edits are edits of the page, and each of its elements
    // leads back to its tree item.
    if (!MakeSource(doc, node, error))
        return false;
    CQXHtmlItem* item = CQXHtmlItem::FromInterface(m_impl->item.Get());
    if (!item) {
        error = "the page tree is not one the design view can show";
        return false;
    }
    m_impl->designDocument = CDesignDocument::Create(item->State(), doc.Path().parent_path());
    if (!m_impl->designDocument) {
        error = "the design view of the page could not be built";
        return false;
    }
    if (tp::doc::HostContext::TargetType() == tp::doc::kJspTarget) {
        // The JSP constructs show as the placeholders the JSP pages edit.
        m_impl->designDocument->Model().addMapping(
            std::make_unique<tp::jsp::JspPlaceholderMapping>([](std::string_view name) {
                return tp::tags::TagTable::Instance().Find(name) || tp::tags::PageTagDefinitions::Find(name);
            }));
    }
    m_impl->element = m_impl->designDocument->ElementOf(node);
    if (!m_impl->element) {
        error = "the chosen node is not an element of the design view";
        m_notAnElement = true;
        return false;
    }
    // The sheet in the design view is built from the browser objects alone.
    m_impl->item = nullptr;
    m_impl->treeExpert = nullptr;
    return true;
}

IQXHtmlItem* ElementHandles::Item() const {
    return m_impl->item.Get();
}

IQXHtmlTreeExpert* ElementHandles::TreeExpert() const {
    return m_impl->treeExpert.Get();
}

IHTMLElement* ElementHandles::Element() const {
    return m_impl->element.Get();
}

IHTMLDocument2* ElementHandles::Document() const {
    return m_impl->designDocument.Get();
}

} // namespace tagprops::app
