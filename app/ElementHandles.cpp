#include "app/ElementHandles.h"

#include "host/design/CDesignDocument.h"
#include "host/doc/CQXHTMLDoc.h"
#include "platform/mshtml/MsHtml.h"

namespace tagprops::app {

struct ElementHandles::Impl {
    CComPtr<CDesignDocument> designDocument;
    CComPtr<IHTMLElement> element;
};

ElementHandles::ElementHandles() : m_impl(std::make_unique<Impl>()) {}
ElementHandles::~ElementHandles() = default;

bool ElementHandles::MakeSource(CQXHTMLDoc& doc, unsigned node, std::string& error) {
    error = "the source view's page-tree items are not available in this build; use --design";
    return false;
}

bool ElementHandles::MakeDesign(CQXHTMLDoc& doc, unsigned node, std::string& error) {
    // The design view shares the document's own tree (it does not own it), so
    // its edits are edits of the page that the program saves.
    std::shared_ptr<tp::tree::PageTree> tree(std::shared_ptr<void>(), &doc.Tree());
    m_impl->designDocument = CDesignDocument::Create(tree, doc.Path().parent_path());
    if (!m_impl->designDocument) {
        error = "the design view of the page could not be built";
        return false;
    }
    m_impl->element = m_impl->designDocument->ElementOf(node);
    if (!m_impl->element) {
        error = "the chosen node is no element of the design view";
        return false;
    }
    return true;
}

IQXHtmlItem* ElementHandles::Item() const {
    return nullptr;
}

IQXHtmlTreeExpert* ElementHandles::TreeExpert() const {
    return nullptr;
}

IHTMLElement* ElementHandles::Element() const {
    return m_impl->element.Get();
}

IHTMLDocument2* ElementHandles::Document() const {
    return m_impl->designDocument.Get();
}

} // namespace tagprops::app
