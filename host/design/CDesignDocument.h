#pragma once

#include "host/design/DesignObject.h"
#include "host/tree/IQXHtmlTreeExpert.h"
#include "host/tree/TreeState.h"
#include "platform/com/ConnectionPoints.h"
#include "platform/mshtml/MsHtml.h"

#include <filesystem>
#include <memory>

namespace tp::tree {
class PageTree;
}

// The design view's document over a page tree. It shares the tree: every change made through it or its
// elements is an edit of that tree, which the page's document saves.
class CDesignDocument final
    : public tp::design::DesignObject<IHTMLDocument2, IHTMLWindow2, IHTMLOptionElementFactory,
                                      IPersistStreamInit, IOleObject, IOleControl,
                                      IConnectionPointContainer> {
public:
    // pageFolder: where page-relative URLs (images, style sheets) are resolved.
    static CComPtr<CDesignDocument> Create(std::shared_ptr<tp::tree::PageTree> tree,
                                           std::filesystem::path pageFolder);

    // Over the tree of the page's COM tree objects, whose items GetIQXHtmlItemFromIHTMLElement gives.
    static CComPtr<CDesignDocument> Create(tp::tree::SharedTreeState state, std::filesystem::path pageFolder);
    // Over the tree of a page's tree object (the page document's own); null when it is not one of ours or
    // not parsed yet.
    static CComPtr<CDesignDocument> Create(IQXHtmlTreeExpert* tree, std::filesystem::path pageFolder);

    [[nodiscard]] tp::design::DesignModel& Model() { return m_context->model; }
    [[nodiscard]] const std::shared_ptr<tp::design::DesignContext>& Context() const { return m_context; }
    // The element object of a node; null when the node is no element.
    [[nodiscard]] CComPtr<IHTMLElement> ElementOf(tp::design::NodeId node);

    // IHTMLDocument2
    HRESULT get_all(IHTMLElementCollection** p) override;
    HRESULT get_body(IHTMLElement** p) override;
    HRESULT get_title(BSTR* p) override;
    HRESULT put_title(BSTR v) override;
    HRESULT get_charset(BSTR* p) override;
    HRESULT put_charset(BSTR v) override;
    HRESULT get_selection(IHTMLSelectionObject** p) override;
    HRESULT get_parentWindow(IHTMLWindow2** p) override;
    HRESULT get_styleSheets(IHTMLStyleSheetsCollection** p) override;
    HRESULT createElement(BSTR tag, IHTMLElement** element) override;
    // IHTMLWindow2
    HRESULT get_Option(IHTMLOptionElementFactory** p) override;
    HRESULT get_document(IHTMLDocument2** p) override;
    // IHTMLOptionElementFactory
    HRESULT create(VARIANT text, VARIANT value, VARIANT defaultSelected, VARIANT selected,
                   IHTMLOptionElement** option) override;

    // The document class of the class registry (CLSID_HTMLDocument): empty until loaded from a stream.
    static void RegisterDocumentClass();
    HRESULT get_readyState(BSTR* p) override;
    HRESULT Load(IStream* pStm) override;
    HRESULT InitNew() override;
    HRESULT SetClientSite(IOleClientSite* pClientSite) override;
    HRESULT GetClientSite(IOleClientSite** ppClientSite) override;
    HRESULT OnAmbientPropertyChange(DISPID dispID) override;
    HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP) override;
    // The download-control flags the client site gave, 0 before it was asked. The engine runs no scripts,
    // Java or controls whatever they say.
    [[nodiscard]] LONG DownloadControl() const { return m_nDownloadControl; }

private:
    void SetReadyState(const char* state);

    explicit CDesignDocument(std::shared_ptr<tp::design::DesignContext> context);
    ~CDesignDocument() override;

    std::shared_ptr<tp::design::DesignContext> m_context;
    std::string m_readyState = "complete";
    CComPtr<IOleClientSite> m_site;
    CComPtr<com::PropertyNotifyConnection> m_connection;
    LONG m_nDownloadControl = 0;
};

namespace tp::design {
// The element's node and model when it is an element of a design document; {nullptr, kNoNode} otherwise.
std::pair<DesignModel*, NodeId> NodeOfElement(IHTMLElement* element);
} // namespace tp::design
