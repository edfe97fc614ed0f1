/*
 * Implements text ranges and the selection over the rendered text of the page body. A range is a
 * pair of byte offsets that the methods apply to the model's current text on each call, and the
 * calls that move an end keep the start from passing the end. InnermostElement() leads from
 * offsets back to a node by comparing them with the spans recorded for the rendered nodes, and
 * both parentElement and put_text rest on it. The selection itself lives in the model: select()
 * stores a span there and createRange() makes a range from it.
 */
#include "host/design/CDesignTxtRange.h"

#include "host/design/CDesignElement.h"
#include "host/design/Entities.h"
#include "host/tree/PageTree.h"

#include <algorithm>

using tp::design::DesignContext;
using tp::design::kNoNode;
using tp::design::NodeId;
using tp::design::TextSpan;
using tp::tree::namesEqual;

CComPtr<CDesignTxtRange> CDesignTxtRange::Create(std::shared_ptr<DesignContext> context, TextSpan span) {
    return CComPtr<CDesignTxtRange>(new CDesignTxtRange(std::move(context), span));
}

CDesignTxtRange::CDesignTxtRange(std::shared_ptr<DesignContext> context, TextSpan span)
    : m_context(std::move(context)), m_span(span) {}

const CDesignTxtRange* CDesignTxtRange::Same(IHTMLTxtRange* range) const {
    // Only our own ranges of the same document can be compared.
    auto* other = dynamic_cast<CDesignTxtRange*>(range);
    // A null argument also ends here, since dynamic_cast of null gives null, so the callers answer
    // it with E_INVALIDARG.
    return (other && other->m_context == m_context) ? other : nullptr;
}

HRESULT CDesignTxtRange::get_text(BSTR* p) {
    const std::string& text = m_context->model.documentText().text;
    // The text may have become shorter since the range was made. With 8 bytes of text, 5..20 is
    // read as 5..8 and 10..20 as the empty 8..8. The start is limited first because clamp needs
    // its lower bound not to exceed the upper one.
    size_t start = std::min(m_span.start, text.size());
    size_t end = std::clamp(m_span.end, start, text.size());
    return tp::design::PutBstr(p, std::string_view(text).substr(start, end - start));
}

NodeId CDesignTxtRange::InnermostElement() const {
    const tp::design::RenderedText& rendered = m_context->model.documentText();
    // The body is the answer when no descendant holds the range. If a P covers 0..10 and a B
    // inside it 2..5, the range 3..4 first picks the P and then the B.
    NodeId best = m_context->model.body();
    for (NodeId node : m_context->model.descendants(best)) {
        auto it = rendered.spans.find(node);
        if (it == rendered.spans.end())
            continue;
        // Both ends are inclusive, so an empty range on the border of two neighbours fits both,
        // and the later one wins: with spans 0..5 and 5..9, the point 5 belongs to the second.
        if (it->second.first <= m_span.start && m_span.end <= it->second.second)
            best = node; // document order: later holders are inner ones
    }
    return best;
}

HRESULT CDesignTxtRange::put_text(BSTR v) {
    // Replacing the whole text of an element (a button's range) rewrites that element's content.
    NodeId node = InnermostElement();
    const auto& spans = m_context->model.documentText().spans;
    auto it = spans.find(node);
    // The range must match the node's span exactly; a range over just part of an element's text is
    // not supported.
    if (it == spans.end() || it->second.first != m_span.start || it->second.second != m_span.end)
        return E_NOTIMPL;
    if (!m_context->model.setInnerText(node, tp::design::ToUtf8(v)))
        return E_FAIL;
    // Setting the text changes the rendered text, so the span is looked up again instead of using
    // the earlier iterator. A range 4..6 over "OK" becomes 4..10 once the text is "Cancel".
    auto after = m_context->model.documentText().spans.find(node);
    if (after != m_context->model.documentText().spans.end())
        m_span = {after->second.first, after->second.second};
    return S_OK;
}

HRESULT CDesignTxtRange::get_htmlText(BSTR* p) {
    CComBSTR text;
    HRESULT hr = get_text(&text);
    if (FAILED(hr))
        return hr;
    // Only the plain text is encoded; the tags of elements inside the range are not part of the
    // result.
    return tp::design::PutBstr(p, tp::design::EncodeText(text.ToUtf8()));
}

HRESULT CDesignTxtRange::parentElement(IHTMLElement** parent) {
    if (!parent)
        return E_POINTER;
    *parent = nullptr;
    return tp::design::PutInterface(parent, CDesignElement::ForNode(m_context, InnermostElement()));
}

HRESULT CDesignTxtRange::duplicate(IHTMLTxtRange** out) {
    if (!out)
        return E_POINTER;
    *out = nullptr;
    return tp::design::PutInterface(out, Create(m_context, m_span));
}

HRESULT CDesignTxtRange::inRange(IHTMLTxtRange* range, VARIANT_BOOL* result) {
    if (!result)
        return E_POINTER;
    const CDesignTxtRange* other = Same(range);
    if (!other)
        return E_INVALIDARG;
    // The comparison is inclusive, so a range lies within itself, and an empty range at either end
    // lies within it too.
    return tp::design::PutBool(result,
                               m_span.start <= other->m_span.start && other->m_span.end <= m_span.end);
}

HRESULT CDesignTxtRange::isEqual(IHTMLTxtRange* range, VARIANT_BOOL* result) {
    if (!result)
        return E_POINTER;
    const CDesignTxtRange* other = Same(range);
    if (!other)
        return E_INVALIDARG;
    return tp::design::PutBool(result,
                               m_span.start == other->m_span.start && m_span.end == other->m_span.end);
}

HRESULT CDesignTxtRange::collapse(VARIANT_BOOL start) {
    if (start != VARIANT_FALSE)
        m_span.end = m_span.start;
    else
        m_span.start = m_span.end;
    return S_OK;
}

// Moves one end by count characters, where point refers to m_span.start or m_span.end itself, so
// changing it changes the range. Units other than "character" are refused before anything moves,
// and then actual is not set.
HRESULT CDesignTxtRange::Move(size_t& point, BSTR unit, LONG count, LONG* actual) {
    if (!namesEqual(tp::design::ToUtf8(unit), "character"))
        return E_NOTIMPL;
    const std::string& text = m_context->model.documentText().text;
    // Characters, not bytes: UTF-8 continuation bytes are stepped over, and "\r\n" counts once.
    LONG moved = 0;
    // The bounds test matters because point may come to equal the text size, where there is no
    // byte left to look at.
    auto isContinuation = [&](size_t at) { return at < text.size() && (uint8_t(text[at]) & 0xC0) == 0x80; };
    while (count > 0 && point < text.size()) {
        // In "a\r\nb", two steps from offset 1 go to 3 and then 4. A two-byte character at 0 is
        // left at 1 and finished by the loop below, which brings point to 2.
        point += (text.compare(point, 2, "\r\n") == 0) ? 2 : 1;
        while (isContinuation(point))
            ++point;
        --count;
        ++moved;
    }
    while (count < 0 && point > 0) {
        // Going back lands on the last byte of a character, so the loop below walks on to its
        // first byte. A line break is tested as a pair, so that point does not stop between its
        // two bytes.
        point -= (point >= 2 && text.compare(point - 2, 2, "\r\n") == 0) ? 2 : 1;
        while (point > 0 && isContinuation(point))
            --point;
        ++count;
        --moved;
    }
    // The end just moved wins and the other joins it: moving the start of 2..4 forward by five
    // one-byte characters gives 7..7.
    if (m_span.start > m_span.end)
        m_span.start = m_span.end = point;
    // The count is signed and stops at the limits of the text: asking for -5 with two characters
    // before the point reports -2.
    if (actual)
        *actual = moved;
    return S_OK;
}

HRESULT CDesignTxtRange::moveStart(BSTR unit, LONG count, LONG* actual) {
    HRESULT hr = Move(m_span.start, unit, count, actual);
    m_span.end = std::max(m_span.end, m_span.start);
    return hr;
}

HRESULT CDesignTxtRange::moveEnd(BSTR unit, LONG count, LONG* actual) {
    HRESULT hr = Move(m_span.end, unit, count, actual);
    m_span.start = std::min(m_span.end, m_span.start);
    return hr;
}

HRESULT CDesignTxtRange::moveToElementText(IHTMLElement* element) {
    if (!element)
        return E_POINTER;
    auto* target = dynamic_cast<CDesignElement*>(element);
    // Elements of another document are refused because their offsets would refer to a different
    // text.
    if (!target || target->Context() != m_context || target->Node() == kNoNode)
        return E_INVALIDARG;
    const tp::design::RenderedText& rendered = m_context->model.documentText();
    // The body takes the whole rendered text directly, without needing a span of its own.
    if (target->Node() == m_context->model.body()) {
        m_span = {0, rendered.text.size()};
        return S_OK;
    }
    auto it = rendered.spans.find(target->Node());
    if (it == rendered.spans.end())
        return E_INVALIDARG; // outside the body, e.g. in HEAD
    m_span = {it->second.first, it->second.second};
    return S_OK;
}

HRESULT CDesignTxtRange::setEndPoint(BSTR bstrHow, IHTMLTxtRange* source) {
    const CDesignTxtRange* other = Same(source);
    if (!other)
        return E_INVALIDARG;
    std::string how = tp::design::ToUtf8(bstrHow);
    if (namesEqual(how, "StartToStart"))
        m_span.start = other->m_span.start;
    else if (namesEqual(how, "StartToEnd"))
        m_span.start = other->m_span.end;
    else if (namesEqual(how, "EndToStart"))
        m_span.end = other->m_span.start;
    else if (namesEqual(how, "EndToEnd"))
        m_span.end = other->m_span.end;
    else
        return E_INVALIDARG;
    // The first word of how names the end that was moved, and the other end follows it. For a
    // range 2..5, "StartToEnd" with a source ending at 9 gives 9..9.
    if (m_span.start > m_span.end) // a browser collapses a range whose ends crossed
        (namesEqual(how.substr(0, 5), "Start") ? m_span.end : m_span.start) =
            namesEqual(how.substr(0, 5), "Start") ? m_span.start : m_span.end;
    return S_OK;
}

HRESULT CDesignTxtRange::compareEndPoints(BSTR bstrHow, IHTMLTxtRange* source, LONG* result) {
    if (!result)
        return E_POINTER;
    const CDesignTxtRange* other = Same(source);
    if (!other)
        return E_INVALIDARG;
    std::string how = tp::design::ToUtf8(bstrHow);
    if (how.size() < 10)
        return E_INVALIDARG;
    bool mineStart = namesEqual(how.substr(0, 5), "Start");
    bool theirsStart = how.size() >= 5 && namesEqual(how.substr(how.size() - 5), "Start");
    size_t mine = mineStart ? m_span.start : m_span.end;
    size_t theirs = theirsStart ? other->m_span.start : other->m_span.end;
    *result = mine < theirs ? -1 : mine > theirs ? 1 : 0;
    return S_OK;
}

HRESULT CDesignTxtRange::select() {
    m_context->model.setSelection(m_span);
    return S_OK;
}

HRESULT CDesignSelection::createRange(IDispatch** range) {
    if (!range)
        return E_POINTER;
    *range = nullptr;
    // Without a selection the caller still gets a range, built from a default TextSpan.
    TextSpan span = m_context->model.selection().value_or(TextSpan{});
    return tp::design::PutInterface(range, CDesignTxtRange::Create(m_context, span));
}

HRESULT CDesignSelection::get_type(BSTR* p) {
    // Only the presence of a selection counts, so a collapsed range that was selected still
    // reports "Text".
    return tp::design::PutBstr(p, m_context->model.selection() ? "Text" : "None");
}

HRESULT CDesignSelection::empty() {
    m_context->model.setSelection(std::nullopt);
    return S_OK;
}
