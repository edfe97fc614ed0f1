#pragma once

// The design view of a JSP page: every directive, standard action and
// tag-library tag shows as the placeholder OBJECT the property sheet edits.
// Its marker attributes (CLASSID, QXJSPTAG, QXSERVER, QXJSPCLOSETAG, QXMODE)
// are read from the construct; its other attributes are the construct's own,
// under their placeholder names, and writing them edits the construct's tag in
// the page, nothing else.

#include "host/design/ElementMapping.h"

#include <functional>

namespace tp::jsp {

class JspPlaceholderMapping : public design::ElementMapping {
public:
    // knowsTag answers whether a tag library the page uses defines a prefixed tag name.
    explicit JspPlaceholderMapping(std::function<bool(std::string_view)> knowsTag);

    [[nodiscard]] bool handles(const tree::PageTree& tree, tree::NodeId id) const override;
    [[nodiscard]] std::string tagName(const tree::PageTree& tree, tree::NodeId id) const override;
    [[nodiscard]] std::optional<std::string> attribute(const tree::PageTree& tree, tree::NodeId id,
                                                       std::string_view name) const override;
    bool setAttribute(tree::PageTree& tree, tree::NodeId id, std::string_view name,
                      std::optional<std::string_view> value) override;
    bool removeAttribute(tree::PageTree& tree, tree::NodeId id, std::string_view name) override;

    // The QXSERVER kind of a construct the mapping handles.
    [[nodiscard]] std::string kind(const tree::PageTree& tree, tree::NodeId id) const;

private:
    // The construct's attribute a placeholder attribute stands for; empty for markers and for the
    // OBJECT's own names written without the prefix.
    [[nodiscard]] static std::string ConstructAttribute(std::string_view storedName);
    static bool SetClosingForm(tree::PageTree& tree, tree::NodeId id, std::string_view form);

    std::function<bool(std::string_view)> m_knowsTag;
};

} // namespace tp::jsp
