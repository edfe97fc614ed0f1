/*
 * Checks the BSTR allocation functions, the UTF-8 conversions and CComBSTR, the class that owns
 * such a string. Every test runs in a fixture that compares the number of live strings before and
 * after, so a leak fails even where no check mentions it. Tests must therefore free each raw BSTR
 * they hold, while CComBSTR objects free theirs at the end of the test body, before the count is
 * taken.
 */
#include "platform/com/Bstr.h"

#include <gtest/gtest.h>

namespace {

// Compares with the count at the start instead of zero, so strings already alive elsewhere do not
// matter.
class BstrTest : public ::testing::Test {
protected:
    void SetUp() override { m_live = com::LiveBstrCount(); }
    void TearDown() override {
        EXPECT_EQ(com::LiveBstrCount(), m_live) << "a BSTR leaked or was freed twice";
    }

private:
    long m_live = 0;
};

TEST_F(BstrTest, AllocationKeepsLengthEmbeddedNulsAndTerminator) {
    // The length is passed as 5 because a search for the terminator would stop after "ab".
    const char16_t text[] = u"ab\0cd";
    BSTR b = SysAllocStringLen(text, 5);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(SysStringLen(b), 5u);
    EXPECT_EQ(SysStringByteLen(b), 10u);
    EXPECT_EQ(b[5], u'\0');
    EXPECT_EQ(com::BstrView(b), std::u16string_view(text, 5));
    SysFreeString(b);

    BSTR zeros = SysAllocStringLen(nullptr, 3);
    EXPECT_EQ(com::BstrView(zeros), std::u16string_view(u"\0\0\0", 3));
    SysFreeString(zeros);

    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    SysFreeString(nullptr);
}

TEST_F(BstrTest, OddByteLengthStillTerminates) {
    BSTR b = SysAllocStringByteLen("abc", 3);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(SysStringByteLen(b), 3u);
    // Three bytes hold one whole two-byte unit, 3 / 2 = 1. The terminator is checked at b[2],
    // bytes 4 and 5, beyond the unit that the odd byte begins.
    EXPECT_EQ(SysStringLen(b), 1u);
    EXPECT_EQ(b[2], u'\0');
    SysFreeString(b);
}

TEST_F(BstrTest, Utf8ConversionsRoundTrip) {
    // C3 A9 becomes the single unit 00E9. The stray byte FF is not valid UTF-8 and is kept as the
    // lone surrogate DCFF, which turns back into FF.
    BSTR b = com::AllocBstr(std::string_view("caf\xC3\xA9 \xFF"));
    EXPECT_EQ(com::BstrView(b), u"caf\u00E9 \xDCFF");
    EXPECT_EQ(com::BstrToUtf8(b), "caf\xC3\xA9 \xFF");
    SysFreeString(b);
    BSTR empty = com::AllocBstr(std::string_view());
    EXPECT_NE(empty, nullptr) << "an empty conversion is still a string";
    SysFreeString(empty);
    EXPECT_EQ(com::BstrToUtf8(nullptr), "");
}

TEST_F(BstrTest, ReAllocReplacesAndFreesTheOld) {
    BSTR b = SysAllocString(u"old");
    ASSERT_TRUE(SysReAllocString(&b, u"newer"));
    EXPECT_EQ(com::BstrView(b), u"newer");
    // Source and old string are the same memory, so the copy has to be made before the old one is
    // freed.
    ASSERT_TRUE(SysReAllocString(&b, b)); // from itself
    EXPECT_EQ(com::BstrView(b), u"newer");
    SysFreeString(b);
}

TEST_F(BstrTest, CComBSTROwnsExactlyOneString) {
    CComBSTR a("first");
    CComBSTR copy = a;
    EXPECT_NE(copy.Get(), a.Get()) << "copies are independent";
    EXPECT_EQ(copy, a);
    CComBSTR moved = std::move(copy);
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_EQ(moved.ToUtf8(), "first");

    // Out parameter reuse frees the previous string.
    auto produce = [](BSTR* out) { *out = SysAllocString(u"produced"); };
    produce(&a);
    produce(&a);
    EXPECT_EQ(a.ToUtf8(), "produced");

    // Detach hands over the string without freeing it and leaves the object empty. Attach takes it
    // back, so no SysFreeString is needed here.
    BSTR owned = a.Detach();
    EXPECT_EQ(a.Length(), 0u);
    a.Attach(owned);
    a.Attach(a.Get()); // attaching what it holds must not free it
    EXPECT_EQ(a.ToUtf8(), "produced");

    a.Append(std::string_view(" text")).Append(std::u16string_view(u"!"));
    EXPECT_EQ(a.ToUtf8(), "produced text!");
    CComBSTR& alias = a;
    a = alias; // self-assignment
    EXPECT_EQ(a.ToUtf8(), "produced text!");
    // A default object and one made from an empty text compare equal.
    EXPECT_EQ(CComBSTR(), CComBSTR(""));
    EXPECT_TRUE(a == u"produced text!");
}

} // namespace
