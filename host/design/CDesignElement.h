#pragma once

#include "host/design/DesignObject.h"
#include "platform/com/QuickActivate.h"
#include "platform/mshtml/MsHtml.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// An element of the design view, linked to its node of the page tree. The kind interfaces (select, option,
// image, lists, button, object, body) are offered by the elements of that tag only. An element made by the
// document or the option factory belongs to no node until it is inserted; until then it keeps its tag,
// attributes and text itself.
class CDesignElement final
    : public tp::design::DesignObject<IHTMLElement, IHTMLBodyElement, IHTMLSelectElement, IHTMLOptionElement,
                                      IHTMLImgElement, IHTMLUListElement, IHTMLOListElement,
                                      IHTMLButtonElement, IHTMLObjectElement, IQuickActivate> {
public:
    // The one object of that node (made on first use).
    static CComPtr<CDesignElement> ForNode(const std::shared_ptr<tp::design::DesignContext>& context,
                                           tp::design::NodeId node);
    // A new element of no place yet.
    static CComPtr<CDesignElement> CreateDetached(const std::shared_ptr<tp::design::DesignContext>& context,
                                                  std::string tagName);

    [[nodiscard]] tp::design::NodeId Node() const { return m_node; }
    [[nodiscard]] const std::shared_ptr<tp::design::DesignContext>& Context() const { return m_context; }
    // The markup of a detached element.
    [[nodiscard]] std::string DetachedMarkup(bool lowerCase) const;
    // Links a detached element to the node its markup became.
    void Bind(tp::design::NodeId node);
    // The element's node left the page (outerHTML "", removed option): the object stands for no node now.
    void Unbind();

    HRESULT QueryInterface(REFIID riid, void** ppv) override;

    // IQuickActivate (OBJECT elements): the extent is the element's WIDTH and
    // HEIGHT in pixels; setting one asks the object to draw itself again,
    // which the view counts (the page is not changed).
    HRESULT SetContentExtent(LPSIZEL pSizel) override;
    HRESULT GetContentExtent(LPSIZEL pSizel) override;
    [[nodiscard]] long RedrawCount() const { return m_redrawCount; }

    // IHTMLElement
    HRESULT setAttribute(BSTR name, VARIANT value, LONG flags) override;
    HRESULT getAttribute(BSTR name, LONG flags, VARIANT* value) override;
    HRESULT removeAttribute(BSTR name, LONG flags, VARIANT_BOOL* success) override;
    HRESULT put_className(BSTR v) override;
    HRESULT get_className(BSTR* p) override;
    HRESULT put_id(BSTR v) override;
    HRESULT get_id(BSTR* p) override;
    HRESULT get_tagName(BSTR* p) override;
    HRESULT get_parentElement(IHTMLElement** p) override;
    HRESULT get_style(IHTMLStyle** p) override;
    HRESULT get_document(IDispatch** p) override;
    HRESULT put_innerHTML(BSTR v) override;
    HRESULT get_innerHTML(BSTR* p) override;
    HRESULT put_innerText(BSTR v) override;
    HRESULT get_innerText(BSTR* p) override;
    HRESULT put_outerHTML(BSTR v) override;
    HRESULT get_outerHTML(BSTR* p) override;
    HRESULT insertAdjacentHTML(BSTR where, BSTR html) override;
    HRESULT get_all(IDispatch** p) override;
    HRESULT get_children(IDispatch** p) override;
    HRESULT contains(IHTMLElement* child, VARIANT_BOOL* result) override;
    HRESULT get_sourceIndex(LONG* p) override;

    // IHTMLBodyElement, IHTMLButtonElement
    HRESULT createTextRange(IHTMLTxtRange** range) override;

    // IHTMLSelectElement
    HRESULT get_length(LONG* p) override;
    HRESULT item(VARIANT name, VARIANT index, IDispatch** pdisp) override;
    HRESULT add(IHTMLElement* element, VARIANT before) override;
    HRESULT remove(LONG index) override;
    HRESULT get_selectedIndex(LONG* p) override;
    HRESULT get_multiple(VARIANT_BOOL* p) override;

    // IHTMLOptionElement
    HRESULT get_text(BSTR* p) override;
    HRESULT put_text(BSTR v) override;
    HRESULT get_value(BSTR* p) override; // also IHTMLButtonElement
    HRESULT put_value(BSTR v) override;
    HRESULT get_selected(VARIANT_BOOL* p) override;
    HRESULT put_selected(VARIANT_BOOL v) override;
    HRESULT get_defaultSelected(VARIANT_BOOL* p) override;
    HRESULT put_defaultSelected(VARIANT_BOOL v) override;
    HRESULT get_index(LONG* p) override;

    // IHTMLImgElement
    HRESULT get_width(LONG* p) override;
    HRESULT get_height(LONG* p) override;
    HRESULT get_src(BSTR* p) override;

    // IHTMLUListElement, IHTMLOListElement, IHTMLButtonElement
    HRESULT get_type(BSTR* p) override;
    HRESULT get_start(LONG* p) override;

    // IHTMLObjectElement
    HRESULT get_object(IDispatch** p) override;
    HRESULT get_classid(BSTR* p) override;

private:
    CDesignElement(std::shared_ptr<tp::design::DesignContext> context, tp::design::NodeId node);
    ~CDesignElement() override;

    [[nodiscard]] bool IsBound() const { return m_node != tp::design::kNoNode; }
    [[nodiscard]] bool Is(std::string_view tag) const;
    [[nodiscard]] tp::design::DesignModel& Model() const { return m_context->model; }
    [[nodiscard]] std::optional<std::string> AttributeText(std::string_view name) const;
    HRESULT SetText(std::string_view name, std::string_view value);
    HRESULT SetBare(std::string_view name);
    HRESULT Remove(std::string_view name, bool* removed);
    [[nodiscard]] tp::design::NodeId OwningSelect() const;

    std::shared_ptr<tp::design::DesignContext> m_context;
    tp::design::NodeId m_node;
    long m_redrawCount = 0;

    // A detached element's own state.
    std::string m_detachedTag;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_detachedAttributes; // nullopt: bare
    std::string m_detachedText;
    bool m_detachedSelected = false;
};
