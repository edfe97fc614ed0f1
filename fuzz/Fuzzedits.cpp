// Random edit sequences. Always: the saved text parses and saves back to
// itself, and the whole tree's source equals the save. With attribute edits
// only: the saved text parses to the same tree with the same attributes, so a
// written value never ended its attribute early and untouched attributes kept
// their bytes.

#include "host/tree/PageTree.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace tp::tree;

namespace {

// The list holds "id" and "ID" so that an edit can name an attribute in a case other than the one
// the tag uses.
const char* const kNames[] = {"id", "ID", "class", "href", "x:y", "data-a", "value", "WIDTH", "%x"};
using namespace std::string_view_literals;

// Values and markup include NUL bytes and invalid UTF-8: every byte survives.
const std::string_view kValues[] = {
    "",        "a",         "a b",   "\"", "'",  "\"'",           "a\"b'c", "<%= x(\"q\") %>",
    "<% open", "%>",        "&amp;", ">",  "x/", "<%-- c --%>\"", "\n\t",   "<script>",
    "a\0b"sv,  "\xff\xfe"sv};
const char* const kTagNames[] = {"span", "b", "c:out", "jsp:include", "x-y"};
const std::string_view kMarkup[] = {
    "<b>x</b>",   "<%@ page a=\"1\" %>", "<li>",    "</div>",          "text",
    "<!-- c -->", "<p a='1'>",           "<% x %>", "<i>\0\xff</i>"sv, "\xc3(\0"sv};

// Hands out the edit bytes one at a time. Once they run out it gives 0 and leaves the pointer
// alone, so an edit whose arguments are cut short still runs, with the first entry of each table.
struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::uint8_t next() {
        if (size == 0) {
            return 0;
        }
        --size;
        return *data++;
    }
};

// Uses one byte, reduced to the table's length: with the five tag names, byte 7 picks entry 2,
// "c:out". Adding an entry changes what existing inputs select.
template <typename T, std::size_t N> const T& pick(Reader& r, const T (&table)[N]) {
    return table[r.next() % N];
}

// Flattens the tree into text that can be compared: a line per node after the root, with its kind,
// tag name and attributes. The equals sign keeps a bare attribute (|id) apart from one with an
// empty value (|id=).
std::string dumpAttributes(const PageTree& tree) {
    std::string out;
    for (NodeId at = tree.nextInOrder(tree.root()); at != kNoNode; at = tree.nextInOrder(at)) {
        out += std::to_string(static_cast<int>(tree.kind(at)));
        out += tree.tagName(at);
        for (std::uint32_t i = 0; i < tree.attributeCount(at); ++i) {
            const AttributeView a = tree.attribute(at, i);
            out += '|';
            out += a.name;
            out += a.hasValue ? "=" : "";
            out += a.value;
        }
        out += '\n';
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    // The first byte carries two independent flags: 3, for example, means attribute edits only on
    // an HTML page.
    const bool attributesOnly = (data[0] & 1) != 0;
    const Markup markup = (data[0] & 2) != 0 ? Markup::Html : Markup::Jsp;
    // At most 47 bytes go to edits and the rest is the page. With size 10 and a second byte of 50,
    // 50 % 48 gives 2 edit bytes and leaves 6 for the page.
    const std::size_t opBytes = std::min<std::size_t>(data[1] % 48, size - 2);
    Reader ops{data + 2, opBytes};
    const std::string page(reinterpret_cast<const char*>(data + 2 + opBytes), size - 2 - opBytes);
    PageTree tree{page, markup};
    // An open mark and the text at it: rolling back must give that text again.
    std::optional<PageTree::EditMark> mark;
    std::string atMark;
    // An edit needs three bytes before its arguments: one for the operation and two for the node.
    while (ops.size >= 3) {
        const std::uint8_t op = ops.next() % (attributesOnly ? 3 : 9);
        // The node count is read anew for each edit, because earlier edits may have changed it.
        const auto id = static_cast<NodeId>((ops.next() * 256u + ops.next()) % tree.nodeCount());
        switch (op) {
        case 0:
            tree.setAttribute(id, pick(ops, kNames), pick(ops, kValues));
            break;
        case 1:
            tree.setBareAttribute(id, pick(ops, kNames));
            break;
        case 2:
            tree.removeAttribute(id, pick(ops, kNames));
            break;
        case 3:
            tree.renameTag(id, pick(ops, kTagNames));
            break;
        case 4:
            tree.insertMarkup(id, static_cast<InsertWhere>(ops.next() % 4), pick(ops, kMarkup));
            break;
        case 5:
            tree.removeNode(id);
            break;
        case 6:
            tree.replaceContent(id, pick(ops, kMarkup));
            break;
        case 7:
            tree.setSelfClosing(id, (ops.next() & 1) != 0);
            break;
        // Operation 8 alternates: the first opens a mark and keeps the text, the next rolls back
        // and compares. Resetting the mark lets a later one start afresh, so one mark at most is
        // open.
        default:
            if (!mark) {
                mark = tree.markEdits();
                atMark = tree.save();
                break;
            }
            tree.rollbackTo(*mark);
            mark.reset();
            if (tree.save() != atMark) {
                std::abort();
            }
            break;
        }
    }
    if (mark) {
        tree.endMark(*mark);
    }
    const std::string saved = tree.save();
    if (tree.outerSource(tree.root()) != saved) {
        std::abort();
    }
    const PageTree again{saved, markup};
    if (again.save() != saved) {
        std::abort();
    }
    // The other edits are left out because inserted pieces such as a lone "</div>" can parse into
    // a different tree once they are part of the whole text.
    if (attributesOnly && dumpAttributes(again) != dumpAttributes(tree)) {
        std::abort();
    }
    if (!tree.isEdited() && saved != page) {
        std::abort();
    }
    return 0;
}
