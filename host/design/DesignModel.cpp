/*
 * Answers questions about a page and edits it through a shared PageTree, with nodes named by
 * NodeId. The tree's root answers as BODY and stands in for the body when the page has no such
 * element, so many methods treat it apart. An ElementMapping that claims a node is asked for its
 * tag name and attributes before the tree is. Edits that add, replace or remove nodes call
 * touched() once they succeed, and body() and documentText() keep their results for one
 * revision(). The style methods read sheets in document order and leave the parsing to the
 * functions of CssText.
 */
#include "host/design/DesignModel.h"

#include "host/design/AttributeKinds.h"
#include "host/design/Entities.h"
#include "host/tree/PageTree.h"
#include "platform/text/Ascii.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <sstream>

namespace tp::design {

using tree::InsertWhere;
using tree::namesEqual;
using tree::NodeKind;

namespace {

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return out;
}

// The ends are trimmed first, so a blank is only written between two other characters.
std::string CollapseBlanks(std::string_view s) {
    std::string out;
    bool blank = false;
    for (char c : tp::ascii::TrimHtmlSpace(s)) {
        if (tp::ascii::IsHtmlSpace(c)) {
            blank = true;
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

bool InList(std::string_view name, std::initializer_list<const char*> list) {
    return std::any_of(list.begin(), list.end(), [&](const char* n) { return namesEqual(n, name); });
}

// Elements whose content is not rendered as text.
bool IsHiddenContent(std::string_view name) {
    return InList(name,
                  {"script", "style", "head", "title", "noscript", "template", "xml", "iframe", "noframes"});
}

// These start and end a line in render. OPTION is among them, so each option of a SELECT comes out
// on a line of its own.
bool IsBlock(std::string_view name) {
    return InList(name, {"address", "blockquote", "body",   "caption",  "center", "dd", "dir", "div",   "dl",
                         "dt",      "fieldset",   "form",   "h1",       "h2",     "h3", "h4",  "h5",    "h6",
                         "hr",      "html",       "li",     "menu",     "ol",     "p",  "pre", "table", "tr",
                         "ul",      "option",     "select", "textarea", "listing"});
}

bool KeepsBlanks(std::string_view name) {
    return InList(name, {"pre", "textarea", "listing", "xmp", "plaintext"});
}

// Takes the whole trimmed text or nothing: " 40 " gives 40, while "40px", "50%", "+5", an empty
// text and a number outside 32 bits give nullopt.
std::optional<std::int32_t> ParseInt(std::string_view s) {
    s = tp::ascii::TrimHtmlSpace(s);
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size() || s.empty())
        return std::nullopt;
    return value;
}

// A scheme needs two or more characters before the first colon, made up of letters, digits, "+",
// "-" or ".": "data:x" has one, "img/a:b.png" has none because of its slash. Without a colon a
// leading "//" counts as well, since it names a host.
bool HasUrlScheme(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon < 2) // "C:" is a drive, not a scheme
        return url.substr(0, 2) == "//";
    return std::all_of(url.begin(), url.begin() + colon, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
               c == '-' || c == '.';
    });
}

// Returns -1 for anything but a hex digit, which PercentDecode tests for. Setting bit 0x20 folds
// "A" to "F" onto "a" to "f".
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = char(c | 0x20);
    return (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
}

// Turns "%" and two hex digits into one byte: in "a%20b" that is 2 * 16 + 0 = 32, a blank. A "%"
// without two hex digits after it stays as it is.
std::string PercentDecode(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
            out += char(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
            i += 2;
            continue;
        }
        out += s[i];
    }
    return out;
}

// A page-relative URL as a file under the page's folder; nullopt for URLs of other schemes.
std::optional<std::filesystem::path> LocalFile(const std::filesystem::path& folder, std::string_view url) {
    url = tp::ascii::TrimHtmlSpace(url);
    if (url.empty() || HasUrlScheme(url))
        return std::nullopt;
    // Query and fragment are cut before decoding, so a "%23" in a file name becomes "#" without
    // ending the name there.
    url = url.substr(0, url.find_first_of("?#"));
    std::string path = PercentDecode(url);
    // A leading slash would make the path rooted, and joining it below would then drop the page's
    // folder.
    while (!path.empty() && (path.front() == '/' || path.front() == '\\'))
        path.erase(0, 1);
    if (path.empty())
        return std::nullopt;
    return folder / path;
}

// Binary mode keeps the line ends as stored. A file that cannot be opened gives nullopt, an empty
// one an empty string.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The charset named in a content-type value ("text/html; charset=utf-8"), with where it lies.
std::optional<std::pair<size_t, size_t>> FindCharset(std::string_view content) {
    // Offsets found in this copy are used on content itself, so both must have the same length.
    const std::string lower = tp::ascii::Lower(content);
    size_t at = lower.find("charset");
    if (at == std::string::npos)
        return std::nullopt;
    size_t i = at + 7;
    while (i < lower.size() && tp::ascii::IsHtmlSpace(lower[i]))
        ++i;
    if (i >= lower.size() || lower[i] != '=')
        return std::nullopt;
    ++i;
    while (i < lower.size() && tp::ascii::IsHtmlSpace(lower[i]))
        ++i;
    size_t start = i;
    while (i < lower.size() && !tp::ascii::IsHtmlSpace(lower[i]) && lower[i] != ';' && lower[i] != '"' &&
           lower[i] != '\'')
        ++i;
    // Start and end, not start and length: "text/html; charset=utf-8" gives 19 and 24. With
    // nothing after the "=" both are equal, and setCharset then inserts at that place.
    return std::make_pair(start, i);
}

} // namespace

DesignModel::DesignModel(std::shared_ptr<tree::PageTree> tree, std::filesystem::path pageFolder)
    : m_tree(std::move(tree)), m_pageFolder(std::move(pageFolder)) {}

// The tree's rollback count is part of the number, so a rollback makes cached results stale
// although no method here made an edit.
std::uint64_t DesignModel::revision() const {
    return m_revision + m_tree->rollbackCount();
}

// A new mapping can change which nodes count as elements and under what names, so it counts as a
// change of the page.
void DesignModel::addMapping(std::unique_ptr<ElementMapping> mapping) {
    m_mappings.push_back(std::move(mapping));
    touched();
}

// The first mapping that claims the node wins, in the order they were added. m_mappings keeps
// ownership of the result. Callers test for an empty list first, which spares the call on pages
// without mappings.
ElementMapping* DesignModel::mappingOf(NodeId id) const {
    for (const auto& mapping : m_mappings)
        if (mapping->handles(*m_tree, id))
            return mapping.get();
    return nullptr;
}

// Does not tell whether the node is still in the page; isElement adds that. The root is kept from
// the mappings and goes by its kind alone.
bool DesignModel::isElementNode(NodeId id) const {
    if (!m_mappings.empty() && id != m_tree->root() && mappingOf(id))
        return true;
    return m_tree->kind(id) == NodeKind::Element;
}

bool DesignModel::isElement(NodeId id) const {
    if (id == m_tree->root())
        return true; // as the implied body, or the document's own node
    // The range test comes first because the two after it pass id on to the tree and the mappings.
    return id < m_tree->nodeCount() && isElementNode(id) && m_tree->isAttached(id);
}

std::string DesignModel::tagName(NodeId id) const {
    if (id == m_tree->root())
        return "BODY";
    if (ElementMapping* mapping = m_mappings.empty() ? nullptr : mappingOf(id))
        return Upper(mapping->tagName(*m_tree, id));
    return Upper(m_tree->tagName(id));
}

// False for text and other nodes that are no elements, unless a mapping claims them. The root
// answers to BODY and no other name, even when the page has a BODY element of its own.
bool DesignModel::hasTagName(NodeId id, std::string_view name) const {
    if (id == m_tree->root())
        return namesEqual(name, "BODY");
    if (ElementMapping* mapping = m_mappings.empty() ? nullptr : mappingOf(id))
        return namesEqual(mapping->tagName(*m_tree, id), name);
    return m_tree->kind(id) == NodeKind::Element && namesEqual(m_tree->tagName(id), name);
}

// One small letter is enough, so "Br" counts as lower case. Tags written by the methods below
// follow the answer; the root gives false and so gets capitals.
bool DesignModel::writtenInLowerCase(NodeId id) const {
    if (id == m_tree->root())
        return false;
    std::string_view name = m_tree->tagName(id);
    return std::any_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Climbs past ancestors that are no elements. HTML and the root have no parent. A climb that ends
// at the root returns it only when body() is the root, that is, when the page has no BODY element.
NodeId DesignModel::parentElement(NodeId id) const {
    if (id == m_tree->root() || hasTagName(id, "html"))
        return kNoNode;
    for (NodeId p = m_tree->parent(id); p != kNoNode; p = m_tree->parent(p)) {
        if (p == m_tree->root())
            return body() == p ? p : kNoNode;
        if (isElementNode(p))
            return p;
    }
    return kNoNode;
}

NodeId DesignModel::findFirst(std::string_view name) const {
    // The root is passed over because hasTagName takes it for BODY, and body() could then never
    // find the real element.
    for (NodeId id = m_tree->root(); id != kNoNode; id = m_tree->nextInOrder(id))
        if (id != m_tree->root() && hasTagName(id, name))
            return id;
    return kNoNode;
}

NodeId DesignModel::body() const {
    // Looked up once per revision: a page without BODY would otherwise be scanned whole on every call.
    if (m_bodyRevision != revision() + 1) {
        NodeId body = findFirst("body");
        m_body = body != kNoNode ? body : m_tree->root();
        // One is added so that revision 0 is stored as 1, which leaves 0 free to mean that no
        // lookup was made.
        m_bodyRevision = revision() + 1;
    }
    return m_body;
}

NodeId DesignModel::headElement() const {
    return findFirst("head");
}

// Gives the elements below within in document order, without within itself; an empty name takes
// them whatever their tag.
std::vector<NodeId> DesignModel::descendants(NodeId within, std::string_view name) const {
    std::vector<NodeId> result;
    for (NodeId id = m_tree->nextInOrder(within, within); id != kNoNode;
         id = m_tree->nextInOrder(id, within)) {
        if (!isElementNode(id))
            continue;
        if (name.empty() || hasTagName(id, name))
            result.push_back(id);
    }
    return result;
}

std::vector<NodeId> DesignModel::children(NodeId id) const {
    std::vector<NodeId> result;
    for (NodeId c = m_tree->firstChild(id); c != kNoNode; c = m_tree->nextSibling(c))
        if (isElementNode(c))
            result.push_back(c);
    return result;
}

// The climb starts at node itself, so a node contains itself.
bool DesignModel::contains(NodeId ancestor, NodeId node) const {
    for (NodeId p = node; p != kNoNode; p = m_tree->parent(p))
        if (p == ancestor)
            return true;
    return false;
}

// nullopt means that the attribute is absent, or that the node is the root or not in the page; an
// attribute with empty text gives an empty string. For a mapped element the mapping's answer is
// final and the tree is not asked.
std::optional<std::string> DesignModel::attributeText(NodeId id, std::string_view name) const {
    if (!isElement(id) || id == m_tree->root())
        return std::nullopt;
    if (ElementMapping* mapping = m_mappings.empty() ? nullptr : mappingOf(id))
        return mapping->attribute(*m_tree, id, name);
    return m_tree->decodedAttributeValue(id, name);
}

AttributeValue DesignModel::getAttribute(NodeId id, std::string_view name) const {
    AttributeValue result;
    std::optional<std::string> text = attributeText(id, name);
    if (!text)
        return result;
    // A mapped element's attributes are the construct's own texts, whatever HTML makes of their names.
    AttributeKind kind =
        (!m_mappings.empty() && mappingOf(id)) ? AttributeKind::String : ClassifyAttribute(tagName(id), name);
    switch (kind) {
    case AttributeKind::Boolean:
        result.type = AttributeValue::Type::Boolean;
        // Being present is what counts: the attribute is true whatever its text says.
        result.boolean = true;
        return result;
    case AttributeKind::EventHandler:
        result.type = AttributeValue::Type::Handler;
        result.text = std::move(*text);
        return result;
    case AttributeKind::Number:
        // A text that is no plain whole number, such as "50%", falls through and is given as a
        // string.
        if (std::optional<std::int32_t> n = ParseInt(*text)) {
            result.type = AttributeValue::Type::Number;
            result.number = *n;
            return result;
        }
        break;
    case AttributeKind::String:
        break;
    }
    result.type = AttributeValue::Type::String;
    result.text = std::move(*text);
    return result;
}

bool DesignModel::setAttributeText(NodeId id, std::string_view name, std::string_view value) {
    if (!isElement(id) || id == m_tree->root())
        return false;
    if (ElementMapping* mapping = m_mappings.empty() ? nullptr : mappingOf(id)) {
        // A value that is already there is not written again, and the call still reports success.
        if (mapping->attribute(*m_tree, id, name) == std::optional<std::string>(std::string(value)))
            return true;
        return mapping->setAttribute(*m_tree, id, name, value);
    }
    // A bare attribute has no value, so giving it an empty text is a real change; the hasValue
    // test keeps it from being taken for one already made.
    std::optional<std::uint32_t> index = m_tree->findAttribute(id, name);
    if (index && m_tree->attribute(id, *index).hasValue &&
        m_tree->decodedAttributeValue(id, name) == std::optional<std::string>(std::string(value)))
        return true; // quiet: the value is already there
    // The text goes in as written when a browser reads it back unchanged; otherwise its "&" are written as
    // references. The tree keeps the value inside its quotes.
    if (!m_tree->setAttribute(id, name, value))
        return false;
    // Reading back shows whether references in the value were decoded: "&lt;" written as it is
    // comes back as "<", so it is stored as "&amp;lt;", which comes back as "&lt;".
    if (m_tree->decodedAttributeValue(id, name) != std::optional<std::string>(std::string(value))) {
        std::string encoded;
        for (char c : value)
            encoded += (c == '&') ? std::string("&amp;") : std::string(1, c);
        m_tree->setAttribute(id, name, encoded);
    }
    return true;
}

bool DesignModel::setBareAttribute(NodeId id, std::string_view name) {
    if (!isElement(id) || id == m_tree->root())
        return false;
    // A boolean attribute already present stays true without rewriting its text; any other attribute
    // with a value loses it (the Advanced tab's emptied value).
    if (const auto text = attributeText(id, name);
        text && (text->empty() || ClassifyAttribute(tagName(id), name) == AttributeKind::Boolean))
        return true;
    // nullopt in place of a text asks the mapping for an attribute without a value.
    if (ElementMapping* mapping = m_mappings.empty() ? nullptr : mappingOf(id))
        return mapping->setAttribute(*m_tree, id, name, std::nullopt);
    return m_tree->setBareAttribute(id, name);
}

// True means the attribute is not there any more, also when it never was; removed, when given,
// tells whether this call took it away. It is cleared first, so the early returns leave it false.
bool DesignModel::removeAttribute(NodeId id, std::string_view name, bool* removed) {
    if (removed)
        *removed = false;
    if (!isElement(id) || id == m_tree->root())
        return false;
    if (!attributeText(id, name))
        return true;
    ElementMapping* mapping = m_mappings.empty() ? nullptr : mappingOf(id);
    if (!(mapping ? mapping->removeAttribute(*m_tree, id, name) : m_tree->removeAttribute(id, name)))
        return false;
    if (removed)
        *removed = true;
    return true;
}

// Renders the content of within, not within itself. Block breaks and collapsible blanks are only
// noted and then written before the next visible character, so a run of them shrinks to one and
// none is left at the end: a P with "a " and a P with " b" give "a", CR LF, "b". With spans given,
// each element met also gets the start and end offsets of its text.
std::string DesignModel::render(NodeId within, RenderedText* spans) const {
    const tree::PageTree& t = *m_tree;
    std::string out;
    bool pendingBreak = false;
    bool pendingSpace = false;
    int keepBlanks = 0;
    // Elements entered whose first character has not come yet; that character settles the start of
    // all of them at once.
    std::vector<NodeId> pendingStarts;

    auto emitText = [&](std::string_view text) {
        for (char c : text) {
            bool blank = tp::ascii::IsHtmlSpace(c);
            if (blank && !keepBlanks) {
                pendingSpace = true;
                continue;
            }
            // A break wins over a blank, and no blank is written right after a line end. At the
            // very start neither is written.
            if (pendingBreak && !out.empty())
                out += "\r\n";
            else if (pendingSpace && !out.empty() && out.back() != '\n')
                out += ' ';
            pendingBreak = pendingSpace = false;
            // Runs after the break or blank is written, so a span starts at its own text: for two
            // P elements with "a" and "b" the second span is 3 to 4, past the CR LF.
            if (spans) {
                for (NodeId p : pendingStarts)
                    spans->spans[p].first = out.size();
                pendingStarts.clear();
            }
            out += (c == '\n' && keepBlanks) ? std::string_view("\r\n") : std::string_view(&c, 1);
        }
    };
    auto enter = [&](NodeId id) {
        std::string_view name = t.tagName(id);
        if (IsBlock(name))
            pendingBreak = true;
        // BR is written at once, so several in a row each give a line end. A break still owed from
        // a block before it is written as well, and nothing is owed afterwards.
        if (namesEqual(name, "br")) {
            if (pendingBreak && !out.empty())
                out += "\r\n";
            out += "\r\n";
            pendingBreak = pendingSpace = false;
        }
        // A count, not a flag, because such elements can be nested. leave tests the same name, so
        // it takes off just what was added here.
        if (KeepsBlanks(name))
            ++keepBlanks;
        if (spans) {
            spans->spans[id] = {out.size(), out.size()};
            pendingStarts.push_back(id);
        }
    };
    auto leave = [&](NodeId id) {
        std::string_view name = t.tagName(id);
        if (IsBlock(name))
            pendingBreak = true;
        if (KeepsBlanks(name))
            --keepBlanks;
        if (spans) {
            auto& span = spans->spans[id];
            // No text came between enter and leave: the span is empty and lies at the current end.
            // The id must come off the list, or later text would move its start.
            if (std::find(pendingStarts.begin(), pendingStarts.end(), id) != pendingStarts.end()) {
                std::erase(pendingStarts, id);
                span.first = out.size();
            }
            span.second = out.size();
        }
    };

    // Iterative walk with enter and leave events; hidden content is skipped whole.
    NodeId id = t.firstChild(within);
    while (id != kNoNode) {
        NodeKind kind = t.kind(id);
        bool descend = false;
        if (kind == NodeKind::Text) {
            NodeId parent = t.parent(id);
            bool raw = parent != kNoNode && t.kind(parent) == NodeKind::Element &&
                       InList(t.tagName(parent), {"textarea", "xmp", "plaintext"});
            std::string_view source = t.startTagText(id);
            emitText(raw ? std::string(source) : DecodeCharacterReferences(source));
        } else if (kind == NodeKind::Element || (!m_mappings.empty() && mappingOf(id))) {
            // An element whose content is not walked, being hidden, childless or mapped, is still
            // entered and left at once, so it has a span and keepBlanks stays balanced.
            enter(id);
            if (kind == NodeKind::Element && !IsHiddenContent(t.tagName(id)) && t.firstChild(id) != kNoNode &&
                (m_mappings.empty() || !mappingOf(id)))
                descend = true;
            else
                leave(id);
        }
        if (descend) {
            id = t.firstChild(id);
            continue;
        }
        // Climbs to the nearest ancestor with a next sibling and leaves each element whose last
        // child is done. Reaching within ends the walk; it is not left, as it was never entered.
        while (id != kNoNode && id != within && t.nextSibling(id) == kNoNode) {
            id = t.parent(id);
            if (id != kNoNode && id != within)
                leave(id);
        }
        if (id == kNoNode || id == within)
            break;
        id = t.nextSibling(id);
    }
    return out;
}

std::string DesignModel::innerText(NodeId id) const {
    return render(id, nullptr);
}

// Rendered again only when the revision has changed. The reference points into the cache, so a
// call after a change of the page replaces the text an earlier call returned.
const RenderedText& DesignModel::documentText() const {
    if (!m_documentText || m_documentTextRevision != revision()) {
        RenderedText text;
        text.text = render(body(), &text);
        m_documentText = std::move(text);
        m_documentTextRevision = revision();
    }
    return *m_documentText;
}

// CR LF counts as one line end: the CR is passed over and the LF writes the BR, while a lone CR
// writes one too. The BR follows the letter case of the element's own tag, and other characters
// are encoded, so the text cannot add markup.
bool DesignModel::setInnerText(NodeId id, std::string_view text) {
    std::string markup;
    bool lower = writtenInLowerCase(id);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        if (c == '\n' || c == '\r')
            markup += lower ? "<br>" : "<BR>";
        else
            markup += EncodeText(std::string_view(&c, 1));
    }
    return setInnerHTML(id, markup);
}

// For the root, inner and outer source are the same: the whole page.
std::string DesignModel::innerHTML(NodeId id) const {
    if (id == m_tree->root())
        return m_tree->save();
    return m_tree->innerSource(id);
}

bool DesignModel::setInnerHTML(NodeId id, std::string_view markup) {
    if (!isElement(id))
        return false;
    // Equal content is left alone and reports success, so the revision does not move and cached
    // results stay in use.
    if (innerHTML(id) == markup)
        return true;
    if (!m_tree->replaceContent(id, markup))
        return false;
    touched();
    return true;
}

std::string DesignModel::outerHTML(NodeId id) const {
    if (id == m_tree->root())
        return m_tree->save();
    return m_tree->outerSource(id);
}

bool DesignModel::setOuterHTML(NodeId id, std::string_view markup) {
    if (!isElement(id) || id == m_tree->root())
        return false;
    // The new markup goes in first because the old element marks its place, and a refused insert
    // leaves that element where it is. Empty markup only removes.
    if (!markup.empty() && m_tree->insertMarkup(id, InsertWhere::AfterEnd, markup) == kNoNode)
        return false;
    if (!m_tree->removeNode(id))
        return false;
    // Selections are stored by node id and would otherwise outlast the node.
    m_optionSelection.erase(id);
    touched();
    return true;
}

NodeId DesignModel::insertAdjacentHTML(NodeId id, InsertWhere where, std::string_view markup) {
    if (!isElement(id) || markup.empty())
        return kNoNode;
    // Nothing can stand before or after the root, only inside it.
    if (id == m_tree->root() && (where == InsertWhere::BeforeBegin || where == InsertWhere::AfterEnd))
        return kNoNode;
    NodeId first = m_tree->insertMarkup(id, where, markup);
    if (first != kNoNode)
        touched();
    return first;
}

std::string DesignModel::cssText(NodeId id) const {
    std::optional<std::string> style = attributeText(id, "style");
    return style ? NormaliseCssText(*style) : std::string();
}

bool DesignModel::setCssText(NodeId id, std::string_view text) {
    std::string normalised = NormaliseCssText(text);
    std::optional<std::string> current = attributeText(id, "style");
    // A text without a single valid declaration, such as "color" alone, is empty once normalised
    // and so removes the attribute.
    if (normalised.empty())
        return removeAttribute(id, "style");
    if (current && NormaliseCssText(*current) == normalised)
        return true; // the same declarations: keep the text as written
    return setAttributeText(id, "style", normalised);
}

void DesignModel::forEachStyleSheet(
    const std::function<void(NodeId owner, std::string href, std::string text)>& visit) const {
    std::unordered_map<std::string, std::string> linked; // file -> its text ("" when it cannot be read)
    // The tree lists its STYLE and LINK elements in document order: no walk over the page.
    for (const NodeId id : m_tree->styleAndLinkElements()) {
        const std::string_view name = m_tree->tagName(id);
        if (namesEqual(name, "style")) {
            visit(id, std::string(), m_tree->innerSource(id));
            continue;
        }
        if (!namesEqual(name, "link"))
            continue;
        // Trimmed, rel must be "stylesheet" and nothing more; a list such as "alternate
        // stylesheet" is passed over.
        std::optional<std::string> rel = m_tree->decodedAttributeValue(id, "rel");
        std::optional<std::string> href = m_tree->decodedAttributeValue(id, "href");
        if (!rel || !href || !namesEqual(tp::ascii::TrimHtmlSpace(*rel), "stylesheet"))
            continue;
        // Stays empty for a sheet at another address or one that cannot be read; its LINK is
        // visited all the same.
        std::string text;
        if (std::optional<std::filesystem::path> file = LocalFile(m_pageFolder, *href)) {
            // A sheet linked again is read once (a page made of several pages links the same ones).
            auto [known, isNew] = linked.try_emplace(file->string());
            if (isNew)
                known->second = ReadFile(*file).value_or(std::string());
            text = known->second;
        }
        // href is moved only here, after LocalFile has read it.
        visit(id, std::move(*href), std::move(text));
    }
}

std::vector<StyleSheetInfo> DesignModel::styleSheets() const {
    std::vector<StyleSheetInfo> sheets;
    forEachStyleSheet([&](NodeId owner, std::string href, std::string text) {
        StyleSheetInfo sheet;
        sheet.owner = owner;
        sheet.href = std::move(href);
        sheet.text = std::move(text);
        // Parsed from the member because text has already been moved from.
        sheet.rules = ParseCssRules(sheet.text);
        sheets.push_back(std::move(sheet));
    });
    return sheets;
}

std::vector<StyleClass> DesignModel::styleClassDeclarations() const {
    // Each entry keeps its last rule's block as written.
    StyleClassList list;
    // Sheets come in document order, so the last rule is the last one in the page. ForEachCssRule
    // leaves the blocks as they are, and styleClasses then normalises only the entries that
    // remain.
    forEachStyleSheet([&](NodeId, std::string, std::string text) {
        ForEachCssRule(text, [&](std::string_view selector, std::string_view declarations) {
            list.Add(selector, declarations);
        });
    });
    return std::move(list.Entries());
}

std::vector<StyleClass> DesignModel::styleClasses() const {
    std::vector<StyleClass> classes = styleClassDeclarations();
    for (StyleClass& entry : classes)
        entry.cssText = NormalisedStyleClassText(entry.cssText);
    return classes;
}

std::string DesignModel::title() const {
    NodeId title = findFirst("title");
    if (title == kNoNode)
        return {};
    // References are decoded first, so a blank written as a reference is collapsed like the
    // others.
    return CollapseBlanks(DecodeCharacterReferences(m_tree->innerSource(title)));
}

bool DesignModel::setTitle(std::string_view text) {
    NodeId title = findFirst("title");
    if (title != kNoNode) {
        // title() gives collapsed blanks, so a text that matches it leaves the title's written
        // spacing alone.
        if (this->title() == text)
            return true;
        return setInnerHTML(title, EncodeText(text));
    }
    NodeId head = headElement();
    NodeId html = findFirst("html");
    // The letter case follows HEAD, or HTML when there is no HEAD; with neither, the tags are in
    // capitals.
    bool lower = head != kNoNode ? writtenInLowerCase(head) : html != kNoNode && writtenInLowerCase(html);
    std::string element =
        (lower ? "<title>" : "<TITLE>") + EncodeText(text) + (lower ? "</title>" : "</TITLE>");
    NodeId inserted = kNoNode;
    // The title goes last into HEAD, or into a new HEAD at the start of HTML, or to the very start
    // of a page that has neither.
    if (head != kNoNode)
        inserted = m_tree->insertMarkup(head, InsertWhere::BeforeEnd, element);
    else if (html != kNoNode)
        inserted =
            m_tree->insertMarkup(html, InsertWhere::AfterBegin,
                                 (lower ? "<head>" : "<HEAD>") + element + (lower ? "</head>" : "</HEAD>"));
    else
        inserted = m_tree->insertMarkup(m_tree->root(), InsertWhere::AfterBegin, element);
    if (inserted == kNoNode)
        return false;
    touched();
    return true;
}

std::string DesignModel::charset() const {
    // The first META that names a charset decides, by its charset attribute or within a
    // content-type value. A content-type META without one is passed over, and a page that names
    // none gives an empty text.
    for (NodeId meta : descendants(m_tree->root(), "meta")) {
        if (std::optional<std::string> charset = m_tree->decodedAttributeValue(meta, "charset"))
            return std::string(tp::ascii::TrimHtmlSpace(*charset));
        std::optional<std::string> equiv = m_tree->decodedAttributeValue(meta, "http-equiv");
        std::optional<std::string> content = m_tree->decodedAttributeValue(meta, "content");
        if (!equiv || !content || !namesEqual(tp::ascii::TrimHtmlSpace(*equiv), "content-type"))
            continue;
        if (auto at = FindCharset(*content))
            return content->substr(at->first, at->second - at->first);
    }
    return {};
}

// Changes the first META that has a charset attribute or is a content-type one. Only when there is
// none is a new META added, and that needs a HEAD: without it the call is refused.
bool DesignModel::setCharset(std::string_view charset) {
    for (NodeId meta : descendants(m_tree->root(), "meta")) {
        if (m_tree->hasAttribute(meta, "charset"))
            return setAttributeText(meta, "charset", charset);
        std::optional<std::string> equiv = m_tree->decodedAttributeValue(meta, "http-equiv");
        std::optional<std::string> content = m_tree->decodedAttributeValue(meta, "content");
        if (!equiv || !content || !namesEqual(tp::ascii::TrimHtmlSpace(*equiv), "content-type"))
            continue;
        std::string updated = *content;
        // Only the characters of the old charset are replaced and the rest of the value stays. A
        // value without one gets it appended: "text/html" becomes "text/html; charset=utf-8".
        if (auto at = FindCharset(updated))
            updated.replace(at->first, at->second - at->first, charset);
        else
            updated = std::string(tp::ascii::TrimHtmlSpace(updated)) + "; charset=" + std::string(charset);
        return setAttributeText(meta, "content", updated);
    }
    NodeId head = headElement();
    if (head == kNoNode)
        return false;
    bool lower = writtenInLowerCase(head);
    std::string meta =
        std::string(lower ? "<meta http-equiv=\"Content-Type\" content=\"text/html; charset="
                          : "<META http-equiv=\"Content-Type\" content=\"text/html; charset=") +
        EncodeAttributeValue(charset) + "\">";
    // Placed first in HEAD because browsers look for the charset near the start of the page.
    if (m_tree->insertMarkup(head, InsertWhere::AfterBegin, meta) == kNoNode)
        return false;
    touched();
    return true;
}

ImageSize DesignModel::renderedImageSize(NodeId image) const {
    auto number = [&](std::string_view name) -> std::optional<std::int32_t> {
        std::optional<std::string> text = attributeText(image, name);
        return text ? ParseInt(*text) : std::nullopt;
    };
    std::optional<std::int32_t> width = number("width");
    std::optional<std::int32_t> height = number("height");
    // With both sides written the file is not opened. A side such as "50%" does not parse as a
    // number and counts as not given.
    if (width && height)
        return ImageSize{*width, *height};
    std::optional<ImageSize> file;
    if (std::optional<std::string> src = attributeText(image, "src"))
        if (std::optional<std::filesystem::path> path = LocalFile(m_pageFolder, *src))
            file = ReadImageFileSize(*path);
    // Without a size from the file, a side that is not given is 0.
    if (!file)
        return ImageSize{width.value_or(0), height.value_or(0)};
    // One side given: the other keeps the image's proportions, as a browser scales it.
    if (width)
        return ImageSize{*width, int(std::int64_t(*width) * file->height / file->width)};
    // The product is formed in 64 bits because two 32-bit sides could overflow. For a file of 400
    // by 300 and a height of 150 the width is 150 * 400 / 300 = 200; fractions are cut off.
    if (height)
        return ImageSize{int(std::int64_t(*height) * file->width / file->height), *height};
    return *file;
}

// Searches all levels, not just the children, so options inside an OPTGROUP are found too.
std::vector<NodeId> DesignModel::options(NodeId select) const {
    return descendants(select, "option");
}

std::string DesignModel::optionText(NodeId option) const {
    // Text of all nodes below the option is joined before blanks are collapsed, so a run of blanks
    // that spans two nodes still gives one.
    std::string text;
    for (NodeId id = m_tree->nextInOrder(option, option); id != kNoNode; id = m_tree->nextInOrder(id, option))
        if (m_tree->kind(id) == NodeKind::Text)
            text += DecodeCharacterReferences(m_tree->startTagText(id));
    return CollapseBlanks(text);
}

// A choice recorded by setOptionSelected overrides the selected attribute of the markup, which
// counts only while none is recorded.
bool DesignModel::optionSelected(NodeId option) const {
    auto it = m_optionSelection.find(option);
    if (it != m_optionSelection.end())
        return it->second;
    return m_tree->hasAttribute(option, "selected");
}

// Kept in memory by node id: the page source does not change, and other options of the same SELECT
// keep their state.
void DesignModel::setOptionSelected(NodeId option, bool selected) {
    m_optionSelection[option] = selected;
}

NodeId DesignModel::insertIntoSelect(NodeId select, std::size_t before, std::string_view markup) {
    // An index past the last option appends to the SELECT. Otherwise the markup goes right before
    // that option, and so inside an OPTGROUP when the option lies in one.
    std::vector<NodeId> current = options(select);
    NodeId inserted = before < current.size()
                          ? m_tree->insertMarkup(current[before], InsertWhere::BeforeBegin, markup)
                          : m_tree->insertMarkup(select, InsertWhere::BeforeEnd, markup);
    if (inserted != kNoNode)
        touched();
    return inserted;
}

} // namespace tp::design
