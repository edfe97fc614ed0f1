#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tp::design {

// The declarations of an inline style as written, for editing: reading and writing back without edits gives
// the text byte for byte, and an edit rewrites only the declaration it names, so comments, odd spacing and
// declarations this program does not know survive.
class CssDeclarationList {
public:
    explicit CssDeclarationList(std::string_view text);

    [[nodiscard]] std::string Text() const;

    // The value in force for a property (the last valid declaration of it), without "!important".
    [[nodiscard]] std::optional<std::string> Value(std::string_view name) const;
    [[nodiscard]] bool IsImportant(std::string_view name) const;

    // Rewrites the declaration in force, or appends one. Refused (false, nothing changed) for a name that is
    // not a property name or a value that is not one value: one that would end its declaration or the block
    // (a ";", "{" or "}" outside strings, an unclosed string, bracket or comment). An empty value removes.
    [[nodiscard]] bool Set(std::string_view name, std::string_view value, bool important = false);
    // Removes every declaration of the property.
    void Remove(std::string_view name);

    // Whether text is a single declaration value that Set accepts.
    [[nodiscard]] static bool IsSingleValue(std::string_view value);

private:
    struct Segment {
        std::string text; // as written, with the ";" that ends it
        std::string name; // lower case; empty when the segment is no valid declaration
        std::string value;
        bool important = false;
    };
    [[nodiscard]] const Segment* InForce(std::string_view name) const;
    [[nodiscard]] std::optional<size_t> InForceIndex(std::string_view name) const;
    static Segment Read(std::string text);

    std::vector<Segment> m_segments;
};

} // namespace tp::design
