#pragma once

// Read-only access to a zip archive such as a Java jar: the names of its
// entries and the bytes of one entry. A missing, unreadable or damaged archive
// opens as not Ok and lists nothing; an entry that fails its checksum, is too
// large or cannot be inflated reads as nothing. Nothing here throws.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tp::zip {

// Entries larger than this are not read (a class file is a few kilobytes).
inline constexpr std::size_t kMaxEntryBytes = std::size_t{64} << 20;

class ZipReader {
public:
    explicit ZipReader(const std::filesystem::path& path);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    bool Ok() const { return m_archive != nullptr; }
    // Every entry's name, in the archive's order (folders end in '/').
    std::vector<std::string> EntryNames() const;
    // The uncompressed bytes of the entry of that name, or nothing.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> Read(const std::string& name,
                                                                std::size_t maxBytes = kMaxEntryBytes) const;

private:
    struct Archive;
    Archive* m_archive = nullptr;
};

} // namespace tp::zip
