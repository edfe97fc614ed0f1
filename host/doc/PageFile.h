#pragma once

// Reading a page file whole and saving it atomically: the new text goes to a
// temporary file in the page's folder, is flushed to disk and renamed over the
// page, so a reader sees either the old page or the new one, never a mix. The
// page keeps its mode. Every failure says why and leaves the old page as it was.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace tp::doc {

class [[nodiscard]] FileResult {
public:
    static FileResult Success() { return FileResult(); }
    static FileResult Failure(std::string reason) { return FileResult(std::move(reason)); }

    bool Ok() const { return m_reason.empty(); }
    explicit operator bool() const { return Ok(); }
    // One sentence for the user, naming the file; empty on success.
    const std::string& Reason() const { return m_reason; }

private:
    FileResult() = default;
    explicit FileResult(std::string reason) : m_reason(std::move(reason)) {}

    std::string m_reason;
};

struct [[nodiscard]] PageText {
    FileResult result = FileResult::Success();
    std::string text;
};

// Pages larger than this are refused rather than read.
inline constexpr std::size_t kMaxPageBytes = std::size_t{1} << 30;

class PageFile {
public:
    [[nodiscard("a page that could not be read has no text")]] static PageText
    Read(const std::filesystem::path& path, std::size_t maxBytes = kMaxPageBytes);

    [[nodiscard("a failed save must be reported")]] static FileResult Save(const std::filesystem::path& path,
                                                                           std::string_view text);
};

} // namespace tp::doc
