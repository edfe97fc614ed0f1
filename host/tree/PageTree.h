#pragma once

// A lossless parse tree of an HTML or JSP page. The page text is held once;
// nodes and attributes are spans into it. Edits put their new text into an
// added-text buffer and re-point the touched spans, so saving copies every
// untouched byte verbatim and saving an unedited tree is one copy of the page.
//
// Node ids stay valid for the tree's lifetime: removing a node (or replacing
// the content it belonged to) only detaches it; inserted nodes get new ids.
// Views returned by the read accessors stay valid until the next edit.

#include "host/tree/LargeArrayAllocator.h"
#include "host/tree/Node.h"
#include "host/tree/PageParser.h"
#include "host/tree/SourceText.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tp::tree {

class PageTree {
public:
    using NodeArray = std::vector<Node, LargeArrayAllocator<Node>>;
    using AttributeArray = std::vector<Attribute, LargeArrayAllocator<Attribute>>;

    // Parses text as markup of that kind; markup that edits add later is read
    // the same way. Pages of 2 GiB and more are not supported (spans are 32-bit
    // and edits add text after the page); the constructor throws
    // std::length_error for them.
    explicit PageTree(SourceText text, Markup markup = Markup::Jsp);
    explicit PageTree(std::string text, Markup markup = Markup::Jsp)
        : PageTree(SourceText(std::move(text)), markup) {}
    PageTree(const PageTree&) = delete;
    PageTree& operator=(const PageTree&) = delete;
    PageTree(PageTree&&) noexcept = default;
    PageTree& operator=(PageTree&&) noexcept = default;

    // --- structure -------------------------------------------------------
    [[nodiscard]] NodeId root() const { return 0; }
    [[nodiscard]] std::size_t nodeCount() const { return m_nodes.size(); } // ids are 0 .. nodeCount()-1
    [[nodiscard]] const Node& node(NodeId id) const { return m_nodes[id]; }
    [[nodiscard]] NodeKind kind(NodeId id) const { return m_nodes[id].kind; }
    [[nodiscard]] NodeId parent(NodeId id) const { return m_nodes[id].parent; }
    [[nodiscard]] NodeId firstChild(NodeId id) const { return m_nodes[id].firstChild; }
    [[nodiscard]] NodeId lastChild(NodeId id) const { return m_nodes[id].lastChild; }
    [[nodiscard]] NodeId nextSibling(NodeId id) const { return m_nodes[id].nextSibling; }
    [[nodiscard]] NodeId previousSibling(NodeId id) const { return m_nodes[id].previousSibling; }
    // The next node in document order (pre-order), or kNoNode; with `within`,
    // the walk stays inside that node's subtree.
    [[nodiscard]] NodeId nextInOrder(NodeId id, NodeId within = kNoNode) const;
    // Whether the node is still part of the document (not removed or replaced).
    [[nodiscard]] bool isAttached(NodeId id) const;
    // Whether the node is an element, directive or other tag-like node.
    [[nodiscard]] bool isTag(NodeId id) const;

    // --- texts (source view: exactly as written) ------------------------
    // Tag name as written: "TD", "jsp:include", "c:forEach", "%@"; other kinds
    // give "#text", "!--", "!DOCTYPE", "?", "%", "%=", "%!", "%--"; a stray end
    // tag gives its name; the root gives "".
    [[nodiscard]] std::string_view tagName(NodeId id) const;
    // The start tag as written (for non-elements the node's whole text).
    [[nodiscard]] std::string_view startTagText(NodeId id) const;
    // The end tag as written; empty when implied, void or self-closing.
    [[nodiscard]] std::string_view endTagText(NodeId id) const;
    [[nodiscard]] bool hasEndTag(NodeId id) const { return !m_nodes[id].endTag.empty(); }
    [[nodiscard]] bool isSelfClosing(NodeId id) const; // start tag ends in "/>"
    // Content between the start and end tags, exactly as it will be saved.
    [[nodiscard]] std::string innerSource(NodeId id) const;
    // The node with its tags and content, exactly as it will be saved.
    [[nodiscard]] std::string outerSource(NodeId id) const;
    // Text of any span of this tree.
    [[nodiscard]] std::string_view text(Span span) const;

    // --- attributes --------------------------------------------------------
    // Attributes in source order, including JSP blocks written inside the tag
    // (isJsp). Names compare ignoring case and keep their spelling.
    [[nodiscard]] std::uint32_t attributeCount(NodeId id) const { return m_nodes[id].attributeCount; }
    [[nodiscard]] AttributeView attribute(NodeId id, std::uint32_t index) const;
    // Index of the first named attribute with that name, ignoring case.
    [[nodiscard]] std::optional<std::uint32_t> findAttribute(NodeId id, std::string_view name) const;
    // The named attributes (JSP blocks in the tag left out): how many, and the
    // index among all attributes of the n-th of them.
    [[nodiscard]] std::uint32_t namedAttributeCount(NodeId id) const;
    [[nodiscard]] std::optional<std::uint32_t> namedAttribute(NodeId id, std::uint32_t n) const;
    [[nodiscard]] bool hasAttribute(NodeId id, std::string_view name) const {
        return findAttribute(id, name).has_value();
    }
    // The value as written between its quotes; "" for an attribute without value.
    [[nodiscard]] std::optional<std::string_view> attributeValue(NodeId id, std::string_view name) const;
    // The value decoded as a browser decodes it (character references).
    [[nodiscard]] std::optional<std::string> decodedAttributeValue(NodeId id, std::string_view name) const;

    // --- edits -------------------------------------------------------------
    // Each returns false (and changes nothing) for a node that cannot take the
    // edit: wrong kind, detached, or a name that is not a valid name.
    //
    // Sets the value as source text: an existing attribute keeps its name,
    // position and quote style where the value allows; a new one is written
    // before ">" or "/>" as ` name="value"`, the name lower-cased when the tag
    // name is written in lower case. Setting the value it already has does nothing.
    bool setAttribute(NodeId id, std::string_view name, std::string_view value);
    // Adds (or turns into) an attribute without a value, like `checked`; in a
    // page in XML syntax, where every attribute has a value, as `checked=""`.
    bool setBareAttribute(NodeId id, std::string_view name);
    // Whether the page is in XML syntax (JSP documents, XHTML).
    void setXmlSyntax(bool xml) { m_xmlSyntax = xml; }
    [[nodiscard]] bool xmlSyntax() const { return m_xmlSyntax; }
    // Removes the attribute and the blanks before it.
    bool removeAttribute(NodeId id, std::string_view name);
    // Renames the start tag and the end tag.
    bool renameTag(NodeId id, std::string_view name);
    // Writes an element as <x .../> (selfClose) or as <x ...></x>, keeping the node. An element with
    // content is never made self-closing, and one without a written end tag is left as it is.
    bool setSelfClosing(NodeId id, bool selfClose);
    // Replaces the content of an element with source text, parsed into nodes.
    bool replaceContent(NodeId id, std::string_view source);
    // Parses source and inserts its nodes; returns the first new top-level
    // node, or kNoNode when nothing was inserted.
    NodeId insertMarkup(NodeId anchor, InsertWhere where, std::string_view source);
    // Removes a node with its subtree.
    bool removeNode(NodeId id);

    // --- edit passes ---------------------------------------------------------
    // A mark before a group of edits that must happen all together or not at
    // all. Until the outermost mark is ended, the tree keeps what each edit
    // overwrites, so rollbackTo can put the tree back as it was at the mark:
    // nodes inserted since then are detached, changed nodes get their old
    // state. Node ids stay valid either way.
    struct EditMark {
        std::size_t journalSize = 0;
        std::uint32_t nodeCount = 0;
        bool edited = false;
    };
    [[nodiscard]] EditMark markEdits();
    void rollbackTo(const EditMark& mark);
    // Keeps the edits made since the mark.
    void endMark(const EditMark& mark);
    // Counts the rollbacks: views that cache what they computed from the
    // tree recompute after one.
    [[nodiscard]] std::uint64_t rollbackCount() const { return m_rollbacks; }

    // --- saving ------------------------------------------------------------
    [[nodiscard]] bool isEdited() const { return m_edited; }
    [[nodiscard]] std::string save() const;
    void saveTo(std::string& out) const;                                          // appends
    [[nodiscard]] std::string_view sourceText() const { return m_source.view(); } // as parsed
    [[nodiscard]] Markup markup() const { return m_markup; }
    // Bytes the tree uses: page text, added text, nodes, attributes, line table,
    // the noted STYLE and LINK elements (room reserved for nodes but never
    // written costs address space only).
    [[nodiscard]] std::size_t memoryUsage() const;

    // --- positions in the parsed page -----------------------------------------
    // Offset of the node's start in the parsed page; nullopt for inserted nodes.
    [[nodiscard]] std::optional<std::uint32_t> sourceOffset(NodeId id) const;
    [[nodiscard]] LineColumn lineColumnAt(std::uint32_t offset) const;
    [[nodiscard]] std::optional<LineColumn> lineColumn(NodeId id) const;
    [[nodiscard]] std::optional<std::uint32_t> offsetAt(LineColumn position) const;
    // The innermost element (or other tag) whose source span holds the offset.
    [[nodiscard]] NodeId innermostTagAt(std::uint32_t offset) const;

    // --- queries -------------------------------------------------------------
    // Attached nodes with that tag name (ignoring case) in document order.
    [[nodiscard]] std::vector<NodeId> findAll(std::string_view tagName) const;
    // The first HTML element, or kNoNode.
    [[nodiscard]] NodeId htmlElement() const;
    // The attached STYLE and LINK elements (any case), in document order. The
    // parser notes them as it creates them, for the page and for the markup
    // edits insert, and renaming notes an element renamed to either: listing
    // them costs their number, not a walk over the page.
    [[nodiscard]] std::vector<NodeId> styleAndLinkElements() const;

private:
    friend class PageParser;
    PageTree() = default;

    // One attribute of a start tag being rewritten: either an existing one
    // copied as written, or new text (lead = blanks, name and "=").
    struct AttributeEdit {
        bool verbatim = true;
        std::uint32_t index = 0; // into m_attributes, when verbatim
        std::string lead;
        std::size_t nameOffset = 0;
        std::size_t nameSize = 0;
        bool hasValue = false;
        char quote = 0;
        std::string value;
    };

    // The node, for writing: its old state is kept while a mark is open.
    Node& writable(NodeId id);
    void detachSubtree(NodeId id);
    void markEdited(NodeId id);
    [[nodiscard]] bool canEditTag(NodeId id) const;
    [[nodiscard]] std::vector<AttributeEdit> currentAttributes(NodeId id) const;
    // tail: what ends the start tag instead of the current one ("/>" or ">" and the blanks before).
    // A start tag as it would be written: its text, where its name lies in it
    // and its attributes with spans relative to the text.
    struct ComposedTag {
        std::string text;
        std::size_t nameAt = 0;
        std::size_t nameEnd = 0;
        std::vector<Attribute> attributes;
    };
    [[nodiscard]] ComposedTag composeStartTag(NodeId id, const std::vector<AttributeEdit>& attributes,
                                              std::string_view name,
                                              std::optional<std::string_view> tail = std::nullopt) const;
    void commitStartTag(NodeId id, const ComposedTag& tag);
    void writeStartTag(NodeId id, const std::vector<AttributeEdit>& attributes, std::string_view name,
                       std::optional<std::string_view> tail = std::nullopt) {
        commitStartTag(id, composeStartTag(id, attributes, name, tail));
    }
    // Whether the composed tag, parsed afresh, gives the node's kind and name and
    // exactly the composed attributes (no name or value joined what follows it).
    [[nodiscard]] bool parsesAsComposed(NodeId id, const ComposedTag& tag) const;
    bool setAttributeImpl(NodeId id, std::string_view name, std::optional<std::string_view> value);
    // Whether a start tag written with these attributes parses back to them.
    [[nodiscard]] bool readsBack(const std::vector<AttributeEdit>& attributes) const;
    NodeId parseFragment(std::string_view source, bool rawText);
    void unlink(NodeId id);
    void linkBefore(NodeId parent, NodeId before, NodeId child);
    void serialize(NodeId top, bool inner, std::string& out) const;
    void buildLineStarts() const;
    [[nodiscard]] ParseMode parseMode(bool rawText) const;
    // The end of a start tag after its last attribute: blanks, "/", ">" or "%>".
    [[nodiscard]] Span tailOf(const Node& n) const;
    // Whether attached node a comes before attached node b in document order.
    [[nodiscard]] bool precedes(NodeId a, NodeId b) const;

    SourceText m_source;
    std::uint32_t m_sourceSize = 0;
    std::string m_added; // text written by edits; offsets continue after the page text
    NodeArray m_nodes;
    AttributeArray m_attributes;
    mutable std::vector<std::uint32_t> m_lineStarts;         // built on first use
    std::unordered_map<NodeId, std::uint32_t> m_movedStarts; // parsed start offsets of rewritten start tags
    // Every node that was a STYLE or LINK element when it was parsed or renamed,
    // detached, renamed since or noted twice as it may be: the candidates of
    // styleAndLinkElements.
    std::vector<NodeId> m_styleAndLinks;
    // The nodes of the page's own parse: their order of ids is document order
    // for good, as edits never move them (they only detach them and insert new
    // nodes).
    std::uint32_t m_parsedNodes = 0;

    // An index of the attributes of one tag with many of them, so that reading
    // each of them by name or position is not a scan of all. Attribute records
    // are never changed once written (an edit writes the tag's new ones after
    // them), so the first record and the count name its content for good.
    struct AttributeIndex {
        std::uint32_t first = 0xFFFFFFFFu;
        std::uint32_t count = 0;
        std::vector<std::uint32_t> named;                      // positions of the named attributes
        std::unordered_map<std::string, std::uint32_t> byName; // lower-cased name -> first position
    };
    [[nodiscard]] const AttributeIndex* attributeIndex(NodeId id) const;
    mutable AttributeIndex m_attributeIndex;
    bool m_edited = false;
    bool m_xmlSyntax = false;
    Markup m_markup = Markup::Jsp;
    std::vector<std::pair<NodeId, Node>> m_journal; // old node states, while marks are open
    std::uint32_t m_openMarks = 0;
    std::uint64_t m_rollbacks = 0;
};

} // namespace tp::tree
