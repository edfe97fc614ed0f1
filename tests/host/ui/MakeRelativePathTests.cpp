/*
 * Checks MakeRelativePath against a table of path pairs, both for the text it leaves in the result
 * and for the BOOL it returns. An empty expected text stands for failure, so the same column
 * drives both checks.
 */
#include "host/ui/MakeRelativePath.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* from;
    const char* to;
    const char* expected; // "" when no relative path can be made
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.from << " -> " << c.to;
}

const Case kCases[] = {
    {"C:/site/index.htm", "C:/site/docs/a.htm", "docs/a.htm"},
    {"C:\\site\\index.htm", "c:\\SITE\\docs\\a.htm", "docs/a.htm"},
    {"C:/site/docs/b.htm", "C:/site/img/x.gif", "../img/x.gif"},
    {"C:/site/index.htm", "C:/site/a.htm", "a.htm"},
    {"C:/site/index.htm", "D:/site/a.htm", ""},
    {"/srv/site/index.html", "/srv/site/docs/a.html", "docs/a.html"},
    {"/srv/site/index.html", "/srv/Site/a.html", "../Site/a.html"},
    {"/srv/site/a/b/index.html", "/srv/x.html", "../../../x.html"},
    {"/srv/site/index.html", "relative/a.html", ""},
    {"", "/a.html", ""},
};

class MakeRelativePathTest : public ::testing::TestWithParam<Case> {};

TEST_P(MakeRelativePathTest, FromThePagesFolder) {
    const Case& c = GetParam();
    // The failing rows expect an empty text, so starting from "stale" shows that the call clears
    // the result instead of leaving it untouched.
    CString result = "stale";
    BOOL made = MakeRelativePath(c.from, c.to, result);
    EXPECT_STREQ(result, c.expected) << c.from << " -> " << c.to;
    EXPECT_EQ(made != FALSE, c.expected[0] != '\0');
}

INSTANTIATE_TEST_SUITE_P(Paths, MakeRelativePathTest, ::testing::ValuesIn(kCases));

} // namespace
