/*
 * Declares a text range and the selection object that produces such ranges. Both share ownership
 * of the DesignContext, so the model they read stays alive as long as they do. A range owns
 * nothing but its two offsets and fetches the text when asked, while the selection object keeps no
 * state of its own beyond the context.
 */
#pragma once

#include "host/design/DesignObject.h"
#include "platform/mshtml/MsHtml.h"

#include <memory>

// A stretch of the body's rendered text. Its ends are offsets into that text, so a range made before an
// edit of the page describes the text of the page as it was.
class CDesignTxtRange final : public tp::design::DesignObject<IHTMLTxtRange> {
public:
    static CComPtr<CDesignTxtRange> Create(std::shared_ptr<tp::design::DesignContext> context,
                                           tp::design::TextSpan span);
    // Returns a copy of the offsets; later moves of the range do not show in it.
    [[nodiscard]] tp::design::TextSpan Span() const { return m_span; }

    HRESULT get_text(BSTR* p) override;
    HRESULT put_text(BSTR v) override;
    HRESULT get_htmlText(BSTR* p) override;
    HRESULT parentElement(IHTMLElement** parent) override;
    HRESULT duplicate(IHTMLTxtRange** duplicate) override;
    HRESULT inRange(IHTMLTxtRange* range, VARIANT_BOOL* inRange) override;
    HRESULT isEqual(IHTMLTxtRange* range, VARIANT_BOOL* isEqual) override;
    HRESULT collapse(VARIANT_BOOL start) override;
    HRESULT moveStart(BSTR unit, LONG count, LONG* actual) override;
    HRESULT moveEnd(BSTR unit, LONG count, LONG* actual) override;
    HRESULT moveToElementText(IHTMLElement* element) override;
    HRESULT setEndPoint(BSTR how, IHTMLTxtRange* source) override;
    HRESULT compareEndPoints(BSTR how, IHTMLTxtRange* source, LONG* result) override;
    HRESULT select() override;

private:
    CDesignTxtRange(std::shared_ptr<tp::design::DesignContext> context, tp::design::TextSpan span);
    // Gives the range as our own type, or null when it cannot be compared with this one. No
    // reference is added, so the result is good only while the caller holds the range.
    [[nodiscard]] const CDesignTxtRange* Same(IHTMLTxtRange* range) const;
    // The point passed in must be one of the ends of m_span, because the method also puts the two
    // ends back in order.
    HRESULT Move(std::size_t& point, BSTR unit, LONG count, LONG* actual);
    [[nodiscard]] tp::design::NodeId InnermostElement() const;

    std::shared_ptr<tp::design::DesignContext> m_context;
    // Byte offsets into the UTF-8 text, with the end exclusive: 2..5 covers bytes 2, 3 and 4.
    tp::design::TextSpan m_span;
};

// The design view's selection: a text stretch or nothing.
class CDesignSelection final : public tp::design::DesignObject<IHTMLSelectionObject> {
public:
    static CComPtr<CDesignSelection> Create(std::shared_ptr<tp::design::DesignContext> context) {
        return CComPtr<CDesignSelection>(new CDesignSelection(std::move(context)));
    }

    HRESULT createRange(IDispatch** range) override;
    HRESULT get_type(BSTR* p) override;
    HRESULT empty() override;

private:
    explicit CDesignSelection(std::shared_ptr<tp::design::DesignContext> context)
        : m_context(std::move(context)) {}
    // The selected span is kept in the model behind this, so selection objects made on the same
    // context report the same selection.
    std::shared_ptr<tp::design::DesignContext> m_context;
};
