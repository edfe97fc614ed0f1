#pragma once

// The bytes a page tree is parsed from, held once for the tree's lifetime.
// Usually a string the tree owns; for a page only looked at, bytes another
// object keeps alive and unchanged (a read-only mapping of the page's file)
// together with that keeper, so the page is never copied. Moving a source
// text never copies its bytes; the tree never writes to them.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace tp::tree {

class SourceText {
public:
    SourceText() = default;
    // Implicit: a string is the ordinary source of a tree.
    SourceText(std::string text) : m_owned(std::move(text)) {}
    SourceText(const char* text) : m_owned(text) {}
    // Bytes that stay valid and unchanged while keeper lives.
    SourceText(std::string_view bytes, std::shared_ptr<const void> keeper)
        : m_kept(bytes), m_keeper(std::move(keeper)) {}

    // A view of the bytes, valid while this object lives (and is not moved from).
    [[nodiscard]] std::string_view view() const { return m_keeper ? m_kept : std::string_view(m_owned); }
    [[nodiscard]] std::size_t size() const { return view().size(); }
    // Whether the bytes belong to a keeper rather than to this object.
    [[nodiscard]] bool isKept() const { return m_keeper != nullptr; }
    // Memory this object holds of its own (kept bytes belong to their keeper).
    [[nodiscard]] std::size_t ownedCapacity() const { return m_owned.capacity(); }

private:
    std::string m_owned;
    std::string_view m_kept;
    std::shared_ptr<const void> m_keeper;
};

} // namespace tp::tree
