// Reading page files and saving them atomically.

#include "host/doc/PageFile.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using tp::doc::PageFile;
using tp::doc::PageText;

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

TEST_F(PageFileTest, ReadsEveryByte) {
    const std::string page("<p>\0\xFF\r\n</p>", 11);
    PageText read = PageFile::Read(Write("page.html", page));
    ASSERT_TRUE(read.result) << read.result.Reason();
    EXPECT_EQ(page, read.text);

    PageText empty = PageFile::Read(Write("empty.html", ""));
    ASSERT_TRUE(empty.result);
    EXPECT_EQ("", empty.text);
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
    }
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
}

// A write that fails halfway (here the file-size limit) leaves the old page as
// it was and no temporary file behind.
TEST_F(PageFileTest, FailedWriteLeavesTheOldPageUntouched) {
    fs::path page = Write("page.html", "the old page");
    rlimit old{};
    ASSERT_EQ(0, ::getrlimit(RLIMIT_FSIZE, &old));
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &small));
    tp::doc::FileResult result = PageFile::Save(page, std::string(100000, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_FALSE(result);
    EXPECT_NE(std::string::npos, result.Reason().find("not changed")) << result.Reason();
    EXPECT_EQ("the old page", Contents(page));
    EXPECT_EQ(std::vector<std::string>{"page.html"}, FolderEntries());
}

} // namespace
