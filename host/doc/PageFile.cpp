#include "host/doc/PageFile.h"

#include "host/doc/MappedFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/xattr.h>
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
    void Reset(int fd) {
        Close();
        m_fd = fd;
    }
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

std::function<void(const std::filesystem::path&)>& BeforeChangeCheck() {
    static std::function<void(const std::filesystem::path&)> hook;
    return hook;
}

std::uint64_t HashOf(std::string_view bytes) {
    return std::hash<std::string_view>{}(bytes);
}

FileStamp StampOf(const struct stat& info, std::string_view bytes) {
    FileStamp stamp;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = static_cast<std::uint64_t>(info.st_size);
    stamp.modified = info.st_mtim;
    stamp.hash = HashOf(bytes);
    return stamp;
}

std::string ModeText(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// Reads the whole of an open file from its start.
bool ReadWhole(int fd, std::string& bytes) {
    bytes.clear();
    char buffer[65536];
    off_t offset = 0;
    for (;;) {
        ssize_t got = ::pread(fd, buffer, sizeof buffer, offset);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            return true;
        bytes.append(buffer, static_cast<std::size_t>(got));
        offset += got;
    }
}

bool WriteAllAt(int fd, std::string_view text) {
    off_t offset = 0;
    while (!text.empty()) {
        ssize_t written = ::pwrite(fd, text.data(), text.size(), offset);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(written));
        offset += written;
    }
    return true;
}

// The temporary file's name: hidden, beside the page, named after it, and no
// longer than the folder's file system allows however long the page's name.
std::string TemporaryName(const std::filesystem::path& folder, const std::string& pageName) {
    static constexpr std::string_view kSuffix = ".tagprops-XXXXXX";
    long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (limit <= 0)
        limit = NAME_MAX;
    std::size_t room = static_cast<std::size_t>(limit) - kSuffix.size() - 1;
    std::string stem = pageName.substr(0, std::min(room, pageName.size()));
    // Never cut a UTF-8 character in two.
    while (stem.size() < pageName.size() && !stem.empty() &&
           (static_cast<unsigned char>(pageName[stem.size()]) & 0xC0) == 0x80)
        stem.pop_back();
    return (folder / ("." + stem + std::string(kSuffix))).string();
}

// The file at path is still the one opened describes; on a change, why not.
std::optional<std::string> ChangeSince(const std::filesystem::path& path, const FileStamp& opened) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat now {};
    if (!fd.Valid() || ::fstat(fd.Get(), &now) != 0)
        return "it can no longer be opened";
    FileStamp stamp = StampOf(now, {});
    stamp.hash = opened.hash;
    if (!(stamp == opened))
        return "it was written";
    std::string bytes;
    if (!ReadWhole(fd.Get(), bytes))
        return "it can no longer be read";
    if (HashOf(bytes) != opened.hash)
        return "its text differs";
    return std::nullopt;
}

// A save that failed before the page was touched.
FileResult NotSaved(const std::filesystem::path& requested, const std::string& what, int error) {
    return FileResult::Failure("Cannot save " + Quoted(requested) + ": " + what + " (" + ErrnoText(error) +
                               "). The page was not changed.");
}

FileResult ChangedOnDiskFailure(const std::filesystem::path& requested) {
    return FileResult::ChangedOnDisk("Cannot save " + Quoted(requested) +
                                     ": the page changed on disk since it was opened; nothing was saved.");
}

// Owner, group and mode of the old page onto the new file, the owner and group
// each on its own (a user may keep the group without being able to give the
// file away). The mode goes last: changing the owner clears set-id bits.
void KeepOwnerGroupAndMode(int fd, const struct stat& old, FileResult& result) {
    if (old.st_gid != ::getegid() && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
        result.AddNote("the group could not be kept (" + ErrnoText(errno) + ")");
    if (old.st_uid != ::geteuid() && ::fchown(fd, old.st_uid, static_cast<gid_t>(-1)) != 0)
        result.AddNote("the owner could not be kept (" + ErrnoText(errno) + ")");
    if (::fchmod(fd, old.st_mode & 07777) != 0)
        result.AddNote("the mode " + ModeText(old.st_mode) + " could not be kept (" + ErrnoText(errno) + ")");
}

// Extended attributes (ACLs among them) of the old page onto the new file. A
// file system without them has none to copy.
void KeepExtendedAttributes(const std::filesystem::path& path, int fd, FileResult& result) {
    ssize_t length = ::listxattr(path.c_str(), nullptr, 0);
    if (length <= 0)
        return;
    std::string names(static_cast<std::size_t>(length), '\0');
    length = ::listxattr(path.c_str(), names.data(), names.size());
    if (length <= 0)
        return;
    names.resize(static_cast<std::size_t>(length));
    for (std::size_t at = 0; at < names.size();) {
        std::string name(names.c_str() + at);
        at += name.size() + 1;
        ssize_t size = ::getxattr(path.c_str(), name.c_str(), nullptr, 0);
        std::string value(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
        if (size < 0 ||
            (size > 0 && ::getxattr(path.c_str(), name.c_str(), value.data(), value.size()) < 0) ||
            ::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0)
            result.AddNote("the extended attribute " + name + " could not be kept (" + ErrnoText(errno) +
                           ")");
    }
}

// Room for a page of `size` bytes. A large page's buffer is asked to be backed by huge pages before it is
// first touched: filling it then takes a fault per 2 MiB instead of one per 4 KiB page, which costs more
// than the read itself. Only advice: where the system declines, the buffer is the same.
void ReserveLargeBuffer(std::string& buffer, std::size_t size) {
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;
    buffer.reserve(size);
    if (size < 2 * kHugePage)
        return;
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pageSize <= 0)
        return;
    const auto page = static_cast<std::uintptr_t>(pageSize);
    const auto begin = reinterpret_cast<std::uintptr_t>(buffer.data());
    const std::uintptr_t first = (begin + page - 1) & ~(page - 1);
    const std::uintptr_t last = (begin + size) & ~(page - 1);
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Valid())
        ::fsync(dir.Get());
}

} // namespace

bool FileStamp::operator==(const FileStamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
           hash == other.hash;
}

void PageFile::SetBeforeChangeCheckForTesting(std::function<void(const std::filesystem::path&)> hook) {
    BeforeChangeCheck() = std::move(hook);
}

namespace {

// Opens a page file for reading; a failure carries the sentence for the user.
FileResult OpenForReading(const std::filesystem::path& path, std::size_t maxBytes, FileDescriptor& fd,
                          struct stat& info) {
    // Non-blocking, so that a FIFO given as the page cannot hang the program.
    fd.Reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.Valid()) {
        int error = errno;
        if (error == ENOENT)
            return FileResult::Failure("Cannot open " + Quoted(path) + ": the file does not exist.");
        return FileResult::Failure("Cannot open " + Quoted(path) + ": " + ErrnoText(error) + ".");
    }
    if (::fstat(fd.Get(), &info) != 0)
        return FileResult::Failure("Cannot read " + Quoted(path) + ": " + ErrnoText(errno) + ".");
    if (S_ISDIR(info.st_mode))
        return FileResult::Failure("Cannot open " + Quoted(path) + ": it is a directory, not a page.");
    if (!S_ISREG(info.st_mode))
        return FileResult::Failure("Cannot open " + Quoted(path) + ": it is not a regular file.");
    const auto size = static_cast<std::size_t>(info.st_size);
    if (size > maxBytes)
        return FileResult::Failure("Cannot open " + Quoted(path) + ": it is too large (" +
                                   std::to_string(size) + " bytes; at most " + std::to_string(maxBytes) +
                                   " bytes can be edited).");
    return FileResult::Success();
}

// Reads the opened file whole into text; size is what it measured when opened.
FileResult ReadOpened(int fd, const std::filesystem::path& path, std::size_t size, std::size_t maxBytes,
                      std::string& text) {
    ReserveLargeBuffer(text, size);
    text.resize(size);
    std::size_t filled = 0;
    // The file may change size while it is read; read to its end but never past
    // the limit. Once the size it had is read, a small probe asks whether more
    // came, so that the usual end of file costs no larger buffer.
    for (;;) {
        char probe[4096];
        const bool probing = filled == text.size();
        char* into = probing ? probe : text.data() + filled;
        const std::size_t room = probing ? sizeof probe : text.size() - filled;
        ssize_t got = ::read(fd, into, room);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            text.clear();
            return FileResult::Failure("Cannot read " + Quoted(path) + ": " + ErrnoText(errno) + ".");
        }
        if (got == 0)
            break;
        if (probing)
            text.append(probe, static_cast<std::size_t>(got));
        filled += static_cast<std::size_t>(got);
        if (filled > maxBytes)
            break;
    }
    if (filled > maxBytes) {
        text.clear();
        return FileResult::Failure("Cannot open " + Quoted(path) + ": it is too large (at most " +
                                   std::to_string(maxBytes) + " bytes can be edited).");
    }
    text.resize(filled);
    return FileResult::Success();
}

// Pages from this size on are mapped when they are only looked at; smaller
// ones are read (a mapping costs more to set up than a small copy).
constexpr std::size_t kMapFrom = std::size_t{4} << 20;

} // namespace

PageText PageFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    PageText page;
    FileDescriptor fd(-1);
    struct stat info {};
    page.result = OpenForReading(path, maxBytes, fd, info);
    if (!page.result)
        return page;
    page.result = ReadOpened(fd.Get(), path, static_cast<std::size_t>(info.st_size), maxBytes, page.text);
    if (!page.result)
        return page;
    // Stamped after the read, so a write racing the read shows as a change later.
    if (::fstat(fd.Get(), &info) == 0)
        page.stamp = StampOf(info, page.text);
    return page;
}

PageView PageFile::View(const std::filesystem::path& path, std::size_t maxBytes) {
    PageView page;
    FileDescriptor fd(-1);
    struct stat info {};
    page.result = OpenForReading(path, maxBytes, fd, info);
    if (!page.result)
        return page;
    const auto size = static_cast<std::size_t>(info.st_size);
    if (size >= kMapFrom) {
        if (std::shared_ptr<const MappedFile> mapped = MappedFile::Map(fd.Get(), size, path)) {
            page.bytes = tree::SourceText(mapped->Bytes(), mapped);
            return page;
        }
    }
    std::string text;
    page.result = ReadOpened(fd.Get(), path, size, maxBytes, text);
    page.bytes = std::move(text);
    return page;
}

namespace {

// A page with several names (hard links): the new text is written into the
// page itself so that every name sees it. The old text is first copied to a
// flushed backup beside the page; a write that fails puts the old text back,
// and if even that fails the backup stays and the message names it.
FileResult SaveInPlace(const std::filesystem::path& requested, const std::filesystem::path& path,
                       std::string_view text, FileStamp* opened) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    FileDescriptor page(::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK));
    if (!page.Valid())
        return NotSaved(requested, "it cannot be opened for writing", errno);
    if (BeforeChangeCheck())
        BeforeChangeCheck()(path);
    if (opened && ChangeSince(path, *opened))
        return ChangedOnDiskFailure(requested);
    std::string old;
    if (!ReadWhole(page.Get(), old))
        return NotSaved(requested, "it cannot be read", errno);

    std::string backup = TemporaryName(folder, path.filename().string());
    FileDescriptor copy(::mkstemp(backup.data()));
    if (!copy.Valid())
        return NotSaved(requested, "no backup copy can be created in " + Quoted(folder), errno);
    if (!WriteAllAt(copy.Get(), old) || ::fsync(copy.Get()) != 0 || copy.Close() != 0) {
        int error = errno;
        ::unlink(backup.c_str());
        return NotSaved(requested, "its backup copy could not be written", error);
    }
    SyncFolder(folder);

    auto write = [&page](std::string_view bytes) {
        return WriteAllAt(page.Get(), bytes) &&
               ::ftruncate(page.Get(), static_cast<off_t>(bytes.size())) == 0 && ::fsync(page.Get()) == 0;
    };
    if (!write(text)) {
        int error = errno;
        if (!write(old))
            return FileResult::Failure(
                "Cannot save " + Quoted(requested) + ": writing failed (" + ErrnoText(error) +
                ") and the old text could not be put back; it is kept in " + Quoted(backup) + ".");
        ::unlink(backup.c_str());
        return NotSaved(requested, "writing failed", error);
    }
    ::unlink(backup.c_str());
    SyncFolder(folder);
    struct stat now {};
    if (opened && ::fstat(page.Get(), &now) == 0)
        *opened = StampOf(now, text);
    return FileResult::Success();
}

} // namespace

FileResult PageFile::Save(const std::filesystem::path& requested, std::string_view text, FileStamp* opened) {
    const std::filesystem::path path = ResolveLinks(requested);
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");

    struct stat old {};
    bool exists = ::stat(path.c_str(), &old) == 0;
    if (opened && !exists)
        return ChangedOnDiskFailure(requested);
    if (exists && S_ISDIR(old.st_mode))
        return FileResult::Failure("Cannot save " + Quoted(requested) + ": it is a directory.");
    // A rename would replace a device or a pipe with a file.
    if (exists && !S_ISREG(old.st_mode))
        return FileResult::Failure("Cannot save " + Quoted(requested) + ": it is not a regular file.");
    // The folder being writable would let a rename replace a page its user may
    // not write; editors refuse that, and so does this.
    if (exists && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        int error = errno;
        if (error == EACCES)
            return FileResult::Failure("Cannot save " + Quoted(requested) +
                                       ": you may not write it (its mode is " + ModeText(old.st_mode) +
                                       "). The page was not changed.");
        return NotSaved(requested, "it cannot be written", error);
    }
    if (exists && old.st_nlink > 1)
        return SaveInPlace(requested, path, text, opened);

    std::string temporary = TemporaryName(folder, path.filename().string());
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
        return NotSaved(requested, what, error);
    };
    if (!WriteAll(fd.Get(), text))
        return fail("writing failed");
    FileResult result = FileResult::Success();
    if (exists) {
        KeepOwnerGroupAndMode(fd.Get(), old, result);
        KeepExtendedAttributes(path, fd.Get(), result);
    } else {
        // A new file gets the mode any new file of this user gets.
        mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(fd.Get(), 0666 & ~mask) != 0)
            return fail("its mode could not be set");
    }
    if (::fsync(fd.Get()) != 0)
        return fail("flushing to disk failed");
    if (fd.Close() != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        return NotSaved(requested, "writing failed", error);
    }
    if (BeforeChangeCheck())
        BeforeChangeCheck()(path);
    if (opened && ChangeSince(path, *opened)) {
        ::unlink(temporary.c_str());
        return ChangedOnDiskFailure(requested);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        return NotSaved(requested, "the new text could not replace it", error);
    }
    // The rename itself is durable only once the folder is flushed.
    SyncFolder(folder);
    struct stat now {};
    if (opened && ::stat(path.c_str(), &now) == 0)
        *opened = StampOf(now, text);
    return result;
}

} // namespace tp::doc
