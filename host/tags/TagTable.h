#pragma once

// The tag definitions of the host: every tag type the editor knows, its braced
// type GUID, its known attributes and whether it is written with a body. The
// rows live in TagTable.cpp as a table; this class expands them once.

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tp::tags {

// Whether a tag may be written without a body (the value IQXTag::get_SelfClose gives).
enum class BodyRule : long {
    Required = 0, // always written with content and an end tag
    Optional = 1, // either form is fine
    Never = 2,    // an empty element: never has content
};

struct AttributeDef {
    std::string name;          // spelling as the table gives it
    bool required = false;     // the tag is incomplete without it
    bool url = false;          // its value is a URL (relative to the page)
    bool escaped = false;      // stored escaped in the design view
    std::string allowedValues; // comma-separated; empty when any value goes
};

struct TagDef {
    std::string name;
    std::string guid; // braced, upper case
    BodyRule body = BodyRule::Required;
    std::vector<AttributeDef> attributes;

    const AttributeDef* FindAttribute(std::string_view attributeName) const;
};

class TagTable {
public:
    // The process-wide table, built on first use.
    static const TagTable& Instance();

    // Tag names compare ignoring ASCII case, except names with a prefix
    // ("jsp:useBean", "c:forEach"): those are XML names and compare exactly.
    const TagDef* Find(std::string_view tagName) const;

    std::span<const TagDef> Tags() const { return m_tags; }

    // Every attribute name of every tag, once (compared ignoring case), with
    // the flags of its first definition; escaped when any definition says so.
    std::span<const AttributeDef> AllAttributes() const { return m_allAttributes; }

    // The key under which a tag name is looked up: lower case unless prefixed.
    static std::string LookupKey(std::string_view tagName);

private:
    TagTable();

    std::vector<TagDef> m_tags;
    std::unordered_map<std::string, size_t> m_index;
    std::vector<AttributeDef> m_allAttributes;
};

// The type GUIDs this host gives to tag types without a well-known GUID are
// {5450nnnn-5450-4000-8000-746167707270}, nnnn a serial that the table fixes per
// tag and never reuses; this is their common end.
inline constexpr std::string_view kOwnGuidSuffix = "-5450-4000-8000-746167707270}";

} // namespace tp::tags
