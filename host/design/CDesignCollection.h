/*
 * Declares one collection class with three modes, chosen by the static factory that makes it, as
 * the constructor is private. The context is shared, so a collection keeps the document's model
 * alive by itself.
 */
#pragma once

#include "host/design/DesignObject.h"
#include "platform/mshtml/MsHtml.h"

#include <memory>
#include <string>
#include <vector>

// A live list of elements: the elements inside one (all), its children, or those of one tag name.
class CDesignCollection final : public tp::design::DesignObject<IHTMLElementCollection> {
public:
    static CComPtr<CDesignCollection> Descendants(std::shared_ptr<tp::design::DesignContext> context,
                                                  tp::design::NodeId within, std::string tagName);
    static CComPtr<CDesignCollection> Children(std::shared_ptr<tp::design::DesignContext> context,
                                               tp::design::NodeId parent);
    static CComPtr<CDesignCollection> Fixed(std::shared_ptr<tp::design::DesignContext> context,
                                            std::vector<tp::design::NodeId> nodes);

    HRESULT get_length(LONG* p) override;
    HRESULT item(VARIANT name, VARIANT index, IDispatch** pdisp) override;
    HRESULT tags(VARIANT tagName, IDispatch** pdisp) override;

private:
    enum class Mode { Descendants, Children, Fixed };
    CDesignCollection(std::shared_ptr<tp::design::DesignContext> context, Mode mode, tp::design::NodeId root,
                      std::string tagName, std::vector<tp::design::NodeId> nodes);
    // Readers go through this, as m_nodes may be out of date.
    const std::vector<tp::design::NodeId>& Nodes();

    std::shared_ptr<tp::design::DesignContext> m_context;
    Mode m_mode;
    tp::design::NodeId m_root;
    // Used in Descendants mode only; empty means any element.
    std::string m_tagName;
    std::vector<tp::design::NodeId> m_nodes;
    // The revision m_nodes was computed at. The largest value stands for none yet, so the first
    // call fills the list.
    std::uint64_t m_revision = ~std::uint64_t(0);
};
