/*
 * Keeps a parsed page as flat arrays of nodes and attributes whose 32-bit spans point into text,
 * edits it, and writes it back with untouched stretches copied byte for byte. Offsets below
 * m_sourceSize lie in the parsed source, later ones in m_added, where edits append rewritten tags
 * and new fragments. An edit goes through writable(), which journals the old node while a mark is
 * open, and marks the path up to the root dirty so that serialize() knows where to descend. Text
 * and attribute records are appended and not overwritten, so rollbackTo() has just node states to
 * restore.
 */
#include "host/tree/PageTree.h"

#include "host/tree/EntityDecoder.h"
#include "host/tree/PageParser.h"
#include "platform/text/Ascii.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace tp::tree {

// The record sizes the tree's memory figures rest on (every field is 32 bits
// or less, so no padding but the tail): a node or attribute that grows costs
// every page, so it fails the build instead.
static_assert(sizeof(Node) == 52);
static_assert(sizeof(Attribute) == 24);

namespace {

// The bits are stored in Node::flags, so a node state restored from the journal brings its old
// flags back with it.
enum NodeFlags : std::uint8_t {
    // When a node has this bit, its ancestors have it too: markEdited() relies on that to stop
    // early, and serialize() copies a node without the bit as one span, edits below it included or
    // not. Setting it on a node without its ancestors would lose the edit on saving.
    kDirty = 1,      // the node or something below it was edited: save it piece by piece
    // Set on each node of a removed subtree, on the holder of a parsed fragment, and on nodes made
    // after a mark that is rolled back.
    kDetached = 2,   // removed from the document
    kInserted = 4,   // made by an edit: it has no place in the parsed page
    // Set together with the entry in m_movedStarts, which sourceOffset() reads with at(): the bit
    // without the entry would throw.
    kStartMoved = 8, // its start tag was rewritten: where it stood is in m_movedStarts
};

constexpr auto isSpace = tp::ascii::IsHtmlSpace;

// Needs at least one lower-case letter and no upper-case one: "h1" passes, "H1" and "1" do not.
// setAttributeImpl() uses it to see which letter case the page's own markup follows.
bool isLowerCaseName(std::string_view name) {
    bool anyLower = false;
    for (const char c : name) {
        if (c >= 'A' && c <= 'Z') {
            return false;
        }
        anyLower = anyLower || (c >= 'a' && c <= 'z');
    }
    return anyLower;
}

std::string lowerCased(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            // Setting bit 0x20 turns an ASCII capital into its small letter, 'A' (0x41) into 'a'
            // (0x61). Bytes outside A to Z, such as those of UTF-8 sequences, stay as they are, so
            // the length never changes.
            c = static_cast<char>(c | 0x20);
        }
    }
    return out;
}

// A name the parser reads back as one attribute name.
bool isValidAttributeName(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (isSpace(c) || c == '"' || c == '\'' || c == '>' || c == '/' || c == '=' || c == '<' ||
            c == '\0') {
            return false;
        }
        // A "%>" in a name would end a JSP directive in the middle of its own tag. A lone '%' is
        // accepted.
        if (c == '%' && i + 1 < name.size() && name[i + 1] == '>') {
            return false;
        }
    }
    return true;
}

// A name the parser reads back as the same start tag.
bool isValidTagName(std::string_view name) {
    // The first byte must be an ASCII letter; the 0x20 bit folds its case so that one range test
    // covers both. Later bytes are merely kept from ending the name or the tag, so "jsp:include"
    // and "my-tag" pass.
    if (name.empty() || !((name[0] | 0x20) >= 'a' && (name[0] | 0x20) <= 'z')) {
        return false;
    }
    for (const char c : name) {
        if (isSpace(c) || c == '>' || c == '/' || c == '<' || c == '\0') {
            return false;
        }
    }
    return true;
}

// The end of the JSP block starting at value[pos] ("<%"), as the parser finds
// it; npos when the block is not closed inside the value.
std::size_t jspEndIn(std::string_view value, std::size_t pos) {
    // A JSP comment ends at "--%>" searched for after its four opening bytes, so "<%--%>" counts
    // as unclosed and a plain "%>" inside a comment does not end it. Any other block ends at the
    // first "%>": for "<%=x%>" at position 0 the search finds 4 and the result is 6, one past the
    // block.
    if (pos + 3 < value.size() && value[pos + 2] == '-' && value[pos + 3] == '-') {
        const std::size_t e = value.find("--%>", pos + 4);
        return e == std::string_view::npos ? e : e + 4;
    }
    const std::size_t e = value.find("%>", pos + 2);
    return e == std::string_view::npos ? e : e + 2;
}

// Visits the bytes of value that lie outside closed JSP blocks; an unclosed
// "<%" is reported to onOpen (the parser would read on past the value). In a
// page that is not JSP every byte is visited.
template <typename OnByte, typename OnOpen>
void scanOutsideJsp(std::string_view value, Markup markup, OnByte onByte, OnOpen onOpen) {
    std::size_t i = 0;
    while (i < value.size()) {
        if (markup == Markup::Jsp && value[i] == '<' && i + 1 < value.size() && value[i + 1] == '%') {
            const std::size_t e = jspEndIn(value, i);
            if (e != std::string_view::npos) {
                // A closed block is jumped over whole: quotes and blanks inside it belong to the
                // JSP code and must not affect how the value around it is quoted.
                i = e;
                continue;
            }
            onOpen(i);
            // Steps over the '<' alone, so the rest of the value is still scanned. After an
            // unclosed "<%--" a later "<%=b%>" is still found and skipped as a closed block.
            ++i;
            continue;
        }
        onByte(i, value[i]);
        ++i;
    }
}

// A value ready to be placed in a tag: quote is the character to put on both sides, or 0 for none,
// and text has whatever replacements that choice needs.
struct WrittenValue {
    char quote = '"';
    std::string text;
};

// Chooses how a value is written so that it can never end its attribute early:
// keep the quote style where the value allows, switch where only the other
// quote allows, else write the quote as a character reference. An unclosed
// "<%" is written with "&lt;" so that it does not swallow the rest of the page.
WrittenValue writeValue(std::string_view value, char currentQuote, bool keepUnquoted, Markup markup) {
    bool hasDouble = false;
    bool hasSingle = false;
    // An empty value cannot go unquoted: after "x=" the parser would take what follows as the
    // value.
    bool needsQuotes = value.empty();
    bool hasOpenJsp = false;
    scanOutsideJsp(
        value, markup,
        [&](std::size_t, char c) {
            hasDouble = hasDouble || c == '"';
            hasSingle = hasSingle || c == '\'';
            needsQuotes = needsQuotes || isSpace(c) || c == '"' || c == '\'' || c == '=' || c == '<' ||
                          c == '>' || c == '`';
        },
        [&](std::size_t) { hasOpenJsp = true; });
    // The scan skips closed JSP blocks, so a value made of nothing but "<%=x%>" shows no byte that
    // needs quotes. The search for "<%" catches that case and forces them.
    needsQuotes = needsQuotes || hasOpenJsp || value.find("<%") != std::string_view::npos;
    WrittenValue out;
    if (keepUnquoted && !needsQuotes) {
        out.quote = 0;
        out.text = std::string(value);
        return out;
    }
    char q = currentQuote == '\'' ? '\'' : '"';
    const bool hasCurrent = q == '"' ? hasDouble : hasSingle;
    const bool hasOther = q == '"' ? hasSingle : hasDouble;
    // Switches quotes just where that avoids replacements. With '"' current, the value say "hi" is
    // written in single quotes unchanged; if it also held a single quote, '"' would stay and each
    // double quote outside JSP blocks would become "&quot;".
    if (hasCurrent && !hasOther) {
        q = q == '"' ? '\'' : '"';
    }
    out.quote = q;
    // The text can be copied as it is when the chosen quote does not occur outside closed JSP
    // blocks and no "<%" is left open. Nothing else is escaped: '&' passes through, as the value
    // is taken to be source text and not decoded text.
    if (!(q == '"' ? hasDouble : hasSingle) && !hasOpenJsp) {
        out.text = std::string(value);
        return out;
    }
    std::vector<std::pair<std::size_t, const char*>> replacements;
    scanOutsideJsp(
        value, markup,
        [&](std::size_t i, char c) {
            if (c == q) {
                replacements.emplace_back(i, q == '"' ? "&quot;" : "&#39;");
            }
        },
        [&](std::size_t i) { replacements.emplace_back(i, "&lt;"); });
    std::sort(replacements.begin(), replacements.end());
    std::size_t from = 0;
    for (const auto& [at, with] : replacements) {
        out.text.append(value.substr(from, at - from));
        out.text.append(with);
        // Each replacement stands for exactly one byte, the quote or the '<' of an open "<%". So
        // "a<%b" in a JSP page becomes "a&lt;%b", with the '%' copied along with the rest.
        from = at + 1;
    }
    out.text.append(value.substr(from));
    return out;
}

} // namespace

PageTree::PageTree(SourceText text, Markup markup) : m_source(std::move(text)), m_markup(markup) {
    // The source may take up less than half of the 32-bit offset range; the rest is for m_added,
    // which shares the same address space behind it.
    if (m_source.size() >= std::numeric_limits<std::uint32_t>::max() / 2) {
        throw std::length_error("page too large for the page tree");
    }
    m_sourceSize = static_cast<std::uint32_t>(m_source.size());
    // Real pages average about one node per 46 bytes and one attribute per 83,
    // dense markup one node per 10 bytes and one attribute per 20. Reserving
    // for dense pages avoids regrowth (copying large node arrays costs more
    // than parsing them); what a page leaves unwritten is never touched, so it
    // takes no memory, and giving it back would be one more copy.
    m_nodes.reserve(m_source.size() / 8 + 4);
    m_attributes.reserve(m_source.size() / 16 + 4);
    // The document is node 0 and has to be the first one made. Its two tag spans are empty, at the
    // start and the end of the page, so writing it adds no text. Fill it in before parsing: adding
    // nodes can move the array and leave this reference dangling.
    Node& document = m_nodes.emplace_back();
    document.kind = NodeKind::Document;
    document.startTag = {0, 0};
    document.endTag = {m_sourceSize, m_sourceSize};
    PageParser::parse(*this, m_source.view(), 0, 0, parseMode(false));
    // Ids below this count come from the page itself. precedes() and styleAndLinkElements() take
    // their numeric order for document order, so nothing but the first parse may add nodes before
    // this point.
    m_parsedNodes = static_cast<std::uint32_t>(m_nodes.size());
}

ParseMode PageTree::parseMode(bool rawText) const {
    return ParseMode{rawText, m_markup == Markup::Jsp};
}

std::string_view PageTree::text(Span span) const {
    // Picks the buffer by where the span starts, so a span must lie wholly in one of them. With a
    // source of 1000 bytes, {1043, 1044} reads byte 43 of m_added. An empty span at exactly 1000
    // goes to the source, where it is a valid empty view. A view into m_added does not outlive an
    // append that moves that buffer, which is why edits copy names and tails into strings first.
    if (span.begin >= m_sourceSize && span.end > m_sourceSize) {
        return std::string_view(m_added).substr(span.begin - m_sourceSize, span.size());
    }
    return m_source.view().substr(span.begin, span.size());
}

// Gives the next node in document order without a stack: the first child, else the next sibling of
// the node or of its nearest ancestor that has one. The climb stops at within, so a walk started
// there stays inside its subtree, and a childless within yields kNoNode at once.
NodeId PageTree::nextInOrder(NodeId id, NodeId within) const {
    const Node& n = m_nodes[id];
    if (n.firstChild != kNoNode) {
        return n.firstChild;
    }
    NodeId at = id;
    while (at != kNoNode && at != within) {
        if (m_nodes[at].nextSibling != kNoNode) {
            return m_nodes[at].nextSibling;
        }
        at = m_nodes[at].parent;
        if (at == within) {
            return kNoNode;
        }
    }
    return kNoNode;
}

// Detaching a node flags its whole subtree, so this needs no walk to the root
// (every edit deep in a page would cost its depth).
bool PageTree::isAttached(NodeId id) const {
    // The parent alone does not tell: unlink() leaves a removed node's parent field as it was, so
    // the flag has to be tested first. An id out of range counts as not attached.
    if (id >= m_nodes.size() || (m_nodes[id].flags & kDetached) != 0) {
        return false;
    }
    return id == root() || m_nodes[id].parent != kNoNode;
}

bool PageTree::isTag(NodeId id) const {
    const NodeKind k = m_nodes[id].kind;
    return k != NodeKind::Document && k != NodeKind::Text;
}

// Gives nodes without a name in the source a fixed marker, which findAll() can then look up like a
// tag name: "%" finds scriptlets, "!--" comments. For elements, end tags and directives it is a
// view of the text as written, letter case included.
std::string_view PageTree::tagName(NodeId id) const {
    switch (m_nodes[id].kind) {
    case NodeKind::Document:
        return "";
    case NodeKind::Text:
        return "#text";
    case NodeKind::Comment:
        return "!--";
    case NodeKind::Doctype:
        return "!DOCTYPE";
    case NodeKind::ProcessingInstruction:
        return "?";
    case NodeKind::JspScriptlet:
        return "%";
    case NodeKind::JspExpression:
        return "%=";
    case NodeKind::JspDeclaration:
        return "%!";
    case NodeKind::JspComment:
        return "%--";
    case NodeKind::JspDirective:
    case NodeKind::Element:
    case NodeKind::EndTag:
        break;
    }
    return text(nameOf(m_nodes[id]));
}

std::string_view PageTree::startTagText(NodeId id) const {
    return text(m_nodes[id].startTag);
}

std::string_view PageTree::endTagText(NodeId id) const {
    return text(m_nodes[id].endTag);
}

// For `<a x=1 >` the tail is " >", for `<br/>` it is "/>". Callers rely on it to hold what closes
// the tag, so a tail without a final '>' means the page ended inside the tag.
Span PageTree::tailOf(const Node& n) const {
    // The start tag after its last attribute, or after its name.
    const std::uint32_t begin = n.attributeCount != 0
                                    ? m_attributes[n.firstAttribute + n.attributeCount - 1].whole().end
                                    : nameOf(n).end;
    return {begin, n.startTag.end};
}

bool PageTree::isSelfClosing(NodeId id) const {
    const Node& n = m_nodes[id];
    if (n.kind != NodeKind::Element) {
        return false;
    }
    // Looks at the tail and not at the whole tag, so a slash that belongs to the last attribute's
    // span is not taken for the closing one.
    const std::string_view tail = text(tailOf(n));
    return tail.size() >= 2 && tail.substr(tail.size() - 2) == "/>";
}

// The index counts all attributes of the tag, JSP blocks among them, and is not checked against
// attributeCount. The views are raw source text with references undecoded.
AttributeView PageTree::attribute(NodeId id, std::uint32_t index) const {
    const Attribute& a = m_attributes[m_nodes[id].firstAttribute + index];
    AttributeView v;
    v.name = text(a.name);
    v.value = text(a.value);
    v.whole = text(a.whole());
    v.quote = a.quote;
    v.hasValue = (a.flags & Attribute::HasValue) != 0;
    v.isJsp = (a.flags & Attribute::Jsp) != 0;
    return v;
}

// Returns a lookup table for a tag with 32 attributes or more, and null for smaller ones, which
// callers then scan themselves. There is one table, rebuilt when another large tag is asked for,
// so a returned pointer is good just until such a call. Although const, the method writes this
// shared cache.
const PageTree::AttributeIndex* PageTree::attributeIndex(NodeId id) const {
    // Tags with a few attributes are scanned: building an index costs more.
    constexpr std::uint32_t kIndexFrom = 32;
    const Node& n = m_nodes[id];
    if (n.attributeCount < kIndexFrom) {
        return nullptr;
    }
    AttributeIndex& index = m_attributeIndex;
    // The first record and the count are enough to identify the content: an edited tag gets a new
    // block at the end of m_attributes, so it cannot match its old entry, and the old block stays
    // unchanged for a rollback to return to.
    if (index.first == n.firstAttribute && index.count == n.attributeCount) {
        return &index;
    }
    index.first = n.firstAttribute;
    index.count = n.attributeCount;
    index.named.clear();
    index.byName.clear();
    for (std::uint32_t i = 0; i < n.attributeCount; ++i) {
        const Attribute& a = m_attributes[n.firstAttribute + i];
        if ((a.flags & Attribute::Jsp) != 0) {
            continue;
        }
        index.named.push_back(i);
        // emplace keeps the entry already there, so for a duplicate name the first attribute wins,
        // as it does in the plain scan of findAttribute().
        index.byName.emplace(lowerCased(text(a.name)), i);
    }
    return &index;
}

std::uint32_t PageTree::namedAttributeCount(NodeId id) const {
    if (const AttributeIndex* index = attributeIndex(id)) {
        return static_cast<std::uint32_t>(index->named.size());
    }
    std::uint32_t count = 0;
    for (std::uint32_t i = 0; i < m_nodes[id].attributeCount; ++i) {
        count += (m_attributes[m_nodes[id].firstAttribute + i].flags & Attribute::Jsp) == 0 ? 1 : 0;
    }
    return count;
}

// Turns a position among the named attributes into an index among all of them. For a tag with an
// attribute, a JSP block and another attribute, n = 1 gives 2, and n = 2 gives nothing.
std::optional<std::uint32_t> PageTree::namedAttribute(NodeId id, std::uint32_t n) const {
    if (const AttributeIndex* index = attributeIndex(id)) {
        if (n >= index->named.size()) {
            return std::nullopt;
        }
        return index->named[n];
    }
    std::uint32_t seen = 0;
    for (std::uint32_t i = 0; i < m_nodes[id].attributeCount; ++i) {
        if ((m_attributes[m_nodes[id].firstAttribute + i].flags & Attribute::Jsp) != 0) {
            continue;
        }
        if (seen++ == n) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::uint32_t> PageTree::findAttribute(NodeId id, std::string_view name) const {
    if (const AttributeIndex* index = attributeIndex(id)) {
        const auto found = index->byName.find(lowerCased(name));
        if (found == index->byName.end()) {
            return std::nullopt;
        }
        return found->second;
    }
    const Node& n = m_nodes[id];
    for (std::uint32_t i = 0; i < n.attributeCount; ++i) {
        const Attribute& a = m_attributes[n.firstAttribute + i];
        if ((a.flags & Attribute::Jsp) == 0 && namesEqual(text(a.name), name)) {
            return i;
        }
    }
    return std::nullopt;
}

// The value is raw source text. Nothing means there is no such attribute; one written without a
// value gives an empty view, so hasValue in attribute() is what tells `x` from `x=""`.
std::optional<std::string_view> PageTree::attributeValue(NodeId id, std::string_view name) const {
    const auto index = findAttribute(id, name);
    if (!index) {
        return std::nullopt;
    }
    return text(m_attributes[m_nodes[id].firstAttribute + *index].value);
}

std::optional<std::string> PageTree::decodedAttributeValue(NodeId id, std::string_view name) const {
    const auto value = attributeValue(id, name);
    if (!value) {
        return std::nullopt;
    }
    return decodeCharacterReferences(*value, true);
}

// --- edits -------------------------------------------------------------------

Node& PageTree::writable(NodeId id) {
    if (m_openMarks > 0) {
        m_journal.emplace_back(id, m_nodes[id]);
    }
    return m_nodes[id];
}

void PageTree::detachSubtree(NodeId id) {
    // The walk uses the child and sibling links below id, which unlink() leaves alone, so it works
    // on a subtree already taken out of its parent.
    for (NodeId at = id; at != kNoNode; at = nextInOrder(at, id)) {
        writable(at).flags |= kDetached;
    }
}

void PageTree::markEdited(NodeId id) {
    m_edited = true;
    for (NodeId at = id; at != kNoNode; at = m_nodes[at].parent) {
        // An already dirty node has dirty ancestors, so the climb can end here. Repeated edits in
        // one place then cost a step or two and not the depth of the page.
        if ((m_nodes[at].flags & kDirty) != 0) {
            return;
        }
        writable(at).flags |= kDirty;
    }
}

// Opens a span of edits that can be undone. Marks nest, and each needs one rollbackTo() or
// endMark() to close it, as the journal grows until the last one is closed.
PageTree::EditMark PageTree::markEdits() {
    ++m_openMarks;
    return {m_journal.size(), static_cast<std::uint32_t>(m_nodes.size()), m_edited};
}

void PageTree::rollbackTo(const EditMark& mark) {
    // Added text and attribute records are only ever appended, and the
    // restored nodes point at the old ones: only node states need undoing.
    while (m_journal.size() > mark.journalSize) {
        m_nodes[m_journal.back().first] = m_journal.back().second;
        m_journal.pop_back();
    }
    // Nodes made since the mark stay in the array, so ids are not reused; flagging them makes
    // isAttached() false for an id someone still holds. The restored nodes no longer link to them.
    for (std::size_t id = mark.nodeCount; id < m_nodes.size(); ++id) {
        m_nodes[id].flags |= kDetached;
    }
    m_edited = mark.edited;
    ++m_rollbacks;
    endMark(mark);
}

void PageTree::endMark(const EditMark& /*mark*/) {
    if (m_openMarks == 0) {
        return;
    }
    // Closing an inner mark keeps its entries, because an outer mark may still have to undo those
    // edits. With the last mark gone the journal is dropped and its memory given back.
    if (--m_openMarks == 0) {
        m_journal.clear();
        m_journal.shrink_to_fit();
    }
}

bool PageTree::canEditTag(NodeId id) const {
    if (id >= m_nodes.size() || !isAttached(id)) {
        return false;
    }
    const NodeKind k = m_nodes[id].kind;
    return k == NodeKind::Element || k == NodeKind::JspDirective;
}

// Builds the new start tag in a string of its own and changes nothing in the tree, so the result
// can be tested or thrown away. The spans it returns count from the start of that string. Adding
// y="2" to `<a x=1>` copies "<a", then " x=1" verbatim, then the lead " y=" and the quoted value,
// and ends with the old tail ">".
PageTree::ComposedTag PageTree::composeStartTag(NodeId id, const std::vector<AttributeEdit>& attributes,
                                                std::string_view name,
                                                std::optional<std::string_view> tail) const {
    const Node& n = m_nodes[id];
    const std::string_view oldTail = text(tailOf(n));
    ComposedTag tag;
    std::string& out = tag.text;
    out.reserve(n.startTag.size() + 64);
    // Keeps what stands before the name, "<" for an element or the opening of a directive with its
    // blanks.
    out.append(text({n.startTag.begin, nameOf(n).begin}));
    const std::size_t nameAt = out.size();
    out.append(name);
    const std::size_t nameEnd = out.size();
    std::vector<Attribute>& written = tag.attributes;
    written.reserve(attributes.size());
    bool needsBlank = false;
    for (const AttributeEdit& e : attributes) {
        Attribute a;
        const std::size_t wholeAt = out.size();
        // An attribute written right after a quoted value (`a="1"b`) would join
        // one rewritten without value: keep them apart.
        if (needsBlank) {
            const std::string_view next =
                e.verbatim && e.lead.empty() ? text(m_attributes[e.index].whole()) : e.lead;
            if (!next.empty() && !isSpace(next.front())) {
                out.push_back(' ');
            }
        }
        needsBlank = !e.verbatim && !e.hasValue;
        if (e.verbatim) {
            // A verbatim attribute may get blanks in front (e.lead), never other changes.
            const Attribute& old = m_attributes[e.index];
            out.append(e.lead);
            const std::size_t copyAt = out.size();
            out.append(text(old.whole()));
            a = old;
            // Moves a span of the old attribute to its copy by keeping its distance from
            // wholeBegin. It measures from old and not from a, whose wholeBegin is changed just
            // below.
            const auto shift = [&](Span s) {
                return Span{static_cast<std::uint32_t>(copyAt + (s.begin - old.wholeBegin)),
                            static_cast<std::uint32_t>(copyAt + (s.end - old.wholeBegin))};
            };
            // The attribute now begins at its added blanks, if there are any, so that a later
            // verbatim copy takes them along.
            a.wholeBegin = static_cast<std::uint32_t>(wholeAt);
            a.name = shift(old.name);
            a.value = shift(old.value);
        } else {
            out.append(e.lead);
            // nameOffset is counted from the start of the lead, which holds the blanks, the name
            // and, where there is a value, everything up to the opening quote.
            a.name = {static_cast<std::uint32_t>(wholeAt + e.nameOffset),
                      static_cast<std::uint32_t>(wholeAt + e.nameOffset + e.nameSize)};
            if (e.hasValue) {
                if (e.quote != 0) {
                    out.push_back(e.quote);
                }
                const std::size_t valueAt = out.size();
                out.append(e.value);
                a.value = {static_cast<std::uint32_t>(valueAt), static_cast<std::uint32_t>(out.size())};
                if (e.quote != 0) {
                    out.push_back(e.quote);
                }
                a.flags = Attribute::HasValue;
                a.quote = e.quote;
            } else {
                a.value = {static_cast<std::uint32_t>(out.size()), static_cast<std::uint32_t>(out.size())};
            }
            a.wholeBegin = static_cast<std::uint32_t>(wholeAt);
        }
        written.push_back(a);
    }
    out.append(tail ? *tail : oldTail);
    tag.nameAt = nameAt;
    tag.nameEnd = nameEnd;
    return tag;
}

void PageTree::commitStartTag(NodeId id, const ComposedTag& tag) {
    Node& n = writable(id);
    // Recorded at the first rewrite, while the start tag still points into the source. Later
    // rewrites would record a place in m_added. After a rollback the entry remains, and a new
    // rewrite finds it with the same offset.
    if ((n.flags & (kInserted | kStartMoved)) == 0) {
        m_movedStarts.emplace(id, n.startTag.begin);
        n.flags |= kStartMoved;
    }
    const std::string& out = tag.text;
    const auto base = static_cast<std::uint32_t>(m_sourceSize + m_added.size());
    m_added.append(out);
    // Makes spans of the composed text into tree offsets: with 1000 bytes of source and 40 bytes
    // added before, base is 1040 and {3, 4} becomes {1043, 1044}.
    const auto rebase = [&](Span s) { return Span{base + s.begin, base + s.end}; };
    n.startTag = {base, static_cast<std::uint32_t>(base + out.size())};
    n.nameSize = static_cast<std::uint32_t>(tag.nameEnd - tag.nameAt);
    // The attributes go into a new block at the end, copied from the composed tag. The old block
    // is left untouched because journaled nodes still point at it.
    n.firstAttribute = static_cast<std::uint32_t>(m_attributes.size());
    n.attributeCount = static_cast<std::uint32_t>(tag.attributes.size());
    for (Attribute a : tag.attributes) {
        a.wholeBegin += base;
        a.name = rebase(a.name);
        a.value = rebase(a.value);
        m_attributes.push_back(a);
    }
    markEdited(id);
}

// Parses the composed tag as a page of its own and compares the outcome: the first node must be of
// the same kind, cover the whole text, and have the same name and the same attributes with equal
// names, values and quotes. It costs a small parse, so removeAttribute() asks for it just where
// the tag's end moves against something else.
bool PageTree::parsesAsComposed(NodeId id, const ComposedTag& tag) const {
    const PageTree probe(tag.text, m_markup);
    const NodeId t = probe.firstChild(probe.root());
    if (t == kNoNode || probe.kind(t) != m_nodes[id].kind || probe.node(t).startTag.begin != 0 ||
        probe.node(t).startTag.end != tag.text.size() ||
        probe.tagName(t) != std::string_view(tag.text).substr(tag.nameAt, tag.nameEnd - tag.nameAt) ||
        probe.attributeCount(t) != tag.attributes.size()) {
        return false;
    }
    const auto in = [&](Span s) { return std::string_view(tag.text).substr(s.begin, s.size()); };
    for (std::uint32_t i = 0; i < probe.attributeCount(t); ++i) {
        const AttributeView read = probe.attribute(t, i);
        const Attribute& written = tag.attributes[i];
        if (read.name != in(written.name) || read.value != in(written.value) ||
            read.hasValue != ((written.flags & Attribute::HasValue) != 0) || read.quote != written.quote) {
            return false;
        }
    }
    return true;
}

// Starts an edit from a list that copies each attribute as it stands. Positions in the list equal
// the indexes findAttribute() returns, so a caller can change or erase one entry by index.
std::vector<PageTree::AttributeEdit> PageTree::currentAttributes(NodeId id) const {
    const Node& n = m_nodes[id];
    std::vector<AttributeEdit> list(n.attributeCount);
    for (std::uint32_t i = 0; i < n.attributeCount; ++i) {
        list[i].verbatim = true;
        list[i].index = n.firstAttribute + i;
    }
    return list;
}

// Sets, adds or empties one attribute; no value means the bare name. It returns false where the
// tag cannot take the edit, and true without touching the page where it already reads as asked, so
// such a call does not make the page count as edited.
bool PageTree::setAttributeImpl(NodeId id, std::string_view name, std::optional<std::string_view> value) {
    if (!canEditTag(id) || !isValidAttributeName(name)) {
        return false;
    }
    // When the page ends inside the start tag (an open quote or JSP block may
    // run to the end), anything written into it could become part of that
    // construct, so the tag only takes removals and renames.
    const std::string_view tail = text(tailOf(m_nodes[id]));
    if (tail.empty() || tail.back() != '>') {
        return false;
    }
    std::vector<AttributeEdit> list = currentAttributes(id);
    const auto index = findAttribute(id, name);
    AttributeEdit e;
    e.verbatim = false;
    e.hasValue = value.has_value();
    if (index) {
        const Attribute& old = m_attributes[m_nodes[id].firstAttribute + *index];
        const bool oldHasValue = (old.flags & Attribute::HasValue) != 0;
        if (!value && !oldHasValue) {
            return true;
        }
        if (value && oldHasValue && text(old.value) == *value) {
            return true;
        }
        e.nameOffset = old.name.begin - old.wholeBegin;
        e.nameSize = old.name.size();
        if (value) {
            if (oldHasValue) {
                // Keeps everything up to the value, blanks around '=' included: for ` id = "x"`
                // the lead is ` id = `, the step back by one leaving out the opening quote, which
                // is written anew because writeValue() may change it.
                const std::uint32_t leadEnd = old.value.begin - (old.quote != 0 ? 1 : 0);
                e.lead = std::string(text({old.wholeBegin, leadEnd}));
                const WrittenValue w = writeValue(*value, old.quote, old.quote == 0, m_markup);
                e.quote = w.quote;
                e.value = w.text;
            } else {
                e.lead = std::string(text({old.wholeBegin, old.name.end})) + "=";
                const WrittenValue w = writeValue(*value, '"', false, m_markup);
                e.quote = w.quote;
                e.value = w.text;
            }
        } else {
            e.lead = std::string(text({old.wholeBegin, old.name.end}));
        }
        list[*index] = std::move(e);
    } else {
        const std::string_view tag = text(nameOf(m_nodes[id]));
        // A prefixed tag (jsp:useBean, c:out) is XML: its attribute names are case-sensitive.
        const bool xmlName = tag.find(':') != std::string_view::npos;
        // A new name follows the tag's letter case: onClick is added to `<input>` as onclick, but
        // to `<INPUT>` as given. An attribute already there keeps its own spelling.
        const std::string written = isLowerCaseName(tag) && !xmlName ? lowerCased(name) : std::string(name);
        e.lead = " " + written;
        e.nameOffset = 1;
        e.nameSize = written.size();
        if (value) {
            e.lead += "=";
            const WrittenValue w = writeValue(*value, '"', false, m_markup);
            e.quote = w.quote;
            e.value = w.text;
        }
        // A last attribute written as `name=` with nothing after it would take
        // the new attribute as its value: give it its empty quotes first.
        if (!list.empty() && list.back().verbatim) {
            const Attribute& last = m_attributes[list.back().index];
            if ((last.flags & Attribute::HasValue) != 0 && last.quote == 0 && last.value.empty()) {
                // Rewrites the last attribute with the same name and an empty quoted value: `<a
                // x=>` given y="2" becomes `<a x="" y="2">`.
                AttributeEdit& quoted = list.back();
                quoted.verbatim = false;
                quoted.lead = std::string(text({last.wholeBegin, last.value.begin}));
                quoted.nameOffset = last.name.begin - last.wholeBegin;
                quoted.nameSize = last.name.size();
                quoted.hasValue = true;
                quoted.quote = '"';
            }
        }
        list.push_back(std::move(e));
    }
    if (!readsBack(list)) {
        return false;
    }
    writeStartTag(id, list, text(nameOf(m_nodes[id])));
    return true;
}

bool PageTree::readsBack(const std::vector<AttributeEdit>& attributes) const {
    // An attribute without a value followed, past blanks, by one whose name
    // starts with "=" (`a =b` written from `a=1 =b`) reads back as one
    // attribute with a value.
    for (std::size_t i = 0; i + 1 < attributes.size(); ++i) {
        const AttributeEdit& e = attributes[i];
        const bool hasValue =
            e.verbatim ? (m_attributes[e.index].flags & Attribute::HasValue) != 0 : e.hasValue;
        const AttributeEdit& next = attributes[i + 1];
        const bool isJsp = next.verbatim && (m_attributes[next.index].flags & Attribute::Jsp) != 0;
        const std::string_view nextName = next.verbatim ? text(m_attributes[next.index].name)
                                                        : std::string_view(next.lead).substr(next.nameOffset);
        // A JSP block cannot be drawn in as a value this way, so it is exempt. Names set through
        // setAttributeImpl() never start with '=', which leaves attributes copied from the page as
        // the ones this finds.
        if (!hasValue && !isJsp && !nextName.empty() && nextName.front() == '=') {
            return false;
        }
    }
    return true;
}

bool PageTree::setAttribute(NodeId id, std::string_view name, std::string_view value) {
    return setAttributeImpl(id, name, value);
}

bool PageTree::setBareAttribute(NodeId id, std::string_view name) {
    if (m_xmlSyntax) {
        // XML does not allow an attribute without a value, so there it is written as name="".
        return setAttributeImpl(id, name, std::string_view());
    }
    return setAttributeImpl(id, name, std::nullopt);
}

bool PageTree::removeAttribute(NodeId id, std::string_view name) {
    if (!canEditTag(id)) {
        return false;
    }
    const auto index = findAttribute(id, name);
    if (!index) {
        return false;
    }
    std::vector<AttributeEdit> list = currentAttributes(id);
    // The next attribute written right after this one (`a="1"b`) would join
    // whatever came before: it keeps this one's leading blanks instead.
    const Node& n = m_nodes[id];
    const Attribute& removed = m_attributes[n.firstAttribute + *index];
    const std::string_view removedLead = text({removed.wholeBegin, removed.name.begin});
    if (*index + 1 < n.attributeCount) {
        const std::string_view next = text(m_attributes[n.firstAttribute + *index + 1].whole());
        if (!next.empty() && !isSpace(next.front())) {
            // For `<a x="1" y="2"z="3">` without y, z takes over the blank of y, giving `<a x="1"
            // z="3">`. This must come before the erase, which shifts the indexes.
            list[*index + 1].lead = std::string(removedLead);
        }
    }
    list.erase(list.begin() + *index);
    if (!readsBack(list)) {
        return false;
    }
    ComposedTag tag = composeStartTag(id, list, text(nameOf(m_nodes[id])));
    // Removing the last attribute brings the tag's end against what is before,
    // which may join them (`<%@< id%>` would become `<%@<%>`, another tag): the
    // tag is then read back, and where it reads otherwise the removed
    // attribute's blanks stay to keep the two apart.
    const std::string_view tail = text(tailOf(n));
    // The check is needed when the last attribute goes and the tail has no blank in front. In
    // other cases the next attribute or that blank keeps the parts separate, and no parse is
    // spent.
    if (*index + 1 == n.attributeCount && !tail.empty() && !isSpace(tail.front()) &&
        !parsesAsComposed(id, tag)) {
        tag = composeStartTag(id, list, text(nameOf(n)), std::string(removedLead) + std::string(tail));
        if (!parsesAsComposed(id, tag)) {
            return false;
        }
    }
    commitStartTag(id, tag);
    return true;
}

bool PageTree::renameTag(NodeId id, std::string_view name) {
    if (id >= m_nodes.size() || m_nodes[id].kind != NodeKind::Element || !isAttached(id) ||
        !isValidTagName(name)) {
        return false;
    }
    if (text(nameOf(m_nodes[id])) == name) {
        return true;
    }
    Node& n = writable(id);
    // An element without an end tag in the page has an empty span here and stays without one.
    // Otherwise the end tag is rewritten around its name, so that blanks after it survive, and
    // both tags change under the same open marks.
    if (!n.endTag.empty()) {
        const Span endName = endNameOf(n);
        std::string end(text({n.endTag.begin, endName.begin}));
        end.append(name);
        end.append(text({endName.end, n.endTag.end}));
        const auto base = static_cast<std::uint32_t>(m_sourceSize + m_added.size());
        m_added.append(end);
        n.endTag = {base, static_cast<std::uint32_t>(base + end.size())};
    }
    writeStartTag(id, currentAttributes(id), name);
    if (namesEqual(name, "style") || namesEqual(name, "link")) {
        // Adds to the candidates for styleAndLinkElements(). An id may get in twice or out of
        // order, and one renamed to something else is not taken out: that method sorts this out
        // when it reads the list.
        m_styleAndLinks.push_back(id);
    }
    return true;
}

bool PageTree::setSelfClosing(NodeId id, bool selfClose) {
    if (id >= m_nodes.size() || m_nodes[id].kind != NodeKind::Element || !isAttached(id)) {
        return false;
    }
    if (isSelfClosing(id) == selfClose) {
        return true;
    }
    const Node& n = m_nodes[id];
    // Name and tail are copied because appending the end tag below can move m_added, where the
    // views may point.
    const std::string name(text(nameOf(n)));
    std::string tail(text(tailOf(n)));
    if (selfClose) {
        // An element can close itself just when it has no children, has an end tag to give up, and
        // its start tag is complete. Even a blank between the tags counts if it is a child node.
        if (n.firstChild != kNoNode || n.endTag.empty() || tail.empty() || tail.back() != '>') {
            return false;
        }
        tail.pop_back();
        tail.append("/>");
        Node& w = writable(id);
        // Leaves an empty span where the end tag began, so that nothing is written for it;
        // isSelfClosing() reads the start tag's tail and does not look at this.
        w.endTag = {w.endTag.begin, w.endTag.begin};
    } else {
        tail.resize(tail.size() - 2);
        tail.push_back('>');
        const std::string end = "</" + name + ">";
        const auto base = static_cast<std::uint32_t>(m_sourceSize + m_added.size());
        m_added.append(end);
        Node& w = writable(id);
        w.endTag = {base, static_cast<std::uint32_t>(base + end.size())};
    }
    writeStartTag(id, currentAttributes(id), name, tail);
    return true;
}

// Takes the node out of its sibling chain and mends the parent's first and last child. The node
// keeps its children and its parent field: the caller either links it elsewhere, which sets a new
// parent, or flags it detached.
void PageTree::unlink(NodeId id) {
    Node& n = writable(id);
    if (n.parent == kNoNode) {
        return;
    }
    Node& p = writable(n.parent);
    if (n.previousSibling != kNoNode) {
        writable(n.previousSibling).nextSibling = n.nextSibling;
    } else {
        p.firstChild = n.nextSibling;
    }
    if (n.nextSibling != kNoNode) {
        writable(n.nextSibling).previousSibling = n.previousSibling;
    } else {
        p.lastChild = n.previousSibling;
    }
    n.previousSibling = kNoNode;
    n.nextSibling = kNoNode;
}

// Puts child in front of before, or at the end where before is kNoNode. It must not still be in a
// sibling chain, since its old neighbours are not mended here.
void PageTree::linkBefore(NodeId parent, NodeId before, NodeId child) {
    Node& c = writable(child);
    Node& p = writable(parent);
    c.parent = parent;
    c.nextSibling = before;
    if (before == kNoNode) {
        c.previousSibling = p.lastChild;
        if (p.lastChild != kNoNode) {
            writable(p.lastChild).nextSibling = child;
        } else {
            p.firstChild = child;
        }
        p.lastChild = child;
        return;
    }
    Node& b = writable(before);
    c.previousSibling = b.previousSibling;
    if (b.previousSibling != kNoNode) {
        writable(b.previousSibling).nextSibling = child;
    } else {
        p.firstChild = child;
    }
    b.previousSibling = child;
}

bool PageTree::removeNode(NodeId id) {
    // The root cannot be removed. A node removed earlier is no longer attached and gives false as
    // well.
    if (id == root() || id >= m_nodes.size() || !isAttached(id)) {
        return false;
    }
    const NodeId parent = m_nodes[id].parent;
    unlink(id);
    detachSubtree(id);
    // The parent is marked, since its text is what has changed. That keeps serialize() from
    // copying the parent's old span, which still contains the removed node.
    markEdited(parent);
    return true;
}

NodeId PageTree::insertMarkup(NodeId anchor, InsertWhere where, std::string_view source) {
    if (anchor >= m_nodes.size() || !isAttached(anchor)) {
        return kNoNode;
    }
    NodeId parent = kNoNode;
    NodeId before = kNoNode;
    switch (where) {
    case InsertWhere::BeforeBegin:
    case InsertWhere::AfterEnd:
        if (anchor == root()) {
            return kNoNode;
        }
        parent = m_nodes[anchor].parent;
        // With no next sibling this is kNoNode, which linkBefore() takes as the end of the parent.
        before = where == InsertWhere::BeforeBegin ? anchor : m_nodes[anchor].nextSibling;
        break;
    case InsertWhere::AfterBegin:
    case InsertWhere::BeforeEnd:
        if (m_nodes[anchor].kind != NodeKind::Element && m_nodes[anchor].kind != NodeKind::Document) {
            return kNoNode;
        }
        parent = anchor;
        before = where == InsertWhere::AfterBegin ? m_nodes[anchor].firstChild : kNoNode;
        break;
    }
    if (source.empty()) {
        return kNoNode;
    }
    // The fragment is read as it would be in its place: inside an element such as SCRIPT, "<b>" is
    // character data and not a tag.
    const bool rawText = m_nodes[parent].kind == NodeKind::Element &&
                         PageParser::isRawTextElement(text(nameOf(m_nodes[parent])));
    const NodeId holder = parseFragment(source, rawText);
    NodeId first = m_nodes[holder].firstChild;
    const NodeId result = first;
    while (first != kNoNode) {
        // The next sibling has to be read first, as unlink() clears it. Each node goes in front of
        // the same before, which keeps the fragment's order: x and then y in front of B gives x,
        // y, B.
        const NodeId next = m_nodes[first].nextSibling;
        unlink(first);
        linkBefore(parent, before, first);
        first = next;
    }
    markEdited(parent);
    return result;
}

// Parses new markup under a detached holder node and returns the holder. insertMarkup() then moves
// the children out, leaving the holder behind empty.
NodeId PageTree::parseFragment(std::string_view source, bool rawText) {
    // The limit is 2,147,483,647 + 2,147,483,647 = 4,294,967,294, so the end offset of the added
    // text fits in 32 bits.
    if (m_sourceSize + m_added.size() + source.size() >=
        std::numeric_limits<std::uint32_t>::max() / 2 + 0x7FFFFFFFu) {
        throw std::length_error("page tree too large");
    }
    const auto base = static_cast<std::uint32_t>(m_sourceSize + m_added.size());
    m_added.append(source);
    const auto holder = static_cast<NodeId>(m_nodes.size());
    Node& h = m_nodes.emplace_back();
    h.kind = NodeKind::Document;
    h.flags = kDetached;
    h.startTag = {base, base};
    h.endTag = {static_cast<std::uint32_t>(base + source.size()),
                static_cast<std::uint32_t>(base + source.size())};
    // Taken after the append, which can move the buffer, and not from source, so that the parsed
    // text is the same bytes the spans will refer to. The reference h must not be used past the
    // parse, which adds nodes.
    const std::string_view view = std::string_view(m_added).substr(base - m_sourceSize, source.size());
    PageParser::parse(*this, view, base, holder, parseMode(rawText));
    // Covers the holder and all nodes the parse added, so that sourceOffset() gives no position in
    // the page for them.
    for (NodeId id = holder; id < m_nodes.size(); ++id) {
        m_nodes[id].flags |= kInserted;
    }
    return holder;
}

bool PageTree::replaceContent(NodeId id, std::string_view source) {
    if (id >= m_nodes.size() || !isAttached(id)) {
        return false;
    }
    const Node& n = m_nodes[id];
    // Elements that cannot have content are refused before anything is removed.
    if (n.kind != NodeKind::Element || isSelfClosing(id) || PageParser::isVoidElement(text(nameOf(n)))) {
        return false;
    }
    for (NodeId child = n.firstChild; child != kNoNode;) {
        const NodeId next = m_nodes[child].nextSibling;
        unlink(child);
        detachSubtree(child);
        child = next;
    }
    markEdited(id);
    // An empty source leaves the element with no children.
    if (!source.empty()) {
        insertMarkup(id, InsertWhere::BeforeEnd, source);
    }
    return true;
}

// --- saving ------------------------------------------------------------------

void PageTree::serialize(NodeId top, bool inner, std::string& out) const {
    const auto appendSpan = [&](Span s) {
        if (!s.empty()) {
            out.append(text(s));
        }
    };
    // Whether one copy from the start tag's first byte to the end tag's last gives the node and
    // all below it. Both ends must be in the same buffer and in order, because text() reads a span
    // from one buffer. A document node is always gone through piece by piece.
    const auto isClean = [&](const Node& n) {
        return (n.flags & kDirty) == 0 && n.kind != NodeKind::Document &&
               (n.startTag.begin < m_sourceSize) == (n.endTag.end <= m_sourceSize) &&
               n.startTag.begin <= n.endTag.end;
    };
    const Node& t = m_nodes[top];
    if (!inner) {
        if (isClean(t)) {
            appendSpan({t.startTag.begin, t.endTag.end});
            return;
        }
        appendSpan(t.startTag);
    }
    // Walk the subtree in document order with parent links: no recursion, no stack.
    NodeId at = t.firstChild;
    while (at != kNoNode) {
        const Node& n = m_nodes[at];
        if (isClean(n)) {
            appendSpan({n.startTag.begin, n.endTag.end});
        } else {
            appendSpan(n.startTag);
            // The end tag of a node with children has to wait until they are written; the climb
            // below adds it. A childless node gets it at once.
            if (n.firstChild != kNoNode) {
                at = n.firstChild;
                continue;
            }
            appendSpan(n.endTag);
        }
        // Leave finished nodes: close each parent whose children are done.
        while (at != kNoNode && m_nodes[at].nextSibling == kNoNode) {
            at = m_nodes[at].parent;
            if (at == top) {
                at = kNoNode;
                break;
            }
            appendSpan(m_nodes[at].endTag);
        }
        if (at != kNoNode) {
            at = m_nodes[at].nextSibling;
        }
    }
    if (!inner) {
        appendSpan(t.endTag);
    }
}

void PageTree::saveTo(std::string& out) const {
    if (!m_edited) {
        out.append(m_source.view());
        return;
    }
    serialize(root(), true, out);
}

std::string PageTree::save() const {
    if (!m_edited) {
        return std::string(m_source.view());
    }
    std::string out;
    out.reserve(m_source.size() + m_added.size());
    serialize(root(), true, out);
    return out;
}

std::size_t PageTree::memoryUsage() const {
    const std::size_t source = m_source.isKept() ? m_source.size() : m_source.ownedCapacity();
    // Nodes and attributes are counted by size and not by capacity, as the reserved part never
    // written to takes no memory. The journal, the moved starts and the attribute index are not in
    // the figure.
    return source + m_added.capacity() + m_nodes.size() * sizeof(Node) +
           m_attributes.size() * sizeof(Attribute) + m_lineStarts.capacity() * sizeof(std::uint32_t) +
           m_styleAndLinks.capacity() * sizeof(NodeId);
}

std::string PageTree::innerSource(NodeId id) const {
    std::string out;
    serialize(id, true, out);
    return out;
}

std::string PageTree::outerSource(NodeId id) const {
    std::string out;
    if (id == root()) {
        saveTo(out);
        return out;
    }
    serialize(id, false, out);
    return out;
}

// --- positions -----------------------------------------------------------------

std::optional<std::uint32_t> PageTree::sourceOffset(NodeId id) const {
    // Gives where the node stood in the parsed page, which edits elsewhere do not shift. An
    // inserted node has no such place, and for a rewritten start tag the offset saved by
    // commitStartTag() is used, as its span now points into m_added.
    const Node& n = m_nodes[id];
    if ((n.flags & kInserted) != 0) {
        return std::nullopt;
    }
    if ((n.flags & kStartMoved) != 0) {
        return m_movedStarts.at(id);
    }
    return n.startTag.begin;
}

void PageTree::buildLineStarts() const {
    // Built on first use and then kept: it describes the parsed source, which edits never change.
    // Entry 0 is there even for an empty page, so an empty list means not built yet.
    if (!m_lineStarts.empty()) {
        return;
    }
    // A line ends at LF, at CR LF, or at a lone CR (as old Mac files have it).
    m_lineStarts.push_back(0);
    const std::string_view source = m_source.view();
    const char* s = source.data();
    const std::size_t size = m_source.size();
    for (std::size_t i = 0; i < size; ++i) {
        // A CR followed by LF is left for the LF to count, so the pair makes one line break.
        // "a\r\nb\rc" gives the starts 0, 3 and 5.
        if (s[i] == '\n' || (s[i] == '\r' && (i + 1 == size || s[i + 1] != '\n'))) {
            m_lineStarts.push_back(static_cast<std::uint32_t>(i + 1));
        }
    }
}

LineColumn PageTree::lineColumnAt(std::uint32_t offset) const {
    buildLineStarts();
    const auto it = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
    const auto line = static_cast<std::uint32_t>(it - m_lineStarts.begin());
    return {line, offset - m_lineStarts[line - 1] + 1};
}

std::optional<LineColumn> PageTree::lineColumn(NodeId id) const {
    const auto offset = sourceOffset(id);
    if (!offset) {
        return std::nullopt;
    }
    return lineColumnAt(*offset);
}

std::optional<std::uint32_t> PageTree::offsetAt(LineColumn position) const {
    buildLineStarts();
    if (position.line == 0 || position.column == 0 || position.line > m_lineStarts.size()) {
        return std::nullopt;
    }
    const std::uint32_t start = m_lineStarts[position.line - 1];
    std::uint32_t lineEnd = m_sourceSize;
    if (position.line < m_lineStarts.size()) {
        // The line break is the line's last column: one byte, or two for CR LF.
        lineEnd = m_lineStarts[position.line] - 1;
        if (lineEnd > start && m_source.view()[lineEnd] == '\n' && m_source.view()[lineEnd - 1] == '\r') {
            --lineEnd;
        }
    }
    // Added up in 64 bits, so a huge column cannot wrap round to a small offset that would pass
    // the test. On the last line the end of the page itself is accepted.
    const std::uint64_t offset = std::uint64_t{start} + position.column - 1;
    if (offset > lineEnd) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(offset);
}

NodeId PageTree::innermostTagAt(std::uint32_t offset) const {
    NodeId found = kNoNode;
    NodeId at = m_nodes[root()].firstChild;
    while (at != kNoNode) {
        const Node& n = m_nodes[at];
        // The offset is one in the parsed source, so both tags must lie there to be compared with
        // it. Nodes with a tag in m_added are passed over along with what is below them.
        const bool inSource = n.startTag.end <= m_sourceSize && n.endTag.end <= m_sourceSize;
        const bool holds =
            inSource && n.startTag.begin <= offset && offset < std::max(n.endTag.end, n.startTag.end);
        if (holds && (n.kind == NodeKind::Element || n.kind == NodeKind::JspDirective)) {
            found = at;
            // Goes down into the node that holds the offset and no longer looks at its siblings;
            // when no child holds it, the last node found is the innermost one. Text, comments and
            // scriptlets are never the answer: the element around them is.
            at = n.firstChild;
            continue;
        }
        at = n.nextSibling;
    }
    return found;
}

// --- queries -------------------------------------------------------------------

std::vector<NodeId> PageTree::findAll(std::string_view tagName) const {
    std::vector<NodeId> out;
    for (NodeId at = nextInOrder(root()); at != kNoNode; at = nextInOrder(at)) {
        const NodeKind k = m_nodes[at].kind;
        // Stray end tags are left out because tagName() gives them the name of a real element, and
        // text because it is not a tag. The result is in document order.
        if (k != NodeKind::Text && k != NodeKind::EndTag && namesEqual(this->tagName(at), tagName)) {
            out.push_back(at);
        }
    }
    return out;
}

NodeId PageTree::htmlElement() const {
    for (NodeId at = nextInOrder(root()); at != kNoNode; at = nextInOrder(at)) {
        if (m_nodes[at].kind == NodeKind::Element && namesEqual(text(nameOf(m_nodes[at])), "html")) {
            return at;
        }
    }
    return kNoNode;
}

std::vector<NodeId> PageTree::styleAndLinkElements() const {
    std::vector<NodeId> out;
    for (const NodeId id : m_styleAndLinks) {
        // The list holds candidates: nodes may since have been removed, rolled back or renamed, so
        // each is tested again here.
        if (!isAttached(id) || m_nodes[id].kind != NodeKind::Element) {
            continue;
        }
        const std::string_view name = text(nameOf(m_nodes[id]));
        if (namesEqual(name, "style") || namesEqual(name, "link")) {
            out.push_back(id);
        }
    }
    // Sorting by id brings duplicates together for unique() and, for nodes of the parsed page, is
    // already document order. The largest id is then last, so one look at it tells whether an
    // inserted node calls for the slower sort by position.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    if (!out.empty() && out.back() >= m_parsedNodes) {
        std::sort(out.begin(), out.end(), [this](NodeId a, NodeId b) { return precedes(a, b); });
    }
    return out;
}

bool PageTree::precedes(NodeId a, NodeId b) const {
    if (a < m_parsedNodes && b < m_parsedNodes) {
        // Parsed nodes are never moved, just removed, so their ids keep the order of the page.
        return a < b;
    }
    const auto pathOf = [this](NodeId id) {
        std::vector<NodeId> path; // from the root down to id
        for (NodeId at = id; at != kNoNode; at = m_nodes[at].parent) {
            path.push_back(at);
        }
        std::reverse(path.begin(), path.end());
        return path;
    };
    const std::vector<NodeId> pa = pathOf(a);
    const std::vector<NodeId> pb = pathOf(b);
    std::size_t depth = 0;
    while (depth < pa.size() && depth < pb.size() && pa[depth] == pb[depth]) {
        ++depth;
    }
    // One path is a prefix of the other. For a == b this gives false, as std::sort needs from its
    // comparison.
    if (depth == pa.size() || depth == pb.size()) {
        return pa.size() < pb.size(); // an ancestor comes before its descendants
    }
    NodeId x = pa[depth];
    NodeId y = pb[depth];
    if (x < m_parsedNodes && y < m_parsedNodes) {
        return x < y;
    }
    // Siblings, one of them inserted: walk on from both at once, so that the
    // cost is the distance between them (or from the later one to the end),
    // not the number of children.
    const NodeId from = x;
    const NodeId to = y;
    while (true) {
        // Whichever walk meets the other's start decides, and so does one that runs out, since its
        // start was then the later sibling. Among children A, B, C with a = A and b = C, the first
        // step takes x to B and y off the end, so a comes first.
        x = m_nodes[x].nextSibling;
        if (x == to) {
            return true;
        }
        if (x == kNoNode) {
            return false;
        }
        y = m_nodes[y].nextSibling;
        if (y == from) {
            return false;
        }
        if (y == kNoNode) {
            return true;
        }
    }
}

} // namespace tp::tree
