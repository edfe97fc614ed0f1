#pragma once
// The design view of a test page: a browser document over the page's own tree,
// so that design-view writes are edits of the page.

#include "host/design/CDesignDocument.h"
#include "host/design/DesignModel.h"
#include "host/tree/CQXHtmlItem.h"
#include "tests/support/SheetTestSupport.h"

namespace sheettest {

class DesignView {
public:
    explicit DesignView(Page& page) {
        CComPtr<IQXHtmlItem> root;
        page.Doc()->TreeExpert()->GetRootItem(&root);
        m_document = CDesignDocument::Create(CQXHtmlItem::FromInterface(root)->State(), "/site");
    }
    IHTMLDocument2* Document() const { return m_document; }
    // The n-th element of that tag name, in document order.
    CComPtr<IHTMLElement> Element(const char* tagName, int n = 0) const {
        auto nodes = m_document->Model().descendants(0, tagName);
        if (n >= static_cast<int>(nodes.size()))
            return nullptr;
        return m_document->ElementOf(nodes[static_cast<size_t>(n)]);
    }

private:
    CComPtr<CDesignDocument> m_document;
};

} // namespace sheettest
