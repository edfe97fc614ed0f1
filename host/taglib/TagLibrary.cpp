/*
 * Reads tag definitions from tag library descriptors and from tag files, and the mappings from tag
 * library URIs to locations out of a web.xml. The two XML readers share Parse, whose Doc frees the
 * libxml2 tree on every way out, and pick values by element name through ChildText; ReadTagFile
 * walks the directives of a page tree instead. Values are copied into strings, so the results
 * outlive the parsed document. The XML readers return false with a reason and then leave the
 * caller's library or mappings as they were.
 */
#include "host/taglib/TagLibrary.h"

#include "host/tree/PageTree.h"
#include "platform/text/Ascii.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <memory>

namespace tp::taglib {

namespace {

using tp::ascii::EqualsNoCase;

struct DocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;

Doc Parse(std::string_view xml, std::string& reason) {
    // xmlReadMemory takes its length as an int, so a larger size would not survive the cast below.
    if (xml.size() > static_cast<std::size_t>(INT32_MAX)) {
        reason = "the file is too large";
        return nullptr;
    }
    // No entity substitution and no network: a descriptor names nothing outside itself.
    Doc doc(xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "descriptor.xml", nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!doc) {
        const xmlError* error = xmlGetLastError();
        reason = error && error->message ? std::string("not well-formed XML: ") + error->message
                                         : "not well-formed XML";
        // libxml2 ends its messages with a newline, which would show up in the reason.
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' '))
            reason.pop_back();
    }
    return doc;
}

bool Named(const xmlNode* node, const char* name) {
    // libxml2 keeps a declared namespace prefix apart from the name, so only the local name counts
    // here.
    return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, BAD_CAST name) == 0;
}

std::string TextOf(const xmlNode* node) {
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content ? reinterpret_cast<const char*>(content) : "";
    // xmlNodeGetContent returns a newly allocated string that the caller must free, so its text is
    // copied first.
    xmlFree(content);
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    std::size_t end = text.find_last_not_of(" \t\r\n");
    return begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
}

// Looks at direct children only and takes the first match, so the <name> of a nested <attribute>
// is not taken for that of its <tag>. A missing element and an empty one both give "".
std::string ChildText(const xmlNode* node, const char* name) {
    for (const xmlNode* child = node->children; child; child = child->next)
        if (Named(child, name))
            return TextOf(child);
    return {};
}

bool IsTrue(std::string_view text) {
    return EqualsNoCase(text, "true") || EqualsNoCase(text, "yes");
}

// Only "empty" rules a body out; other values, and a missing one, leave it optional.
tags::BodyRule BodyRuleOf(std::string_view bodyContent) {
    return EqualsNoCase(bodyContent, "empty") ? tags::BodyRule::Never : tags::BodyRule::Optional;
}

// A tag without a name comes back with an empty one, which ReadDescriptor drops; attributes
// without a name are dropped here.
tags::TagDef ReadTag(const xmlNode* tag) {
    tags::TagDef def;
    def.name = ChildText(tag, "name");
    std::string body = ChildText(tag, "body-content");
    if (body.empty())
        body = ChildText(tag, "bodycontent"); // JSP 1.1 descriptors
    def.body = BodyRuleOf(body);
    for (const xmlNode* child = tag->children; child; child = child->next) {
        if (!Named(child, "attribute"))
            continue;
        tags::AttributeDef attribute;
        attribute.name = ChildText(child, "name");
        attribute.required = IsTrue(ChildText(child, "required"));
        if (!attribute.name.empty())
            def.attributes.push_back(std::move(attribute));
    }
    return def;
}

// Every element of that name below node, in document order (no recursion: descriptors may nest deep).
template <class Visit> void ForEachElement(xmlNode* top, const char* name, Visit visit) {
    xmlNode* node = top;
    while (node) {
        if (Named(node, name))
            visit(node);
        if (node->children) {
            node = node->children;
            continue;
        }
        // With no children to enter, climbs to the nearest ancestor that has a next sibling.
        // Stopping at top keeps the walk from going on to top's own siblings.
        while (node != top && !node->next)
            node = node->parent;
        if (node == top)
            break;
        node = node->next;
    }
}

} // namespace

bool ReadDescriptor(std::string_view xml, TagLibrary& library, std::string& reason) {
    Doc doc = Parse(xml, reason);
    if (!doc)
        return false;
    xmlNode* root = xmlDocGetRootElement(doc.get());
    if (!root || !Named(root, "taglib")) {
        reason = "not a tag library descriptor (its root is not <taglib>)";
        return false;
    }
    library.uri = ChildText(root, "uri");
    // Tags are added to those the library already holds, while the URI above is replaced.
    for (xmlNode* child = root->children; child; child = child->next)
        if (Named(child, "tag")) {
            tags::TagDef def = ReadTag(child);
            if (!def.name.empty())
                library.tags.push_back(std::move(def));
        }
    return true;
}

bool ReadWebXmlMappings(std::string_view xml, std::vector<std::pair<std::string, std::string>>& mappings,
                        std::string& reason) {
    Doc doc = Parse(xml, reason);
    if (!doc)
        return false;
    // Older web.xml files hold <taglib> directly under the root and later ones inside
    // <jsp-config>; a walk over all levels finds both. An entry lacking either half is dropped,
    // and a file without entries still counts as read.
    ForEachElement(xmlDocGetRootElement(doc.get()), "taglib", [&](xmlNode* taglib) {
        std::string uri = ChildText(taglib, "taglib-uri");
        std::string location = ChildText(taglib, "taglib-location");
        if (!uri.empty() && !location.empty())
            mappings.emplace_back(std::move(uri), std::move(location));
    });
    return true;
}

tags::TagDef ReadTagFile(std::string name, std::string_view source) {
    tags::TagDef def;
    def.name = std::move(name);
    def.body = tags::BodyRule::Optional;
    tree::PageTree page{std::string(source)};
    for (tree::NodeId id = page.root(); id != tree::kNoNode; id = page.nextInOrder(id)) {
        // A directive's name is stored as its first attribute, so one without attributes has no
        // name to read. In <%@ tag body-content="empty" %>, attribute 0 is "tag".
        if (page.kind(id) != tree::NodeKind::JspDirective || page.attributeCount(id) == 0)
            continue;
        std::string_view directive = page.attribute(id, 0).name;
        auto value = [&](std::string_view attribute) {
            std::optional<std::string_view> text = page.attributeValue(id, attribute);
            // A missing attribute reads as "", so without "required" an attribute counts as
            // optional.
            return text ? std::string(*text) : std::string();
        };
        if (directive == "tag") {
            // An absent or empty body-content keeps what is already set, at first Optional; if
            // several directives give one, the last counts.
            if (std::string body = value("body-content"); !body.empty())
                def.body = BodyRuleOf(body);
        } else if (directive == "attribute") {
            tags::AttributeDef attribute;
            attribute.name = value("name");
            attribute.required = IsTrue(value("required"));
            if (!attribute.name.empty())
                def.attributes.push_back(std::move(attribute));
        }
    }
    return def;
}

} // namespace tp::taglib
