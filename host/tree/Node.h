#pragma once

// The plain records of the page tree: spans into the page text, nodes and
// attributes. Nodes and attributes live in flat vectors of their tree and refer
// to each other by index, so a tree of any depth is walked without recursion.

#include <cstdint>
#include <string_view>

namespace tp::tree {

// A node's handle. Ids are indexes into the tree's node vector; they are never
// reused: a removed node keeps its id (and its data) but is detached.
using NodeId = std::uint32_t;
inline constexpr NodeId kNoNode = 0xFFFFFFFFu;
inline constexpr std::uint32_t kNoOffset = 0xFFFFFFFFu;

enum class NodeKind : std::uint8_t {
    Document,              // the root; its children are the page's top-level nodes
    Element,               // <name ...> with content and an end tag (written or implied)
    Text,                  // character data, also the content of SCRIPT, STYLE, TEXTAREA, TITLE
    Comment,               // <!-- ... --> and other <! ... > markup
    Doctype,               // <!DOCTYPE ...>
    ProcessingInstruction, // <? ... >
    JspDirective,          // <%@ name attr="v" %>: tag name "%@", the directive name its first attribute
    JspScriptlet,          // <% ... %>
    JspExpression,         // <%= ... %>
    JspDeclaration,        // <%! ... %>
    JspComment,            // <%-- ... --%>
    EndTag,                // a stray end tag that closes nothing, kept as written
};

// A byte range [begin, end) of the tree's address space: offsets below the
// size of the parsed page are in the page text, higher ones are text that edits
// added. A span never crosses from one to the other.
struct Span {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;

    [[nodiscard]] std::uint32_t size() const { return end - begin; }
    [[nodiscard]] bool empty() const { return begin == end; }
};

// One attribute of a start tag, as written.
struct Attribute {
    enum Flags : std::uint8_t {
        HasValue = 1, // written with "=" and a value (possibly empty)
        Jsp = 2,      // a JSP block written inside the tag (<input <%= x %>>); not a named attribute
        Unclosed = 4, // a quoted value that the text ends inside: there is no closing quote
    };
    Span name;                    // the name as written (a JSP block: the whole block)
    Span value;                   // the value as written, without its quotes
    std::uint32_t wholeBegin = 0; // where the blanks before it begin
    char quote = 0;               // '"', '\'' or 0 when unquoted or without value
    std::uint8_t flags = 0;

    // The blanks before it, the name, "=", the quoted value: it ends with its
    // value (and the closing quote) or, without value, with its name.
    [[nodiscard]] Span whole() const {
        if ((flags & HasValue) == 0) {
            return {wholeBegin, name.end};
        }
        return {wholeBegin, value.end + (quote != 0 && (flags & Unclosed) == 0 ? 1u : 0u)};
    }
};

// One node. Element start tag = startTag; its content lies between startTag and
// endTag; endTag is empty when the end tag is implied or the element is void or
// self-closing. Other kinds keep their whole text in startTag. Names are kept
// by size alone: a tag name starts right after "<" ("</" for a stray end tag)
// and a written end tag's name, which has the size of the start tag's, right
// after "</" (see nameOf and endNameOf); what the start tag holds after its
// last attribute is PageTree::tailOf.
struct Node {
    NodeKind kind = NodeKind::Text;
    std::uint8_t flags = 0; // PageTree's private state bits
    NodeId parent = kNoNode;
    NodeId firstChild = kNoNode;
    NodeId lastChild = kNoNode;
    NodeId previousSibling = kNoNode;
    NodeId nextSibling = kNoNode;
    Span startTag;
    Span endTag;
    std::uint32_t nameSize = 0; // tag name in the start tag (elements, directives, stray end tags)
    std::uint32_t firstAttribute = 0;
    std::uint32_t attributeCount = 0;
};

// The tag name in the start tag: after "<", or "</" for a stray end tag ("%@"
// of a directive starts after "<").
[[nodiscard]] inline Span nameOf(const Node& node) {
    const std::uint32_t at = node.startTag.begin + (node.kind == NodeKind::EndTag ? 2u : 1u);
    return {at, at + node.nameSize};
}

// The tag name in a written end tag, after "</"; empty when there is none.
// An element's end tag is written exactly when its span is not empty, and its
// name is as long as the start tag's (it closes only an element of that name).
[[nodiscard]] inline Span endNameOf(const Node& node) {
    if (node.kind != NodeKind::Element || node.endTag.empty()) {
        return {node.endTag.begin, node.endTag.begin};
    }
    return {node.endTag.begin + 2, node.endTag.begin + 2 + node.nameSize};
}

// An attribute as callers read it: views into the tree's text, valid until the
// tree is edited.
struct AttributeView {
    std::string_view name;
    std::string_view value; // as written between the quotes
    std::string_view whole; // with its leading blanks
    char quote = 0;
    bool hasValue = false;
    bool isJsp = false;
};

// A 1-based line and column (column counted in bytes).
struct LineColumn {
    std::uint32_t line = 0;
    std::uint32_t column = 0;
};

// How a page's text is read: in a JSP page "<%" opens a JSP block (directive,
// scriptlet, expression, declaration, comment); in an HTML page it is text, as
// a browser reads it.
enum class Markup : std::uint8_t { Jsp, Html };

// Where insertMarkup puts the new nodes relative to the anchor node.
enum class InsertWhere : std::uint8_t { BeforeBegin, AfterBegin, BeforeEnd, AfterEnd };

// ASCII case-insensitive comparison, the rule for tag and attribute names.
[[nodiscard]] bool namesEqual(std::string_view a, std::string_view b);

} // namespace tp::tree
