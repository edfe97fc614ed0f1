#include "host/doc/PageFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tp::doc {
namespace {

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// Closes a descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }

    int Get() const { return m_fd; }
    bool Valid() const { return m_fd >= 0; }
    // Closing can report a deferred write error, so the save asks for it.
    int Close() {
        if (m_fd < 0)
            return 0;
        int rc = ::close(m_fd);
        m_fd = -1;
        return rc;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A rename over a symbolic link would replace the link with a file; the save
// goes to the file the link names instead.
std::filesystem::path ResolveLinks(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error))
        return path;
    auto target = std::filesystem::canonical(path, error);
    return error ? path : target;
}

} // namespace

PageText PageFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    PageText page;
    // Non-blocking, so that a FIFO given as the page cannot hang the program.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.Valid()) {
        int error = errno;
        if (error == ENOENT)
            page.result = FileResult::Failure("Cannot open " + Quoted(path) + ": the file does not exist.");
        else
            page.result = FileResult::Failure("Cannot open " + Quoted(path) + ": " + ErrnoText(error) + ".");
        return page;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        page.result = FileResult::Failure("Cannot read " + Quoted(path) + ": " + ErrnoText(errno) + ".");
        return page;
    }
    if (S_ISDIR(info.st_mode)) {
        page.result = FileResult::Failure("Cannot open " + Quoted(path) + ": it is a directory, not a page.");
        return page;
    }
    if (!S_ISREG(info.st_mode)) {
        page.result = FileResult::Failure("Cannot open " + Quoted(path) + ": it is not a regular file.");
        return page;
    }
    auto size = static_cast<std::size_t>(info.st_size);
    if (size > maxBytes) {
        page.result =
            FileResult::Failure("Cannot open " + Quoted(path) + ": it is too large (" + std::to_string(size) +
                                " bytes; at most " + std::to_string(maxBytes) + " bytes can be edited).");
        return page;
    }
    page.text.resize(size);
    std::size_t filled = 0;
    // The file may change size while it is read; read to its end but never past
    // the limit. Once the size it had is read, a small probe asks whether more
    // came, so that the usual end of file costs no larger buffer.
    for (;;) {
        char probe[4096];
        const bool probing = filled == page.text.size();
        char* into = probing ? probe : page.text.data() + filled;
        const std::size_t room = probing ? sizeof probe : page.text.size() - filled;
        ssize_t got = ::read(fd.Get(), into, room);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            page.result = FileResult::Failure("Cannot read " + Quoted(path) + ": " + ErrnoText(errno) + ".");
            page.text.clear();
            return page;
        }
        if (got == 0)
            break;
        if (probing)
            page.text.append(probe, static_cast<std::size_t>(got));
        filled += static_cast<std::size_t>(got);
        if (filled > maxBytes)
            break;
    }
    if (filled > maxBytes) {
        page.result = FileResult::Failure("Cannot open " + Quoted(path) + ": it is too large (at most " +
                                          std::to_string(maxBytes) + " bytes can be edited).");
        page.text.clear();
        return page;
    }
    page.text.resize(filled);
    return page;
}

FileResult PageFile::Save(const std::filesystem::path& requested, std::string_view text) {
    const std::filesystem::path path = ResolveLinks(requested);
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");

    struct stat old {};
    bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return FileResult::Failure("Cannot save " + Quoted(requested) + ": it is a directory.");
    mode_t mode = exists ? (old.st_mode & 07777) : 0666;
    if (!exists) {
        // A new page gets the mode any new file of this user gets.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }

    std::string temporary = (folder / ("." + path.filename().string() + ".tagprops-XXXXXX")).string();
    FileDescriptor fd(::mkstemp(temporary.data()));
    if (!fd.Valid()) {
        return FileResult::Failure("Cannot save " + Quoted(requested) +
                                   ": no temporary file can be created in " + Quoted(folder) + " (" +
                                   ErrnoText(errno) + ").");
    }
    auto fail = [&](const std::string& what) {
        int error = errno;
        fd.Close();
        ::unlink(temporary.c_str());
        return FileResult::Failure("Cannot save " + Quoted(requested) + ": " + what + " (" +
                                   ErrnoText(error) + "). The page was not changed.");
    };
    if (!WriteAll(fd.Get(), text))
        return fail("writing failed");
    if (::fchmod(fd.Get(), mode) != 0)
        return fail("its mode could not be kept");
    if (exists && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
        // Keeping the owner only works with the right privileges; the mode is what matters.
        [[maybe_unused]] int ignored = ::fchown(fd.Get(), old.st_uid, old.st_gid);
    }
    if (::fsync(fd.Get()) != 0)
        return fail("flushing to disk failed");
    if (fd.Close() != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        return FileResult::Failure("Cannot save " + Quoted(requested) + ": writing failed (" +
                                   ErrnoText(error) + "). The page was not changed.");
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        return FileResult::Failure("Cannot save " + Quoted(requested) +
                                   ": the new text could not replace it (" + ErrnoText(error) +
                                   "). The page was not changed.");
    }
    // The rename itself is durable only once the folder is flushed.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Valid())
        ::fsync(dir.Get());
    return FileResult::Success();
}

} // namespace tp::doc
