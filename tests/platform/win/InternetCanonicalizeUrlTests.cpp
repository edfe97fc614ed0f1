// The URL check: what a browser would resolve passes, the malformed fails, and
// the buffer protocol (length needed, ERROR_INSUFFICIENT_BUFFER) holds.

#include "platform/win/WinError.h"
#include "platform/win/WinInet.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct UrlCase {
    const char* url;
    bool valid;
    const char* canonical; // nullptr: not compared
};

// Google Test finds this by argument-dependent lookup and uses it to show the URL of a failing
// case instead of the struct's raw bytes.
void PrintTo(const UrlCase& c, std::ostream* os) {
    *os << '"' << c.url << '"';
}

// Relative references pass unresolved because there is no base, so "../up" stays. In an absolute
// URL the dots are folded: /a/./b/../c.html becomes /a/c.html. Bytes outside ASCII are escaped one
// by one, a second # becomes %23, and an existing %20 is not escaped again, but a % without two
// hex digits is refused.
const UrlCase kCases[] = {
    {"images/bg.gif", true, "images/bg.gif"},
    {"../up/bg.gif", true, "../up/bg.gif"},
    {"#top", true, "#top"},
    {"?q=1", true, "?q=1"},
    {"", true, ""},
    {"my images/bg 1.gif", true, "my%20images/bg%201.gif"},
    {"caf\xC3\xA9.html", true, "caf%C3%A9.html"},
    {"http://example.com/a/./b/../c.html", true, "http://example.com/a/c.html"},
    {"HTTP://Example.COM:8080/x?y=1#z", true, nullptr},
    {"https://[::1]:443/", true, nullptr},
    {"http://192.168.0.1/", true, nullptr},
    {"mailto:someone@example.com", true, nullptr},
    {"javascript:alert(1)", true, nullptr},
    {"file:///home/user/page.html", true, nullptr},
    {"ftp://user:pw@ftp.example.com/pub", true, nullptr},
    {"http://m\xC3\xBCnchen.de/", true, nullptr},
    {"a.html#x#y", true, "a.html#x%23y"},
    {"images\\bg.gif", true, "images%5Cbg.gif"},
    {"bg%20image.gif", true, "bg%20image.gif"},
    {"bg%zz.gif", false, nullptr},
    {"bg%2.gif", false, nullptr},
    {"bg%", false, nullptr},
    {"http://example.com:99999/", false, nullptr},
    {"http://example.com:80a/", false, nullptr},
    {"http://exa mple.com/", false, nullptr},
    {"http://exa<mple.com/", false, nullptr},
    {"http:///path", false, nullptr},
    {"http://", false, nullptr},
    {"a\tb.gif", false, nullptr},
    {"a\nb.gif", false, nullptr},
    {"a\x7F.gif", false, nullptr},
};

class CanonicalizeTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(CanonicalizeTest, AcceptsWhatABrowserResolves) {
    const UrlCase& c = GetParam();
    char buffer[INTERNET_MAX_URL_LENGTH];
    // In and out: the buffer's capacity goes in and the length of the result comes out, so it must
    // be set before each call.
    DWORD length = sizeof buffer;
    BOOL ok = InternetCanonicalizeUrlA(c.url, buffer, &length, 0);
    EXPECT_EQ(ok != FALSE, c.valid);
    if (!c.valid) {
        EXPECT_EQ(GetLastError(), ERROR_INTERNET_INVALID_URL);
        return;
    }
    // On success the length leaves out the terminating null.
    EXPECT_EQ(length, std::string(buffer).size());
    if (c.canonical) {
        EXPECT_STREQ(buffer, c.canonical);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CanonicalizeTest, ::testing::ValuesIn(kCases));

TEST(CanonicalizeBuffer, TooSmallAnswersTheLengthNeeded) {
    // 19 + 3000 = 3019 characters, more than the buffer below can hold.
    std::string url = "http://example.com/" + std::string(3000, 'a');
    std::vector<char> small(INTERNET_MAX_URL_LENGTH);
    DWORD length = static_cast<DWORD>(small.size());
    EXPECT_FALSE(InternetCanonicalizeUrlA(url.c_str(), small.data(), &length, 0));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    // The length reported here leaves out the terminator as well, so a caller must allocate one
    // more byte, as done next.
    EXPECT_EQ(length, url.size());
    std::vector<char> big(length + 1);
    DWORD bigLength = length + 1;
    EXPECT_TRUE(InternetCanonicalizeUrlA(url.c_str(), big.data(), &bigLength, 0));
    EXPECT_EQ(std::string(big.data()), url);
}

TEST(CanonicalizeBuffer, NullArgumentsAreRefused) {
    char buffer[16];
    DWORD length = sizeof buffer;
    EXPECT_FALSE(InternetCanonicalizeUrlA(nullptr, buffer, &length, 0));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_FALSE(InternetCanonicalizeUrlA("a.gif", buffer, nullptr, 0));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(CanonicalizeFlags, NoEncodeLeavesBlanksToTheParser) {
    char buffer[64];
    DWORD length = sizeof buffer;
    // With ICU_NO_ENCODE the blank is not turned into %20, so it reaches the check as it stands
    // and the URL is refused; without flags a blank passes.
    EXPECT_FALSE(InternetCanonicalizeUrlA("a b.gif", buffer, &length, ICU_NO_ENCODE));
    // The failed call may have changed the length, so the capacity is set again.
    length = sizeof buffer;
    // ICU_NO_META leaves "a/.." unfolded.
    EXPECT_TRUE(InternetCanonicalizeUrlA("a/../b.gif", buffer, &length, ICU_NO_META));
    EXPECT_STREQ(buffer, "a/../b.gif");
}

} // namespace
