/*
 * Presents a directive or a prefixed tag as an OBJECT element, working out each answer from the
 * page tree when asked, so no copy of the tag can go stale. Reads try the computed marker names
 * first; ConstructAttribute then translates the remaining names into the tag's own, and writes and
 * removals use the same translation. Values pass through QuoteJspValue on their way into the tree
 * and through ReadValue on their way out. A directive's name sits in the tree as its attribute 0,
 * which reads, writes and removals all keep out of reach.
 */
#include "host/jsp/JspPlaceholderMapping.h"

#include "host/jsp/JspValueQuoting.h"
#include "host/jsp/PlaceholderNames.h"
#include "host/tree/PageTree.h"
#include "platform/text/Ascii.h"

namespace tp::jsp {

namespace {

using tp::ascii::EqualsNoCase;
using tree::NodeId;
using tree::NodeKind;

bool IsDirective(const tree::PageTree& tree, NodeId id) {
    return tree.kind(id) == NodeKind::JspDirective;
}

// The name is that of the first attribute, so a directive without attributes yields an empty
// string.
std::string DirectiveName(const tree::PageTree& tree, NodeId id) {
    if (tree.attributeCount(id) == 0)
        return {};
    return std::string(tree.attribute(id, 0).name);
}

// The JSP reading of a value as written: JSP's own quoting, and the quote characters the page tree
// writes as references when a value holds both kinds.
std::string ReadValue(std::string_view written) {
    // Backslash quoting comes off first, then the references: a\"b&#39;c becomes a"b&#39;c and
    // then a"b'c. Other references, such as &amp;, stay as written.
    std::string text = UnquoteJspValue(written);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::string_view rest = std::string_view(text).substr(i);
        if (rest.starts_with("&quot;")) {
            out += '"';
            // One less than the reference's length, since the loop adds the last step: &quot; has
            // six characters, &#39; five.
            i += 5;
        } else if (rest.starts_with("&#39;") || rest.starts_with("&apos;")) {
            out += '\'';
            i += rest[1] == '#' ? 4 : 5;
        } else {
            out += rest[0];
        }
    }
    return out;
}

} // namespace

JspPlaceholderMapping::JspPlaceholderMapping(std::function<bool(std::string_view)> knowsTag)
    : m_knowsTag(std::move(knowsTag)) {}

bool JspPlaceholderMapping::handles(const tree::PageTree& tree, NodeId id) const {
    if (IsDirective(tree, id))
        return true;
    // An element counts only if its tag name has a colon: c:if is handled, table is left alone.
    return tree.kind(id) == NodeKind::Element && tree.tagName(id).find(':') != std::string_view::npos;
}

std::string JspPlaceholderMapping::tagName(const tree::PageTree&, NodeId) const {
    return "OBJECT";
}

std::string JspPlaceholderMapping::kind(const tree::PageTree& tree, NodeId id) const {
    if (IsDirective(tree, id)) {
        std::string name = DirectiveName(tree, id);
        if (EqualsNoCase(name, "page"))
            return "JSP_DIR_PAGE";
        if (EqualsNoCase(name, "taglib"))
            return "JSP_DIR_TAGLIB";
        // Every name other than page and taglib ends here, an empty one included.
        return "JSP_DIR_INCLUDE";
    }
    std::string_view name = tree.tagName(id);
    if (name.starts_with("jsp:"))
        return "JSP_STD";
    // Calling an empty std::function throws, so without a predicate each tag not starting with
    // jsp: is JSP_UNKNOWN.
    return m_knowsTag && m_knowsTag(name) ? "JSP_CTL" : "JSP_UNKNOWN";
}

std::string JspPlaceholderMapping::ConstructAttribute(std::string_view storedName) {
    if (EqualsNoCase(storedName, "width") || EqualsNoCase(storedName, "height"))
        return tp::ascii::Lower(storedName); // the box of the OBJECT is the JSP width and height
    if (IsMarkerAttribute(storedName))
        return {};
    // The name is translated and then translated back; only one that survives the round trip,
    // ignoring case, is accepted.
    std::string jspName = JspAttributeName(storedName);
    // "id" unprefixed is the OBJECT's own id, which a placeholder does not have.
    if (!EqualsNoCase(StoredAttributeName(jspName), storedName))
        return {};
    return jspName;
}

std::optional<std::string> JspPlaceholderMapping::attribute(const tree::PageTree& tree, NodeId id,
                                                            std::string_view name) const {
    if (EqualsNoCase(name, "CLASSID"))
        return std::string(kPlaceholderClassId);
    if (EqualsNoCase(name, "QXJSPTAG"))
        return IsDirective(tree, id) ? std::string("%@") : std::string(tree.tagName(id));
    if (EqualsNoCase(name, "QXSERVER"))
        return kind(tree, id);
    if (EqualsNoCase(name, "QXMODE"))
        return std::string("EDIT");
    if (EqualsNoCase(name, "QXJSPCLOSETAG")) {
        // A directive has no closing form, so the attribute reads as absent rather than empty.
        if (IsDirective(tree, id))
            return std::nullopt;
        return std::string(tree.isSelfClosing(id) ? "SELFCLOSE" : "START");
    }
    std::string jspName = ConstructAttribute(name);
    if (jspName.empty())
        return std::nullopt;
    std::optional<std::uint32_t> index = tree.findAttribute(id, jspName);
    // Index 0 of a directive is its name, not a property, so it reads as absent.
    if (!index || (IsDirective(tree, id) && *index == 0))
        return std::nullopt;
    return ReadValue(tree.attribute(id, *index).value);
}

bool JspPlaceholderMapping::setAttribute(tree::PageTree& tree, NodeId id, std::string_view name,
                                         std::optional<std::string_view> value) {
    if (EqualsNoCase(name, "QXJSPCLOSETAG"))
        return !IsDirective(tree, id) && value && SetClosingForm(tree, id, *value);
    std::string jspName = ConstructAttribute(name);
    // Writing to the attribute that carries the directive's name would alter what the directive
    // is.
    if (jspName.empty() || (IsDirective(tree, id) && EqualsNoCase(jspName, DirectiveName(tree, id))))
        return false;
    // A missing value is written as an empty one; it does not remove the attribute.
    return tree.setAttribute(id, jspName, QuoteJspValue(value.value_or("")));
}

bool JspPlaceholderMapping::removeAttribute(tree::PageTree& tree, NodeId id, std::string_view name) {
    std::string jspName = ConstructAttribute(name);
    if (jspName.empty() || (IsDirective(tree, id) && EqualsNoCase(jspName, DirectiveName(tree, id))))
        return false;
    return tree.removeAttribute(id, jspName);
}

bool JspPlaceholderMapping::SetClosingForm(tree::PageTree& tree, NodeId id, std::string_view form) {
    // The forms are matched with exact case, and anything else leaves the tree untouched.
    if (form != "SELFCLOSE" && form != "START")
        return false;
    // A tag with content keeps its body: making it self-closing would lose the content.
    return tree.setSelfClosing(id, form == "SELFCLOSE");
}

} // namespace tp::jsp
