#pragma once

// A jar (zip) archive opened for reading: the names of its entries and the
// bytes of one entry. Damaged archives and entries answer with the reason.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tp::zip {

class JarFile {
public:
    // Null with the reason when the file is missing or not a readable archive.
    [[nodiscard]] static std::unique_ptr<JarFile> Open(const std::filesystem::path& path,
                                                       std::string& reason);
    ~JarFile();
    JarFile(const JarFile&) = delete;
    JarFile& operator=(const JarFile&) = delete;

    [[nodiscard]] std::vector<std::string> EntryNames() const;
    // The entry's bytes; nullopt with the reason when it is missing, damaged or larger than the limit.
    [[nodiscard]] std::optional<std::string> Read(std::string_view name, std::string& reason) const;

    // Entries are read whole; a descriptor is far smaller than this.
    static constexpr std::size_t kMaxEntrySize = 16u << 20;

private:
    struct Handle;
    explicit JarFile(std::unique_ptr<Handle> handle);
    std::unique_ptr<Handle> m_handle;
};

} // namespace tp::zip
