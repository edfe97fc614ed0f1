/*
 * Edits the text of a CSS declaration list while leaving the untouched parts as they were written.
 * The constructor cuts the text at its top-level semicolons into segments that keep their own text
 * beside the parsed name and value, and Text() joins them again. Lookups use the last segment with
 * a given name, which Set() rewrites in place or, if there is none, adds at the end. Remove()
 * drops all segments of the name and tidies the text around the gap. Segments that do not parse to
 * exactly one declaration stay nameless and are carried along as text.
 */
#include "host/design/CssDeclarationList.h"

#include "host/design/CssText.h"
#include "platform/text/Ascii.h"

#include <algorithm>

namespace tp::design {

namespace {

// Whether the text closes every string, bracket and comment it opens and holds no ";", "{" or "}" of its own.
bool IsBalanced(std::string_view text) {
    // A stack of the closing brackets still expected, so nesting must match: "([)]" fails because
    // ")" arrives while "]" is on top.
    std::vector<char> open;
    char quote = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Escapes come before the quote test, so an escaped quote neither opens nor closes a
        // string.
        if (c == '\\') {
            if (++i >= text.size())
                return false; // an escape of nothing
            continue;
        }
        // Inside a string, brackets and semicolons are plain characters: "a;b" in quotes passes,
        // while a bare a;b is refused below.
        if (quote) {
            if (c == quote)
                quote = 0;
            else if (c == '\n' || c == '\r' || c == '\f')
                return false; // a string may not span lines
            continue;
        }
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            size_t end = text.find("*/", i + 2);
            if (end == std::string_view::npos)
                return false;
            i = end + 1;
            continue;
        }
        switch (c) {
        case '"':
        case '\'':
            quote = c;
            break;
        case '(':
        case '[':
            open.push_back(c == '(' ? ')' : ']');
            break;
        case ')':
        case ']':
            if (open.empty() || open.back() != c)
                return false;
            open.pop_back();
            break;
        case ';':
        case '{':
        case '}':
            return false;
        default:
            break;
        }
    }
    return quote == 0 && open.empty();
}

// Keeps characters such as ":" and ";" out of names, since a name holding one would change how the
// written text is split.
bool IsPropertyName(std::string_view name) {
    if (name.empty())
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return tp::ascii::IsAlpha(c) || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// The blanks and comments that open a declaration's text.
size_t LeadingLength(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        if (tp::ascii::IsHtmlSpace(text[i])) {
            ++i;
        } else if (text.substr(i, 2) == "/*") {
            size_t end = text.find("*/", i + 2);
            // A comment that is never closed takes up the rest of the text.
            if (end == std::string_view::npos)
                return text.size();
            i = end + 2;
        } else {
            break;
        }
    }
    return i;
}

std::string Written(std::string_view name, std::string_view value, bool important) {
    std::string text(name);
    text += ": ";
    text += value;
    if (important)
        text += " !important";
    return text;
}

} // namespace

CssDeclarationList::CssDeclarationList(std::string_view text) {
    std::vector<std::string_view> parts = SplitCssTopLevel(text, ';');
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string segment(parts[i]);
        // The split drops the semicolons, so each part but the last gets its own back. "a:1;b:2"
        // becomes "a:1;" and "b:2", which join to the same text again.
        if (i + 1 < parts.size())
            segment += ';';
        if (!segment.empty())
            m_segments.push_back(Read(std::move(segment)));
    }
}

CssDeclarationList::Segment CssDeclarationList::Read(std::string text) {
    Segment segment;
    std::vector<CssDeclaration> declarations = ParseCssDeclarations(text);
    // Blanks and lone comments yield no declaration and stay nameless, so no lookup for a property
    // name finds them.
    if (declarations.size() == 1) {
        segment.name = std::move(declarations[0].name);
        segment.value = std::move(declarations[0].value);
        segment.important = declarations[0].important;
    }
    segment.text = std::move(text);
    return segment;
}

std::string CssDeclarationList::Text() const {
    std::string text;
    for (const Segment& segment : m_segments)
        text += segment.text;
    return text;
}

// The pointer leads into m_segments and is valid only until the next Set() or Remove().
const CssDeclarationList::Segment* CssDeclarationList::InForce(std::string_view name) const {
    std::optional<size_t> at = InForceIndex(name);
    return at ? &m_segments[*at] : nullptr;
}

std::optional<size_t> CssDeclarationList::InForceIndex(std::string_view name) const {
    std::string lower = tp::ascii::Lower(name);
    // Counts down from the last segment to index 0; testing before the decrement keeps the
    // unsigned index from wrapping.
    for (size_t i = m_segments.size(); i-- > 0;)
        if (m_segments[i].name == lower)
            return i;
    return std::nullopt;
}

std::optional<std::string> CssDeclarationList::Value(std::string_view name) const {
    const Segment* segment = InForce(name);
    return segment ? std::optional<std::string>(segment->value) : std::nullopt;
}

bool CssDeclarationList::IsImportant(std::string_view name) const {
    const Segment* segment = InForce(name);
    return segment && segment->important;
}

// Applies the same test to a value as Set() does, except that an empty value is refused here,
// while Set() takes it as a removal.
bool CssDeclarationList::IsSingleValue(std::string_view value) {
    value = tp::ascii::TrimHtmlSpace(value);
    return !value.empty() && IsBalanced(value);
}

bool CssDeclarationList::Set(std::string_view name, std::string_view value, bool important) {
    name = tp::ascii::TrimHtmlSpace(name);
    value = tp::ascii::TrimHtmlSpace(value);
    if (!IsPropertyName(name))
        return false;
    // An empty value removes the property, and this succeeds even if the property was not there.
    if (value.empty()) {
        Remove(name);
        return true;
    }
    if (!IsBalanced(value))
        return false;
    if (std::optional<size_t> at = InForceIndex(name)) {
        Segment& segment = m_segments[*at];
        if (segment.value == value && segment.important == important)
            return true; // unchanged: the text stays as written
        // The views below point into segment.text, so the new text is built in a separate string
        // and the segment is replaced only at the end.
        std::string_view old = segment.text;
        bool ended = !old.empty() && old.back() == ';';
        size_t lead = LeadingLength(old);
        std::string_view written = tp::ascii::TrimHtmlSpace(old.substr(lead));
        // Keeps the name in the letter case it was written in, along with the leading blanks and
        // the closing semicolon: " COLOR : red;" set to blue becomes " COLOR: blue;".
        std::string_view writtenName = tp::ascii::TrimHtmlSpace(written.substr(0, written.find(':')));
        std::string text(old.substr(0, lead));
        text += Written(writtenName, value, important);
        if (ended)
            text += ';';
        segment = Read(std::move(text));
        return true;
    }
    std::string text = Text();
    std::string_view trimmed = tp::ascii::TrimHtmlSpace(text);
    // After "color: red" the separator is "; ", after "color: red;" it is a single blank, and
    // after empty text or a trailing blank it is nothing. It becomes part of the new segment, so
    // removing that segment takes the separator away with it.
    std::string separator;
    if (!trimmed.empty() && trimmed.back() != ';')
        separator = "; ";
    else if (!text.empty() && !tp::ascii::IsHtmlSpace(text.back()))
        separator = " ";
    m_segments.push_back(Read(separator + Written(tp::ascii::Lower(name), value, important)));
    return true;
}

void CssDeclarationList::Remove(std::string_view name) {
    std::string lower = tp::ascii::Lower(name);
    // Both ends are checked before the erase, as afterwards the removed segments can no longer be
    // seen.
    bool removedFirst = !m_segments.empty() && m_segments.front().name == lower;
    bool removedLast = !m_segments.empty() && m_segments.back().name == lower;
    std::erase_if(m_segments, [&](const Segment& s) { return s.name == lower; });
    if (m_segments.empty())
        return;
    // Tidy the seams so that removing what was added gives back the text as it was: no blank opening the
    // style, no ";" ending it after its last declaration went.
    if (removedFirst) {
        std::string& first = m_segments.front().text;
        size_t blanks = 0;
        // Removing color from "color: red; width: 1px" leaves " width: 1px", whose opening blank
        // is cut here.
        while (blanks < first.size() && tp::ascii::IsHtmlSpace(first[blanks]))
            ++blanks;
        first.erase(0, blanks);
    }
    std::string& last = m_segments.back().text;
    std::string_view trimmed = tp::ascii::TrimHtmlSpace(last);
    // Removing width from "color: red; width: 1px" leaves "color: red;", which is cut back to
    // "color: red". The pointer difference gives the offset of the trimmed text, so the cut falls
    // just before the semicolon and drops blanks after it too. A nameless last segment, such as a
    // comment, is left alone.
    if (removedLast && !m_segments.back().name.empty() && !trimmed.empty() && trimmed.back() == ';')
        last.resize(size_t(trimmed.data() - last.data()) + trimmed.size() - 1);
}

} // namespace tp::design
