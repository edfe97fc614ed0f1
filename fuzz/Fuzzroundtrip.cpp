// Parsing then saving gives the input back byte for byte, for any input read as
// either kind of page; the tree's spans cover the input exactly.

#include "host/tree/PageTree.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace tp::tree;

namespace {

void checkRoundTrip(const std::string& page, Markup markup) {
    const std::size_t size = page.size();
    const PageTree tree{page, markup};
    if (tree.save() != page || tree.outerSource(tree.root()) != page) {
        std::abort();
    }
    // Every node's pieces lie inside the page, in order, and the attributes of
    // each start tag lie inside it.
    for (NodeId id = 1; id < tree.nodeCount(); ++id) {
        const Node& n = tree.node(id);
        if (n.startTag.begin > n.startTag.end || n.startTag.end > n.endTag.begin || n.endTag.end > size) {
            std::abort();
        }
        for (std::uint32_t i = 0; i < n.attributeCount; ++i) {
            const AttributeView a = tree.attribute(id, i);
            if (a.whole.data() < tree.startTagText(id).data() ||
                a.whole.data() + a.whole.size() >
                    tree.startTagText(id).data() + tree.startTagText(id).size()) {
                std::abort();
            }
            if (a.hasValue) {
                (void)tree.decodedAttributeValue(id, a.name);
            }
        }
        if (const auto position = tree.lineColumn(id)) {
            if (tree.offsetAt(*position) != tree.sourceOffset(id)) {
                std::abort();
            }
        }
    }
}

} // namespace

// Every input is read both as a JSP page and as an HTML page.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string page(reinterpret_cast<const char*>(data), size);
    checkRoundTrip(page, Markup::Jsp);
    checkRoundTrip(page, Markup::Html);
    return 0;
}
