#pragma once

// Reading a page file whole and saving it without ever leaving a page half
// written. The new text goes to a temporary file in the page's folder, is
// flushed to disk and renamed over the page, so a reader sees either the old
// page or the new one. The page keeps its mode, owner, group, extended
// attributes and ACLs where the system allows (a note says what could not be
// kept). A page with several hard links is written in place, after a flushed
// backup copy beside it, so every name sees the new text. A page the user may
// not write, or one that changed on disk since it was read, is refused. Every
// failure says why and leaves the old page as it was.

#include "host/tree/SourceText.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tp::doc {

class [[nodiscard]] FileResult {
public:
    static FileResult Success() { return FileResult(); }
    static FileResult Failure(std::string reason) { return FileResult(std::move(reason)); }
    static FileResult ChangedOnDisk(std::string reason) {
        FileResult result(std::move(reason));
        result.m_changedOnDisk = true;
        return result;
    }

    bool Ok() const { return m_reason.empty(); }
    explicit operator bool() const { return Ok(); }
    // One sentence for the user, naming the file; empty on success.
    const std::string& Reason() const { return m_reason; }
    // The save was refused because another program changed the page.
    bool IsChangedOnDisk() const { return m_changedOnDisk; }
    // What a successful save could not keep (owner, group, mode, attributes).
    const std::vector<std::string>& Notes() const { return m_notes; }
    void AddNote(std::string note) { m_notes.push_back(std::move(note)); }

private:
    FileResult() = default;
    explicit FileResult(std::string reason) : m_reason(std::move(reason)) {}

    std::string m_reason;
    bool m_changedOnDisk = false;
    std::vector<std::string> m_notes;
};

// What a page file was when it was read or saved: enough to tell whether
// another program has written it since.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::timespec modified{};
    std::uint64_t hash = 0;

    bool operator==(const FileStamp& other) const;
};

struct [[nodiscard]] PageText {
    FileResult result = FileResult::Success();
    std::string text;
    FileStamp stamp;
};

// A page read only to be looked at: nothing read this way is ever saved.
struct [[nodiscard]] PageView {
    FileResult result = FileResult::Success();
    tree::SourceText bytes;
};

// Pages larger than this are refused rather than read.
inline constexpr std::size_t kMaxPageBytes = std::size_t{1} << 30;

class PageFile {
public:
    [[nodiscard("a page that could not be read has no text")]] static PageText
    Read(const std::filesystem::path& path, std::size_t maxBytes = kMaxPageBytes);
    // Reads a page only to look at it: a large page is mapped rather than
    // copied (see MappedFile for what that means while the process runs), and
    // no stamp is taken, since nothing read this way may be saved.
    [[nodiscard("a page that could not be read has no text")]] static PageView
    View(const std::filesystem::path& path, std::size_t maxBytes = kMaxPageBytes);

    // Saves text as the file's new contents. With opened, the save is refused
    // (and nothing written) when the file is no longer what opened describes;
    // after a successful save opened describes the file written.
    [[nodiscard("a failed save must be reported")]] static FileResult
    Save(const std::filesystem::path& path, std::string_view text, FileStamp* opened = nullptr);

    // Tests only: called in every save just before the file is checked for
    // changes by others, so a test can be that other writer. Empty to remove.
    static void SetBeforeChangeCheckForTesting(std::function<void(const std::filesystem::path&)> hook);
};

} // namespace tp::doc
