#pragma once

// A whole file mapped read-only into memory, unmapped when the last owner lets
// go. Reading a large page this way costs no copy and no fresh memory: the
// bytes are the system's cached pages of the file.
//
// A mapping sees the file as it is, not as it was: a change another program
// writes into the file shows in the mapped bytes, and reading bytes another
// program has cut off the end of the file raises SIGBUS. Mapped pages are
// therefore only for a process that looks at a page and saves nothing. For
// the SIGBUS, Map installs a handler that ends such a process with a message
// naming the file and exit status 1 (EXIT_FAILURE) instead of a crash; faults
// outside every mapping keep the default action.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

namespace tp::doc {

class MappedFile {
public:
    // Maps size bytes of the open file fd (size > 0; the file's size when it
    // was opened), its pages read in ahead. Null when the system refuses the
    // mapping (errno says why); the caller then reads the file instead.
    static std::shared_ptr<const MappedFile> Map(int fd, std::size_t size, const std::filesystem::path& path);

    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    [[nodiscard]] std::string_view Bytes() const { return {m_data, m_size}; }

private:
    MappedFile(const char* data, std::size_t size, int slot) : m_data(data), m_size(size), m_slot(slot) {}

    const char* m_data;
    std::size_t m_size;
    int m_slot; // where the SIGBUS handler finds this mapping
};

} // namespace tp::doc
