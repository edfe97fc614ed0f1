#include "host/tree/PageParser.h"

#include "host/tree/ByteScan.h"
#include "host/tree/PageTree.h"
#include "platform/text/Ascii.h"

#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace tp::tree {
namespace {

// What a tag name means to the implied-close rules.
enum TagClass : std::uint16_t {
    kVoid = 1 << 0,
    kRawText = 1 << 1,
    kClosesP = 1 << 2, // a block start that ends an open P
    kScope = 1 << 3,   // implied closes do not reach past it
    kP = 1 << 4,
    kLi = 1 << 5,
    kList = 1 << 6, // UL, OL: an LI does not close past them
    kDtDd = 1 << 7,
    kDl = 1 << 8,
    kCell = 1 << 9, // TD, TH
    kTr = 1 << 10,
    kSection = 1 << 11, // THEAD, TBODY, TFOOT
    kTable = 1 << 12,
    kOption = 1 << 13,
    kOptgroup = 1 << 14,
    kSelect = 1 << 15,
};

// The classes that an implied close looks for; an element has at most one of
// them, and the parser counts the open elements of each.
constexpr std::uint16_t kCloseTargets = kP | kLi | kDtDd | kCell | kTr | kSection | kOption | kOptgroup;

struct NameClass {
    std::string_view name;
    std::uint16_t cls;
};

constexpr NameClass kNameClasses[] = {
    {"area", kVoid},
    {"base", kVoid},
    {"basefont", kVoid},
    {"bgsound", kVoid},
    {"br", kVoid},
    {"col", kVoid},
    {"embed", kVoid},
    {"frame", kVoid},
    {"hr", kVoid | kClosesP},
    {"img", kVoid},
    {"input", kVoid},
    {"keygen", kVoid},
    {"link", kVoid},
    {"meta", kVoid},
    {"param", kVoid},
    {"source", kVoid},
    {"track", kVoid},
    {"wbr", kVoid},
    {"isindex", kVoid},
    {"script", kRawText},
    {"style", kRawText},
    {"textarea", kRawText},
    {"title", kRawText},
    {"address", kClosesP},
    {"article", kClosesP},
    {"aside", kClosesP},
    {"blockquote", kClosesP},
    {"center", kClosesP},
    {"details", kClosesP},
    {"dialog", kClosesP},
    {"dir", kClosesP | kList},
    {"div", kClosesP},
    {"dl", kClosesP | kDl},
    {"fieldset", kClosesP},
    {"figcaption", kClosesP},
    {"figure", kClosesP},
    {"footer", kClosesP},
    {"form", kClosesP},
    {"h1", kClosesP},
    {"h2", kClosesP},
    {"h3", kClosesP},
    {"h4", kClosesP},
    {"h5", kClosesP},
    {"h6", kClosesP},
    {"header", kClosesP},
    {"hgroup", kClosesP},
    {"main", kClosesP},
    {"menu", kClosesP | kList},
    {"nav", kClosesP},
    {"ol", kClosesP | kList},
    {"p", kClosesP | kP},
    {"pre", kClosesP},
    {"section", kClosesP},
    {"summary", kClosesP},
    {"table", kClosesP | kTable | kScope},
    {"ul", kClosesP | kList},
    {"listing", kClosesP},
    {"xmp", kClosesP},
    {"plaintext", kClosesP},
    {"li", kClosesP | kLi},
    {"dd", kClosesP | kDtDd},
    {"dt", kClosesP | kDtDd},
    {"td", kCell | kScope},
    {"th", kCell | kScope},
    {"tr", kTr},
    {"thead", kSection},
    {"tbody", kSection},
    {"tfoot", kSection},
    {"caption", kScope},
    {"html", kScope},
    {"button", kScope},
    {"object", kScope},
    {"applet", kScope},
    {"marquee", kScope},
    {"template", kScope},
    {"option", kOption},
    {"optgroup", kOptgroup},
    {"select", kSelect | kScope},
};

constexpr std::size_t kLongestClassifiedName = 10;

// Implied closes look this far down the open elements at most, so that a page
// of many unclosed elements still parses in linear time.
constexpr std::size_t kImpliedCloseDepth = 64;

constexpr std::size_t kNameBuckets = 1024;

constexpr auto isAlpha = tp::ascii::IsAlpha;
constexpr auto lower = tp::ascii::ToLower<char>;

// Which bytes may end a run inside a tag, one table lookup a byte. A byte in
// a class is only a candidate: "<" ends a run only when "%" follows it in a
// JSP page, "%" only before ">" in a directive, "/" not in a directive.
enum StopBits : std::uint8_t {
    kStopsTagName = 1,   // blanks, "/", ">", "<"
    kStopsAttribute = 2, // blanks, "=", ">", "/", "<", "%"
    kStopsValue = 4,     // blanks, ">", "<", "%"
    kBlank = 8,          // the blanks of HTML
};

constexpr std::array<std::uint8_t, 256> kStops = [] {
    std::array<std::uint8_t, 256> table{};
    for (const char c : {' ', '\t', '\n', '\r', '\f'}) {
        table[static_cast<unsigned char>(c)] = kStopsTagName | kStopsAttribute | kStopsValue | kBlank;
    }
    table['/'] = kStopsTagName | kStopsAttribute;
    table['>'] = kStopsTagName | kStopsAttribute | kStopsValue;
    table['<'] = kStopsTagName | kStopsAttribute | kStopsValue;
    table['='] = kStopsAttribute;
    table['%'] = kStopsAttribute | kStopsValue;
    return table;
}();

inline bool mayStop(char c, StopBits bits) {
    return (kStops[static_cast<unsigned char>(c)] & bits) != 0;
}

inline bool isSpace(char c) {
    return mayStop(c, kBlank);
}

// isSpace, with the common answer for name and value bytes (above the space)
// found without the table.
inline bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ' && isSpace(c);
}

// A tag name as the parser compares it: its first eight bytes lowered
// (scan::nameKey), its size, and a hash of both. Names of at most eight bytes
// are equal ignoring case exactly when key and size are; longer ones are
// compared in full once key and size agree.
struct NameKey {
    std::uint64_t key = 0;
    std::uint64_t hash = 0;
    std::uint32_t size = 0;
};

// Bytes 8 and 9 of a name lowered, as classified names of nine and ten bytes
// are told apart by them.
constexpr std::uint32_t nameTail(const char* name, std::size_t size) {
    std::uint32_t tail = 0;
    for (std::size_t i = 8; i < size && i < kLongestClassifiedName; ++i) {
        tail |= static_cast<std::uint32_t>(static_cast<unsigned char>(lower(name[i]))) << (8 * (i - 8));
    }
    return tail;
}

constexpr std::uint64_t constKey(std::string_view name) {
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < name.size() && i < 8; ++i) {
        key |= std::uint64_t{static_cast<unsigned char>(lower(name[i]))} << (8 * i);
    }
    return key;
}

constexpr std::uint64_t hashName(std::uint64_t key, std::uint64_t size, std::uint64_t multiplier) {
    return ((key ^ (size << 56)) + size) * multiplier;
}

constexpr std::size_t kClassSlotBits = 10;

// A multiplier under which the classified names all hash to different slots
// of the class table, found at compile time: a start tag's class is then one
// load and one compare, with no probing.
constexpr std::uint64_t kNameMultiplier = [] {
    for (std::uint64_t multiplier = 0x9E3779B97F4A7C15ull;; multiplier += 2 * 0x5851F42D4C957F2Dull) {
        std::array<bool, std::size_t{1} << kClassSlotBits> taken{};
        bool distinct = true;
        for (const NameClass& entry : kNameClasses) {
            const std::size_t slot =
                hashName(constKey(entry.name), entry.name.size(), multiplier) >> (64 - kClassSlotBits);
            distinct = distinct && !taken[slot];
            taken[slot] = true;
        }
        if (distinct) {
            return multiplier;
        }
    }
}();

constexpr std::uint64_t hashName(std::uint64_t key, std::uint64_t size) {
    return hashName(key, size, kNameMultiplier);
}

// The classified names by hash, one slot each. Built at compile time, so it
// is ready before any parse.
class ClassTable {
public:
    constexpr ClassTable() {
        m_slots.fill(kNone);
        for (std::uint8_t k = 0; k < std::size(kNameClasses); ++k) {
            const std::string_view name = kNameClasses[k].name;
            Entry& entry = m_entries[k];
            entry.key = constKey(name);
            entry.size = static_cast<std::uint32_t>(name.size());
            entry.tail = nameTail(name.data(), name.size());
            entry.cls = kNameClasses[k].cls;
            m_slots[slotOf(hashName(entry.key, entry.size))] = k;
        }
    }

    // The class of the name at p (key.size bytes), or 0.
    constexpr std::uint16_t classOf(const NameKey& key, const char* p) const {
        const Entry& entry = m_entries[m_slots[slotOf(key.hash)]];
        const bool same = entry.key == key.key && entry.size == key.size &&
                          (key.size <= 8 || entry.tail == nameTail(p, key.size));
        return same ? entry.cls : 0;
    }

private:
    // The slot of no name: its entry's size (0) is no tag name's size.
    static_assert(std::size(kNameClasses) < 0xFF);
    static constexpr auto kNone = static_cast<std::uint8_t>(std::size(kNameClasses));
    struct Entry {
        std::uint64_t key = 0;
        std::uint32_t size = 0;
        std::uint32_t tail = 0;
        std::uint16_t cls = 0;
    };
    static constexpr std::size_t slotOf(std::uint64_t hash) {
        return static_cast<std::size_t>(hash >> (64 - kClassSlotBits));
    }
    std::array<std::uint8_t, std::size_t{1} << kClassSlotBits> m_slots{};
    std::array<Entry, std::size(kNameClasses) + 1> m_entries{};
};

constexpr ClassTable kClassTable;

NameKey keyOf(const char* p, std::size_t size, std::size_t readable) {
    NameKey key;
    key.key = scan::nameKey(p, size, readable);
    key.size = static_cast<std::uint32_t>(size);
    key.hash = hashName(key.key, size);
    return key;
}

struct OpenElement {
    std::uint64_t key; // NameKey::key of its name
    NodeId id;
    std::uint32_t size; // of its name
    std::uint32_t bucket;
    std::uint16_t cls;
};

class Parser {
public:
    Parser(PageTree::NodeArray& nodes, PageTree::AttributeArray& attributes, std::string_view text,
           std::uint32_t base, NodeId parent, ParseMode mode)
        : m_nodes(nodes), m_attributes(attributes), m_s(text.data()), m_n(text.size()), m_base(base),
          m_root(parent), m_mode(mode), m_counts(kNameBuckets, 0), m_current(parent),
          m_nextId(static_cast<NodeId>(nodes.size())) {
        m_open.reserve(64);
    }

    void run() {
        if (m_mode.rawText) {
            parseRawContent(0, {}, m_root);
            return;
        }
        std::size_t textStart = 0;
        std::size_t i = 0;
        while (i < m_n) {
            const std::size_t lt = static_cast<std::size_t>(scan::findLessThan(m_s + i, m_s + m_n) - m_s);
            if (lt + 1 >= m_n) {
                break;
            }
            const char c = m_s[lt + 1];
            if (isAlpha(c)) {
                addText(textStart, lt, current());
                i = parseStartTag(lt);
            } else if (c == '/' && lt + 2 < m_n && isAlpha(m_s[lt + 2])) {
                addText(textStart, lt, current());
                i = parseEndTag(lt);
            } else if (c == '%' && m_mode.jsp) {
                addText(textStart, lt, current());
                i = parseJsp(lt, current());
            } else if (c == '!') {
                addText(textStart, lt, current());
                i = parseBang(lt);
            } else if (c == '?') {
                addText(textStart, lt, current());
                i = addLeaf(NodeKind::ProcessingInstruction, lt, findByte(lt + 2, '>'), current());
            } else {
                i = lt + 1; // text
                continue;
            }
            textStart = i;
        }
        addText(textStart, m_n, current());
        while (!m_open.empty()) {
            closeTop(m_n);
        }
    }

private:
    NodeId current() const { return m_current; }
    std::uint32_t at(std::size_t offset) const { return m_base + static_cast<std::uint32_t>(offset); }
    Span span(std::size_t begin, std::size_t end) const { return {at(begin), at(end)}; }
    // Whether a JSP block ("<%") starts at offset i; never in a page that is not JSP.
    bool jspOpensAt(std::size_t i) const {
        return m_mode.jsp && m_s[i] == '<' && i + 1 < m_n && m_s[i + 1] == '%';
    }

    // Appends a node as the last child of parent; the node is written whole,
    // once.
    NodeId newNode(NodeKind kind, NodeId parent, Span startTag = {}, Span endTag = {}) {
        const NodeId id = m_nextId++;
        Node node;
        node.kind = kind;
        node.parent = parent;
        node.startTag = startTag;
        node.endTag = endTag;
        Node& p = m_nodes[parent];
        if (p.lastChild == kNoNode) {
            p.firstChild = id;
        } else {
            m_nodes[p.lastChild].nextSibling = id;
            node.previousSibling = p.lastChild;
        }
        p.lastChild = id;
        m_nodes.push_back(node);
        return id;
    }

    void addText(std::size_t begin, std::size_t end, NodeId parent) {
        if (end > begin) {
            newNode(NodeKind::Text, parent, span(begin, end), span(end, end));
        }
    }

    std::size_t addLeaf(NodeKind kind, std::size_t begin, std::size_t end, NodeId parent) {
        newNode(kind, parent, span(begin, end), span(end, end));
        return end;
    }

    // Offset just past the first `c` at or after from, or the end of the text.
    std::size_t findByte(std::size_t from, char c) const {
        if (from >= m_n) {
            return m_n;
        }
        const void* found = std::memchr(m_s + from, c, m_n - from);
        return found == nullptr ? m_n : static_cast<const char*>(found) - m_s + 1;
    }

    // Offset just past the first occurrence of needle at or after from, or the end.
    std::size_t findText(std::size_t from, std::string_view needle) const {
        if (from >= m_n) {
            return m_n;
        }
        const std::size_t pos = std::string_view(m_s + from, m_n - from).find(needle);
        return pos == std::string_view::npos ? m_n : from + pos + needle.size();
    }

    // The end of a JSP block that starts at lt ("<%").
    std::size_t jspEnd(std::size_t lt) const {
        if (lt + 3 < m_n && m_s[lt + 2] == '-' && m_s[lt + 3] == '-') {
            return findText(lt + 4, "--%>");
        }
        return findText(lt + 2, "%>");
    }

    std::size_t parseJsp(std::size_t lt, NodeId parent) {
        const char c = lt + 2 < m_n ? m_s[lt + 2] : '\0';
        if (c == '@') {
            const NodeId id = newNode(NodeKind::JspDirective, parent);
            m_nodes[id].nameSize = 2;
            const std::size_t end = parseAttributes(id, lt + 3, true);
            m_nodes[id].startTag = span(lt, end);
            m_nodes[id].endTag = span(end, end);
            return end;
        }
        NodeKind kind = NodeKind::JspScriptlet;
        if (c == '=') {
            kind = NodeKind::JspExpression;
        } else if (c == '!') {
            kind = NodeKind::JspDeclaration;
        } else if (c == '-' && lt + 3 < m_n && m_s[lt + 3] == '-') {
            kind = NodeKind::JspComment;
        }
        return addLeaf(kind, lt, jspEnd(lt), parent);
    }

    std::size_t parseBang(std::size_t lt) {
        if (lt + 3 < m_n && m_s[lt + 2] == '-' && m_s[lt + 3] == '-') {
            return addLeaf(NodeKind::Comment, lt, findText(lt + 4, "-->"), current());
        }
        constexpr std::string_view kDoctype = "doctype";
        bool doctype = lt + 2 + kDoctype.size() <= m_n;
        for (std::size_t k = 0; doctype && k < kDoctype.size(); ++k) {
            doctype = lower(m_s[lt + 2 + k]) == kDoctype[k];
        }
        return addLeaf(doctype ? NodeKind::Doctype : NodeKind::Comment, lt, findByte(lt + 2, '>'), current());
    }

    // The end of the tag name starting at from: blanks, "/", ">" and a JSP
    // block end it.
    std::size_t readName(std::size_t from) const {
        std::size_t i = from;
        while (i < m_n) {
            const char c = m_s[i];
            if (mayStop(c, kStopsTagName) && (c != '<' || jspOpensAt(i))) {
                break;
            }
            ++i;
        }
        return i;
    }

    NameKey nameKeyAt(std::size_t from, std::size_t end) const {
        return keyOf(m_s + from, end - from, m_n - from);
    }

    // Parses the attributes of a tag from `from` up to and including its end
    // (">", "/>", or "%>" for a directive); returns the offset after the tag.
    std::size_t parseAttributes(NodeId id, std::size_t from, bool directive) {
        const char* const s = m_s;
        const std::size_t n = m_n;
        const auto first = static_cast<std::uint32_t>(m_attributes.size());
        std::size_t pos = from;
        std::size_t end = n;
        bool terminated = false;
        bool selfClosing = false;
        while (true) {
            const std::size_t leadStart = pos;
            while (pos < n &&
                   (isBlank(s[pos]) || (!directive && s[pos] == '/' && pos + 1 < n && s[pos + 1] != '>'))) {
                ++pos;
            }
            if (pos >= n) {
                break;
            }
            const char c = s[pos];
            if (directive) {
                if (c == '%' && pos + 1 < n && s[pos + 1] == '>') {
                    end = pos + 2;
                    terminated = true;
                    break;
                }
            } else if (c == '>') {
                end = pos + 1;
                terminated = true;
                break;
            } else if (c == '/' && pos + 1 < n && s[pos + 1] == '>') {
                end = pos + 2;
                terminated = true;
                selfClosing = true;
                break;
            }
            Attribute a;
            if (jspOpensAt(pos)) {
                const std::size_t e = jspEnd(pos);
                a.wholeBegin = at(leadStart);
                a.name = span(pos, e);
                a.value = span(e, e);
                a.flags = Attribute::Jsp;
                m_attributes.push_back(a);
                pos = e;
                continue;
            }
            const std::size_t nameStart = pos;
            ++pos; // the first character is always part of the name, even "="
            while (pos < n && !(mayStop(s[pos], kStopsAttribute) && endsAttributeName(pos, directive))) {
                ++pos;
            }
            a.name = span(nameStart, pos);
            std::size_t p = pos;
            while (p < n && isBlank(s[p])) {
                ++p;
            }
            if (p >= n || s[p] != '=') {
                a.wholeBegin = at(leadStart);
                a.value = span(pos, pos);
                m_attributes.push_back(a);
                continue;
            }
            ++p;
            while (p < n && isBlank(s[p])) {
                ++p;
            }
            a.flags = Attribute::HasValue;
            if (p < n && (s[p] == '"' || s[p] == '\'')) {
                const char q = s[p];
                a.quote = q;
                const std::size_t valueEnd = quotedValueEnd(p + 1, q);
                a.value = span(p + 1, valueEnd);
                if (valueEnd < n) {
                    pos = valueEnd + 1;
                } else {
                    pos = n;
                    a.flags |= Attribute::Unclosed;
                }
            } else {
                const std::size_t valueEnd = unquotedValueEnd(p, directive);
                a.value = span(p, valueEnd);
                pos = valueEnd;
            }
            a.wholeBegin = at(leadStart);
            m_attributes.push_back(a);
        }
        m_terminated = terminated;
        m_selfClosing = selfClosing;
        Node& node = m_nodes[id];
        node.firstAttribute = first;
        node.attributeCount = static_cast<std::uint32_t>(m_attributes.size()) - first;
        return end;
    }

    // Whether the candidate byte at pos ends an attribute name.
    bool endsAttributeName(std::size_t pos, bool directive) const {
        switch (m_s[pos]) {
        case '/':
            return !directive;
        case '<':
            return jspOpensAt(pos);
        case '%':
            return directive && pos + 1 < m_n && m_s[pos + 1] == '>';
        default:
            return true;
        }
    }

    // Offset of the closing quote (or the end of the text); JSP blocks inside
    // the value may hold quotes of their own. Values are short: one pass over
    // the bytes beats searching for the quote and for "<%" apart.
    std::size_t quotedValueEnd(std::size_t from, char q) const {
        const char* const end = m_s + m_n;
        if (from >= m_n) {
            return m_n;
        }
        if (!m_mode.jsp) {
            return static_cast<std::size_t>(scan::findEither(m_s + from, end, q, q) - m_s);
        }
        const char* p = m_s + from;
        while (true) {
            p = scan::findEither(p, end, q, '<');
            if (p == end || *p == q) {
                return static_cast<std::size_t>(p - m_s);
            }
            const auto pos = static_cast<std::size_t>(p - m_s);
            p = jspOpensAt(pos) ? m_s + jspEnd(pos) : p + 1;
        }
    }

    std::size_t unquotedValueEnd(std::size_t from, bool directive) const {
        std::size_t pos = from;
        while (pos < m_n) {
            const char c = m_s[pos];
            if (!mayStop(c, kStopsValue)) {
                ++pos;
                continue;
            }
            if (c == '<') {
                pos = jspOpensAt(pos) ? jspEnd(pos) : pos + 1;
                continue;
            }
            if (c == '%' && !(directive && pos + 1 < m_n && m_s[pos + 1] == '>')) {
                ++pos;
                continue;
            }
            break;
        }
        return pos;
    }

    std::size_t parseStartTag(std::size_t lt) {
        const std::size_t ne = readName(lt + 1);
        const NameKey key = nameKeyAt(lt + 1, ne);
        const std::uint16_t cls = kClassTable.classOf(key, m_s + lt + 1);
        closeImplied(cls, lt);

        const NodeId id = newNode(NodeKind::Element, current());
        noteStyleOrLink(id, key);
        m_nodes[id].nameSize = static_cast<std::uint32_t>(ne - lt - 1);
        const std::size_t end = parseAttributes(id, ne, false);
        Node& node = m_nodes[id];
        node.startTag = span(lt, end);
        if (!m_terminated || m_selfClosing || (cls & kVoid) != 0) {
            node.endTag = span(end, end);
            return end;
        }
        if ((cls & kRawText) != 0) {
            return parseRawContent(end, std::string_view(m_s + lt + 1, ne - lt - 1), id);
        }
        pushOpen(id, key, cls);
        return end;
    }

    // Content of a raw-text element up to its end tag: character data and JSP
    // blocks. With an empty name, everything to the end is content.
    std::size_t parseRawContent(std::size_t from, std::string_view name, NodeId id) {
        std::size_t textStart = from;
        std::size_t pos = from;
        while (pos < m_n) {
            const void* found = std::memchr(m_s + pos, '<', m_n - pos);
            if (found == nullptr) {
                break;
            }
            const std::size_t lt = static_cast<const char*>(found) - m_s;
            if (jspOpensAt(lt)) {
                addText(textStart, lt, id);
                pos = parseJsp(lt, id);
                textStart = pos;
                continue;
            }
            if (!name.empty() && isEndTagOf(lt, name)) {
                addText(textStart, lt, id);
                const std::size_t end = findByte(lt + 2 + name.size(), '>');
                m_nodes[id].endTag = span(lt, end);
                return end;
            }
            pos = lt + 1;
        }
        addText(textStart, m_n, id);
        m_nodes[id].endTag = span(m_n, m_n);
        return m_n;
    }

    bool isEndTagOf(std::size_t lt, std::string_view name) const {
        if (lt + 2 + name.size() > m_n || m_s[lt + 1] != '/') {
            return false;
        }
        for (std::size_t k = 0; k < name.size(); ++k) {
            if (lower(m_s[lt + 2 + k]) != lower(name[k])) {
                return false;
            }
        }
        const std::size_t after = lt + 2 + name.size();
        return after == m_n || isSpace(m_s[after]) || m_s[after] == '>' || m_s[after] == '/';
    }

    std::size_t parseEndTag(std::size_t lt) {
        // The common case, an end tag "</name>" of the innermost open
        // element, is told by comparing the bytes where that name would
        // be with its name: without reading the name byte by byte. The
        // innermost name holds no byte that ends a name (nor does any
        // case variant of it, nor "<%"), so the name read would end
        // exactly where the ">" stands.
        if (!m_open.empty()) {
            const OpenElement& top = m_open.back();
            const std::size_t ne = lt + 2 + top.size;
            if (ne < m_n && m_s[ne] == '>' &&
                scan::nameKey(m_s + lt + 2, top.size, m_n - lt - 2) == top.key &&
                (top.size <= 8 || sameName(top.id, std::string_view(m_s + lt + 2, top.size)))) {
                const NodeId id = popOpen();
                m_nodes[id].endTag = span(lt, ne + 1);
                return ne + 1;
            }
        }
        const std::size_t ne = readName(lt + 2);
        const std::size_t end = ne < m_n && m_s[ne] == '>' ? ne + 1 : findByte(ne, '>');
        const NameKey key = nameKeyAt(lt + 2, ne);
        const std::string_view name(m_s + lt + 2, ne - lt - 2);
        std::size_t match = m_open.size();
        if (!m_open.empty() && m_open.back().key == key.key && m_open.back().size == key.size &&
            (key.size <= 8 || sameName(m_open.back().id, name))) {
            match = m_open.size() - 1; // the common case: it ends the innermost open element
        } else if (m_counts[bucketOf(key)] != 0) {
            for (std::size_t k = m_open.size(); k-- > 0;) {
                const OpenElement& open = m_open[k];
                if (open.key == key.key && open.size == key.size &&
                    (key.size <= 8 || sameName(open.id, name))) {
                    match = k;
                    break;
                }
            }
        }
        if (match == m_open.size()) {
            const NodeId id = newNode(NodeKind::EndTag, current(), span(lt, end), span(end, end));
            m_nodes[id].nameSize = static_cast<std::uint32_t>(ne - lt - 2);
            return end;
        }
        while (m_open.size() > match + 1) {
            closeTop(lt);
        }
        const NodeId id = popOpen();
        m_nodes[id].endTag = span(lt, end);
        return end;
    }

    bool sameName(NodeId id, std::string_view name) const {
        const Span s = nameOf(m_nodes[id]);
        const std::string_view open(m_s + (s.begin - m_base), s.size());
        return namesEqual(open, name);
    }

    static std::uint32_t bucketOf(const NameKey& key) {
        static_assert(kNameBuckets == 1024);
        return static_cast<std::uint32_t>(key.hash >> 54);
    }

    void pushOpen(NodeId id, const NameKey& key, std::uint16_t cls) {
        const std::uint32_t bucket = bucketOf(key);
        m_open.push_back({key.key, id, key.size, bucket, cls});
        m_current = id;
        ++m_counts[bucket];
        if ((cls & kCloseTargets) != 0) {
            ++m_openOfClass[std::countr_zero(static_cast<unsigned>(cls & kCloseTargets))];
        }
    }

    NodeId popOpen() {
        const OpenElement& top = m_open.back();
        --m_counts[top.bucket];
        if ((top.cls & kCloseTargets) != 0) {
            --m_openOfClass[std::countr_zero(static_cast<unsigned>(top.cls & kCloseTargets))];
        }
        const NodeId id = top.id;
        m_open.pop_back();
        m_current = m_open.empty() ? m_root : m_open.back().id;
        return id;
    }

    void closeTop(std::size_t at) {
        const NodeId id = popOpen();
        m_nodes[id].endTag = span(at, at);
    }

    // Closes, at offset at, the open elements that a start tag of class cls ends.
    void closeImplied(std::uint16_t cls, std::size_t at) {
        if (cls == 0 || m_open.empty()) {
            return;
        }
        if ((cls & kLi) != 0) {
            closeMatching(kLi, 0, kScope | kList, at);
        } else if ((cls & kDtDd) != 0) {
            closeMatching(kDtDd, 0, kScope | kDl, at);
        }
        if ((cls & kClosesP) != 0) {
            closeMatching(kP, 0, kScope, at);
        } else if ((cls & kCell) != 0) {
            closeMatching(kCell, 0, kScope | kTr | kTable | kSection, at);
        } else if ((cls & kTr) != 0) {
            closeMatching(kTr, kCell, kScope | kTable | kSection, at);
        } else if ((cls & kSection) != 0) {
            closeMatching(kSection, kCell | kTr, kScope | kTable, at);
        } else if ((cls & kOption) != 0) {
            closeMatching(kOption, 0, kScope | kSelect | kOptgroup, at);
        } else if ((cls & kOptgroup) != 0) {
            closeMatching(kOption, 0, kScope | kSelect | kOptgroup, at);
            closeMatching(kOptgroup, 0, kScope | kSelect, at);
        }
    }

    // Walks down the open elements: the first of class target is closed with
    // everything above it; classes in pass are walked through (a TR start
    // reaches past an open cell); a class in stop ends the walk.
    void closeMatching(std::uint16_t target, std::uint16_t pass, std::uint16_t stop, std::size_t at) {
        if (m_openOfClass[std::countr_zero(static_cast<unsigned>(target))] == 0) {
            return; // nothing of that class is open: the walk would close nothing
        }
        const std::size_t limit = m_open.size() > kImpliedCloseDepth ? m_open.size() - kImpliedCloseDepth : 0;
        for (std::size_t k = m_open.size(); k-- > limit;) {
            const std::uint16_t cls = m_open[k].cls;
            if ((cls & target) != 0) {
                while (m_open.size() > k) {
                    closeTop(at);
                }
                return;
            }
            if ((cls & pass) != 0) {
                continue;
            }
            if ((cls & stop) != 0) {
                return;
            }
        }
    }

    PageTree::NodeArray& m_nodes;
    PageTree::AttributeArray& m_attributes;
    const char* m_s;
    std::size_t m_n;
    std::uint32_t m_base;
    NodeId m_root;
    ParseMode m_mode;
    std::vector<OpenElement> m_open;
    std::vector<std::uint32_t> m_counts; // open elements per name bucket, so stray end tags cost nothing
    std::array<std::uint32_t, 16> m_openOfClass{}; // open elements per bit of kCloseTargets
    NodeId m_current;                              // the innermost open element, or the root
    NodeId m_nextId;                               // the id of the next node appended
    bool m_terminated = false;                     // the last tag parsed ended in ">" (or "%>")
    bool m_selfClosing = false;                    // ... and in "/>"

    // --- STYLE and LINK elements, noted for PageTree::styleAndLinkElements ---
public:
    void noteStyleAndLinksIn(std::vector<NodeId>& list) { m_styleAndLinks = &list; }

private:
    void noteStyleOrLink(NodeId id, const NameKey& key) {
        if ((key.size == 5 && key.key == constKey("style")) ||
            (key.size == 4 && key.key == constKey("link"))) {
            m_styleAndLinks->push_back(id);
        }
    }
    std::vector<NodeId>* m_styleAndLinks = nullptr;
};

} // namespace

bool namesEqual(std::string_view a, std::string_view b) {
    return tp::ascii::EqualsNoCase(a, b);
}

void PageParser::parse(PageTree& tree, std::string_view text, std::uint32_t base, NodeId parent,
                       ParseMode mode) {
    Parser parser(tree.m_nodes, tree.m_attributes, text, base, parent, mode);
    parser.noteStyleAndLinksIn(tree.m_styleAndLinks);
    parser.run();
}

namespace {

// Whether a tag name, in any case, is of the class `flag` (kRawText, kVoid, ...).
bool nameIsOfClass(std::string_view name, std::uint16_t flag) {
    return (kClassTable.classOf(keyOf(name.data(), name.size(), name.size()), name.data()) & flag) != 0;
}

} // namespace

bool PageParser::isRawTextElement(std::string_view name) {
    return nameIsOfClass(name, kRawText);
}

bool PageParser::isVoidElement(std::string_view name) {
    return nameIsOfClass(name, kVoid);
}

} // namespace tp::tree
