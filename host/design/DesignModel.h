#pragma once

#include "host/design/CssText.h"
#include "host/design/ElementMapping.h"
#include "host/design/ImageSize.h"
#include "host/design/StyleClasses.h"
#include "host/tree/Node.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tp::tree {
class PageTree;
}

namespace tp::design {

using tree::kNoNode;
using tree::NodeId;

// An attribute as a browser's getAttribute types it.
struct AttributeValue {
    enum class Type { Null, Boolean, Handler, Number, String };
    Type type = Type::Null;
    bool boolean = false;
    std::int32_t number = 0;
    std::string text; // the decoded text (the handler's source for Handler)
};

// The rendered text of the body and where each element's own text lies in it (byte offsets).
struct RenderedText {
    std::string text;
    std::unordered_map<NodeId, std::pair<std::size_t, std::size_t>> spans;
};

struct StyleSheetInfo {
    NodeId owner = kNoNode; // the STYLE or LINK element
    std::string href;       // the LINK's HREF, "" for STYLE
    std::string text;
    std::vector<CssRule> rules;
};

// A stretch of RenderedText::text.
struct TextSpan {
    std::size_t start = 0;
    std::size_t end = 0;
};

// The design view's document model: browser semantics over the lossless page tree. Elements are the tree's
// nodes, named by node id; every change is an edit of the tree, so saving the tree keeps every byte that
// was not touched. Pages without a BODY element get the tree's root as their implied body.
class DesignModel {
public:
    DesignModel(std::shared_ptr<tree::PageTree> tree, std::filesystem::path pageFolder);

    [[nodiscard]] tree::PageTree& tree() { return *m_tree; }
    [[nodiscard]] const tree::PageTree& tree() const { return *m_tree; }
    // Changes with every edit of the document's elements or text, and when the tree rolls edits back;
    // attribute edits leave it, so that text ranges and collections made before them stay valid.
    [[nodiscard]] std::uint64_t revision() const;

    // Shows further kinds of nodes as elements (JSP placeholders); the first mapping that handles a node
    // wins. Page elements that no mapping handles appear as themselves.
    void addMapping(std::unique_ptr<ElementMapping> mapping);
    [[nodiscard]] const std::filesystem::path& pageFolder() const { return m_pageFolder; }

    // --- structure ---------------------------------------------------------------
    [[nodiscard]] bool isElement(NodeId id) const;
    // Upper case; "BODY" for the implied body.
    [[nodiscard]] std::string tagName(NodeId id) const;
    [[nodiscard]] bool hasTagName(NodeId id, std::string_view name) const;
    [[nodiscard]] NodeId parentElement(NodeId id) const;
    [[nodiscard]] NodeId body() const;
    // The first element with that tag name, in document order.
    [[nodiscard]] NodeId findFirst(std::string_view tagName) const;
    // The elements inside `within`, in document order; with tagName only those (ignoring case).
    [[nodiscard]] std::vector<NodeId> descendants(NodeId within, std::string_view tagName = {}) const;
    [[nodiscard]] std::vector<NodeId> children(NodeId id) const;
    [[nodiscard]] bool contains(NodeId ancestor, NodeId node) const;

    // --- attributes --------------------------------------------------------------
    [[nodiscard]] AttributeValue getAttribute(NodeId id, std::string_view name) const;
    // The decoded value; "" for an attribute without value; nullopt when absent.
    [[nodiscard]] std::optional<std::string> attributeText(NodeId id, std::string_view name) const;
    // Each returns false when the node cannot take the edit. Setting the value an attribute already has
    // changes nothing.
    bool setAttributeText(NodeId id, std::string_view name, std::string_view value);
    bool setBareAttribute(NodeId id, std::string_view name);
    // *removed tells whether the attribute was there.
    bool removeAttribute(NodeId id, std::string_view name, bool* removed = nullptr);

    // --- content -----------------------------------------------------------------
    [[nodiscard]] std::string innerText(NodeId id) const;
    bool setInnerText(NodeId id, std::string_view text);
    [[nodiscard]] std::string innerHTML(NodeId id) const;
    bool setInnerHTML(NodeId id, std::string_view markup);
    [[nodiscard]] std::string outerHTML(NodeId id) const;
    // "" removes the element.
    bool setOuterHTML(NodeId id, std::string_view markup);
    // Returns the first inserted node, kNoNode when nothing was inserted.
    NodeId insertAdjacentHTML(NodeId id, tree::InsertWhere where, std::string_view markup);
    // The body's rendered text, computed once per revision.
    [[nodiscard]] const RenderedText& documentText() const;

    // --- style -------------------------------------------------------------------
    [[nodiscard]] std::string cssText(NodeId id) const;
    // "" removes the STYLE attribute.
    bool setCssText(NodeId id, std::string_view text);
    [[nodiscard]] std::vector<StyleSheetInfo> styleSheets() const;
    // The class list of those sheets (see StyleClasses.h): the same entries as walking styleSheets()' rules,
    // with only the declarations of the rules that give an entry, and of those only the last, normalised
    // (names and texts end at a NUL character, as they do through the document's interfaces).
    [[nodiscard]] std::vector<StyleClass> styleClasses() const;
    // The same list with each entry's declarations as its rule writes them (comments removed), not yet
    // normalised: NormaliseCssText gives the text styleClasses() has, which a chooser needs only for the
    // entry it shows.
    [[nodiscard]] std::vector<StyleClass> styleClassDeclarations() const;

    // --- document ----------------------------------------------------------------
    [[nodiscard]] std::string title() const;
    bool setTitle(std::string_view title);
    [[nodiscard]] std::string charset() const;
    bool setCharset(std::string_view charset);

    // --- element kinds -----------------------------------------------------------
    // WIDTH and HEIGHT when given as numbers, else the image file's own size (the other side scaled when
    // only one is given); 0 for what is not known.
    [[nodiscard]] ImageSize renderedImageSize(NodeId image) const;
    [[nodiscard]] std::vector<NodeId> options(NodeId select) const;
    [[nodiscard]] std::string optionText(NodeId option) const;
    [[nodiscard]] bool optionSelected(NodeId option) const;
    void setOptionSelected(NodeId option, bool selected);
    // Inserts markup before the option at index `before` or, past the end, at the end of the select.
    NodeId insertIntoSelect(NodeId select, std::size_t before, std::string_view markup);

    // --- selection ---------------------------------------------------------------
    [[nodiscard]] const std::optional<TextSpan>& selection() const { return m_selection; }
    void setSelection(std::optional<TextSpan> span) { m_selection = span; }

    // Whether the tag name is written in lower case in the page, so that markup we add can follow it.
    [[nodiscard]] bool writtenInLowerCase(NodeId id) const;

private:
    void touched() { ++m_revision; }
    [[nodiscard]] std::string render(NodeId within, RenderedText* spans) const;
    [[nodiscard]] NodeId headElement() const;
    [[nodiscard]] ElementMapping* mappingOf(NodeId id) const;
    [[nodiscard]] bool isElementNode(NodeId id) const;
    // Calls visit(owner, href, text) for each STYLE element and each LINK to a style sheet, in document
    // order; href is "" for STYLE, text is the linked file's text ("" when it cannot be read).
    void forEachStyleSheet(
        const std::function<void(NodeId owner, std::string href, std::string text)>& visit) const;

    std::shared_ptr<tree::PageTree> m_tree;
    std::filesystem::path m_pageFolder;
    std::uint64_t m_revision = 0;
    std::vector<std::unique_ptr<ElementMapping>> m_mappings;
    std::unordered_map<NodeId, bool> m_optionSelection; // current selection states that differ from markup
    std::optional<TextSpan> m_selection;
    mutable std::optional<RenderedText> m_documentText;
    mutable std::uint64_t m_documentTextRevision = 0;
    mutable NodeId m_body = kNoNode;
    mutable std::uint64_t m_bodyRevision = 0; // revision + 1 when m_body is known
};

} // namespace tp::design
