// Reading page files and saving them atomically.

#include "host/doc/PageFile.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using tp::doc::FileResult;
using tp::doc::FileStamp;
using tp::doc::PageFile;
using tp::doc::PageText;
using tp::doc::PageView;

class PageFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("tagprops-pagefile-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path Write(const std::string& name, const std::string& text) {
        fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_dir;
};

// Saves 100 000 bytes with files limited to 4 096 bytes: the write fails halfway.
FileResult SaveBeyondTheFileSizeLimit(const fs::path& page) {
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    FileResult result = PageFile::Save(page, std::string(100000, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    return result;
}

TEST_F(PageFileTest, ReadsEveryByte) {
    const std::string page("<p>\0\xFF\r\n</p>", 11);
    PageText read = PageFile::Read(Write("page.html", page));
    ASSERT_TRUE(read.result) << read.result.Reason();
    EXPECT_EQ(page, read.text);

    PageText empty = PageFile::Read(Write("empty.html", ""));
    ASSERT_TRUE(empty.result);
    EXPECT_EQ("", empty.text);

    // A large page's buffer is advised differently: every byte still arrives, and its stamp is the
    // file's, so that saving over it with the stamp succeeds.
    std::string large;
    for (long long i = 0; large.size() < (std::size_t{9} << 20) + 12345; ++i)
        large += "<td>" + std::to_string(i * 7919) + std::string(1, static_cast<char>(i)) + "</td>\n";
    const fs::path largePage = Write("large.html", large);
    PageText readLarge = PageFile::Read(largePage);
    ASSERT_TRUE(readLarge.result) << readLarge.result.Reason();
    EXPECT_TRUE(readLarge.text == large);
    FileStamp stamp = readLarge.stamp;
    FileResult saved = PageFile::Save(largePage, "small now", &stamp);
    EXPECT_TRUE(saved) << saved.Reason();
}

TEST_F(PageFileTest, ReadFailuresSayWhy) {
    Write("big.html", std::string(2000, 'x'));
    fs::create_directories(m_dir / "folder.html");
    ASSERT_EQ(0, ::mkfifo((m_dir / "pipe.html").c_str(), 0600));
    Write("file", "x");

    struct Case {
        const char* name;
        const char* reason;
    } cases[] = {
        {"missing.html", "does not exist"},  {"folder.html", "is a directory"},     {"big.html", "too large"},
        {"pipe.html", "not a regular file"}, {"file/page.html", "Not a directory"},
    };
    for (const auto& row : cases) {
        PageText read = PageFile::Read(m_dir / row.name, 1000);
        EXPECT_FALSE(read.result) << row.name;
        EXPECT_NE(std::string::npos, read.result.Reason().find(row.reason)) << read.result.Reason();
        EXPECT_NE(std::string::npos, read.result.Reason().find(row.name)) << "names the file";
        EXPECT_EQ("", read.text);

        PageView view = PageFile::View(m_dir / row.name, 1000);
        EXPECT_EQ(read.result.Reason(), view.result.Reason()) << "a view fails as a read does";
        EXPECT_EQ("", view.bytes.view());
    }
}

// A page only looked at: a large one is mapped (no copy of its own), a small one read; every byte arrives.
TEST_F(PageFileTest, AViewMapsALargePageAndReadsASmallOne) {
    const std::string small("<p>\0\xFF\r\n</p>", 11);
    PageView smallView = PageFile::View(Write("small.html", small));
    ASSERT_TRUE(smallView.result) << smallView.result.Reason();
    EXPECT_EQ(small, smallView.bytes.view());
    EXPECT_FALSE(smallView.bytes.isKept());

    std::string large(std::size_t{5} << 20, 'x');
    large.back() = '\0';
    large[12345] = '<';
    PageView largeView = PageFile::View(Write("large.html", large));
    ASSERT_TRUE(largeView.result) << largeView.result.Reason();
    EXPECT_TRUE(largeView.bytes.view() == large);
    EXPECT_TRUE(largeView.bytes.isKept());

    // The mapping outlives its file's name and any move of the text.
    fs::remove(m_dir / "large.html");
    tp::tree::SourceText moved = std::move(largeView.bytes);
    EXPECT_TRUE(moved.view() == large);
}

// Reading mapped bytes that another program cut off the file cannot be
// recovered from: the process ends with a message naming the file, not a crash.
TEST_F(PageFileTest, AMappedPageCutShortEndsTheProcessWithAMessage) {
    const fs::path path = Write("shrinking.html", std::string(std::size_t{8} << 20, 'x'));
    EXPECT_EXIT(
        {
            PageView view = PageFile::View(path);
            if (!view.bytes.isKept())
                std::_Exit(7);
            fs::resize_file(path, 100);
            volatile char last = view.bytes.view().back();
            (void)last;
            std::_Exit(8);
        },
        ::testing::ExitedWithCode(1), "Cannot read \".*shrinking.html\": another program shortened the file");
}

TEST_F(PageFileTest, SaveReplacesThePageAndKeepsItsMode) {
    fs::path page = Write("page.html", "old text");
    ASSERT_EQ(0, ::chmod(page.c_str(), 0640));
    ASSERT_TRUE(PageFile::Save(page, "new text"));
    EXPECT_EQ("new text", Contents(page));
    struct stat info {};
    ASSERT_EQ(0, ::stat(page.c_str(), &info));
    EXPECT_EQ(0640u, info.st_mode & 07777);
    EXPECT_EQ(std::vector<std::string>{"page.html"}, FolderEntries()) << "no temporary file is left";

    // A new page is created with the usual mode.
    ASSERT_TRUE(PageFile::Save(m_dir / "new.html", "fresh"));
    EXPECT_EQ("fresh", Contents(m_dir / "new.html"));
}

TEST_F(PageFileTest, SaveThroughALinkKeepsTheLink) {
    fs::path target = Write("real.html", "old");
    fs::create_symlink(target, m_dir / "link.html");
    ASSERT_TRUE(PageFile::Save(m_dir / "link.html", "new"));
    EXPECT_TRUE(fs::is_symlink(m_dir / "link.html"));
    EXPECT_EQ("new", Contents(target));
}

TEST_F(PageFileTest, SaveIntoAFolderThatCannotBeWrittenSaysWhy) {
    Write("file", "x");
    tp::doc::FileResult result = PageFile::Save(m_dir / "file" / "page.html", "text");
    ASSERT_FALSE(result);
    EXPECT_NE(std::string::npos, result.Reason().find("page.html")) << result.Reason();
    EXPECT_NE(std::string::npos, result.Reason().find("temporary file")) << result.Reason();

    fs::create_directories(m_dir / "folder.html");
    EXPECT_FALSE(PageFile::Save(m_dir / "folder.html", "text"));
    EXPECT_TRUE(fs::is_directory(m_dir / "folder.html"));

    // A pipe stays a pipe.
    ASSERT_EQ(0, ::mkfifo((m_dir / "pipe.html").c_str(), 0600));
    result = PageFile::Save(m_dir / "pipe.html", "text");
    EXPECT_NE(std::string::npos, result.Reason().find("not a regular file")) << result.Reason();
    EXPECT_TRUE(fs::is_fifo(m_dir / "pipe.html"));
}

// A write that fails halfway (here the file-size limit) leaves the old page as
// it was and no temporary file behind.
TEST_F(PageFileTest, FailedWriteLeavesTheOldPageUntouched) {
    fs::path page = Write("page.html", "the old page");
    FileResult result = SaveBeyondTheFileSizeLimit(page);

    ASSERT_FALSE(result);
    EXPECT_NE(std::string::npos, result.Reason().find("not changed")) << result.Reason();
    EXPECT_EQ("the old page", Contents(page));
    EXPECT_EQ(std::vector<std::string>{"page.html"}, FolderEntries());
}

// Another program writes the page after it was read and before our save
// replaces it: the save writes nothing, says so, and leaves the other text.
// The second case keeps size and modification time, so only the bytes tell.
TEST_F(PageFileTest, SaveRefusesAPageChangedOnDiskSinceItWasRead) {
    struct Case {
        const char* name;
        const char* otherText;
        bool keepTime;
        bool linked;
    } cases[] = {
        {"longer text", "someone else's longer text", false, false},
        {"same size and time", "the NEW page", true, false},
        {"hard-linked page", "someone else's text", false, true},
    };
    for (const Case& c : cases) {
        fs::path page = Write("page.html", "the old page");
        if (c.linked)
            fs::create_hard_link(page, m_dir / "other-name.html");
        PageText read = PageFile::Read(page);
        ASSERT_TRUE(read.result);
        FileStamp stamp = read.stamp;
        PageFile::SetBeforeChangeCheckForTesting([&](const fs::path& path) {
            struct stat before {};
            ::stat(path.c_str(), &before);
            std::ofstream(path, std::ios::binary | std::ios::trunc) << c.otherText;
            if (c.keepTime) {
                timespec times[2] = {before.st_atim, before.st_mtim};
                ::utimensat(AT_FDCWD, path.c_str(), times, 0);
            }
        });
        FileResult result = PageFile::Save(page, "my text", &stamp);
        PageFile::SetBeforeChangeCheckForTesting({});

        ASSERT_FALSE(result) << c.name;
        EXPECT_TRUE(result.IsChangedOnDisk()) << c.name;
        EXPECT_NE(std::string::npos,
                  result.Reason().find("the page changed on disk since it was opened; nothing was saved"))
            << result.Reason();
        EXPECT_EQ(c.otherText, Contents(page)) << c.name;
        fs::remove(m_dir / "other-name.html");
        EXPECT_EQ(std::vector<std::string>{"page.html"}, FolderEntries()) << c.name;
    }
}

// Unchanged by others, a page saves again and again with the stamp each save
// leaves (Apply, then OK).
TEST_F(PageFileTest, SaveWithTheStampOfTheLastSaveSucceeds) {
    fs::path page = Write("page.html", "first");
    PageText read = PageFile::Read(page);
    FileStamp stamp = read.stamp;
    ASSERT_TRUE(PageFile::Save(page, "second", &stamp));
    ASSERT_TRUE(PageFile::Save(page, "third", &stamp));
    EXPECT_EQ("third", Contents(page));
    EXPECT_EQ(PageFile::Read(page).stamp, stamp);
}

// Runs body as the unprivileged user "nobody" in a child process (the tests
// run as root, for whom every file is writable); returns what it wrote.
std::string AsNobody(const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return "no pipe";
    pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string out = ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0
                              ? body()
                              : "privileges not dropped";
        [[maybe_unused]] ssize_t ignored = ::write(pipeEnds[1], out.data(), out.size());
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string out;
    char buffer[512];
    ssize_t got;
    while ((got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return out;
}

// In a folder the user may write, a page the user may not write (mode 0444)
// is refused, not replaced; a page the user may write but whose group the
// user is not in is saved, with a note that the group could not be kept.
TEST_F(PageFileTest, UnprivilegedUserKeepsReadOnlyPagesAndHearsWhatCouldNotBeKept) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to drop privileges";
    ASSERT_EQ(0, ::chmod(m_dir.c_str(), 0777));
    fs::path readOnly = Write("read-only.html", "keep me");
    ASSERT_EQ(0, ::chown(readOnly.c_str(), 65534, 65534));
    ASSERT_EQ(0, ::chmod(readOnly.c_str(), 0444));
    fs::path foreignGroup = Write("group.html", "old");
    ASSERT_EQ(0, ::chown(foreignGroup.c_str(), 65534, 0));
    ASSERT_EQ(0, ::chmod(foreignGroup.c_str(), 0664));

    std::string refused = AsNobody([&] {
        FileResult result = PageFile::Save(readOnly, "replaced");
        return result ? std::string("saved") : result.Reason();
    });
    EXPECT_NE(std::string::npos, refused.find("you may not write it (its mode is 0444)")) << refused;
    EXPECT_EQ("keep me", Contents(readOnly));

    std::string notes = AsNobody([&] {
        FileResult result = PageFile::Save(foreignGroup, "new");
        std::string out = result ? "saved" : result.Reason();
        for (const std::string& note : result.Notes())
            out += "; " + note;
        return out;
    });
    EXPECT_EQ("saved; the group could not be kept (Operation not permitted)", notes);
    struct stat info {};
    ASSERT_EQ(0, ::stat(foreignGroup.c_str(), &info));
    EXPECT_EQ("new", Contents(foreignGroup));
    EXPECT_EQ(0664u, info.st_mode & 07777);
    EXPECT_EQ(65534u, info.st_uid);
}

TEST_F(PageFileTest, SaveKeepsOwnerGroupAndSetIdBits) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give files away";
    fs::path page = Write("page.html", "old");
    ASSERT_EQ(0, ::chown(page.c_str(), 4321, 1234));
    ASSERT_EQ(0, ::chmod(page.c_str(), 02664));
    FileResult result = PageFile::Save(page, "new");
    ASSERT_TRUE(result);
    EXPECT_TRUE(result.Notes().empty());
    struct stat info {};
    ASSERT_EQ(0, ::stat(page.c_str(), &info));
    EXPECT_EQ(4321u, info.st_uid);
    EXPECT_EQ(1234u, info.st_gid);
    EXPECT_EQ(02664u, info.st_mode & 07777);
}

// Every name of a hard-linked page sees the new text; the backup is gone.
TEST_F(PageFileTest, HardLinkedPageIsWrittenInPlace) {
    fs::path page = Write("page.html", "old text");
    fs::create_hard_link(page, m_dir / "alias.html");
    ASSERT_TRUE(PageFile::Save(page, "the new and longer text"));
    EXPECT_EQ("the new and longer text", Contents(m_dir / "alias.html"));
    EXPECT_TRUE(fs::equivalent(page, m_dir / "alias.html"));
    ASSERT_TRUE(PageFile::Save(m_dir / "alias.html", "short"));
    EXPECT_EQ("short", Contents(page));
    EXPECT_EQ((std::vector<std::string>{"alias.html", "page.html"}), FolderEntries());
}

// The in-place write fails past the file-size limit (the backup, as small as
// the old page, fits): the old text is put back and the backup removed.
TEST_F(PageFileTest, FailedInPlaceWritePutsTheOldTextBack) {
    fs::path page = Write("page.html", std::string(3000, 'o'));
    fs::create_hard_link(page, m_dir / "alias.html");
    FileResult result = SaveBeyondTheFileSizeLimit(page);

    ASSERT_FALSE(result);
    EXPECT_NE(std::string::npos, result.Reason().find("not changed")) << result.Reason();
    EXPECT_EQ(std::string(3000, 'o'), Contents(m_dir / "alias.html"));
    EXPECT_EQ((std::vector<std::string>{"alias.html", "page.html"}), FolderEntries());
}

TEST_F(PageFileTest, SaveKeepsExtendedAttributes) {
    fs::path page = Write("page.html", "old");
    const std::string value = "kept";
    if (::setxattr(page.c_str(), "user.tagprops.test", value.data(), value.size(), 0) != 0)
        GTEST_SKIP() << "this file system keeps no user attributes: " << std::strerror(errno);
    FileResult result = PageFile::Save(page, "new");
    ASSERT_TRUE(result);
    EXPECT_TRUE(result.Notes().empty());
    char read[16] = {};
    ASSERT_EQ(static_cast<ssize_t>(value.size()),
              ::getxattr(page.c_str(), "user.tagprops.test", read, sizeof read));
    EXPECT_EQ(value, std::string(read, value.size()));
}

// An access control list (here: user 4321 may read and write) is an extended
// attribute of the system's own; the new file gets it too.
TEST_F(PageFileTest, SaveKeepsTheAccessControlList) {
    fs::path page = Write("page.html", "old");
    struct Entry {
        std::uint16_t tag, permissions;
        std::uint32_t id;
    };
    struct {
        std::uint32_t version = 2;
        Entry entries[5] = {{0x01, 6, ~0u}, {0x02, 6, 4321}, {0x04, 4, ~0u}, {0x10, 6, ~0u}, {0x20, 4, ~0u}};
    } acl;
    if (::setxattr(page.c_str(), "system.posix_acl_access", &acl, sizeof acl, 0) != 0)
        GTEST_SKIP() << "this file system keeps no ACLs: " << std::strerror(errno);
    FileResult result = PageFile::Save(page, "new");
    ASSERT_TRUE(result);
    EXPECT_TRUE(result.Notes().empty());
    decltype(acl) kept{};
    ASSERT_EQ(static_cast<ssize_t>(sizeof acl),
              ::getxattr(page.c_str(), "system.posix_acl_access", &kept, sizeof kept));
    EXPECT_EQ(0, std::memcmp(&acl, &kept, sizeof acl));
}

// The temporary name is cut to fit the file system's limit.
TEST_F(PageFileTest, PageWithALongNameSaves) {
    const std::string name = std::string(240, 'n') + ".html";
    ASSERT_EQ(245u, name.size());
    fs::path page = Write(name, "old");
    ASSERT_TRUE(fs::exists(page));
    FileResult result = PageFile::Save(page, "new");
    ASSERT_TRUE(result) << result.Reason();
    EXPECT_EQ("new", Contents(page));
    EXPECT_EQ(std::vector<std::string>{name}, FolderEntries());
}

} // namespace
