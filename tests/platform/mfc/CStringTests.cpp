/*
 * Checks CString: editing, substrings, searching, comparison, formatting, resource strings, raw
 * buffer access and conversion to and from BSTR. Editing is driven by a parameterized table in
 * which each entry carries its own operation; the other areas use small tables or straight
 * sequences of calls. Positions and counts out of range are mostly clamped, while access to a
 * single character out of range throws. Text is handled as UTF-8 bytes, so lengths count bytes and
 * changes of case affect ASCII letters alone.
 */
#include "platform/com/Bstr.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/ResourceModule.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

struct EditCase {
    const char* name;
    const char* input;
    // Changes the string in place; the result is read from the string, so whatever the edit method
    // returns is ignored.
    std::function<void(CString&)> edit;
    const char* expected;
};

class CStringEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(CStringEditTest, Edits) {
    const EditCase& c = GetParam();
    CString s(c.input);
    c.edit(s);
    EXPECT_EQ(std::string(s.View()), c.expected);
}

// Some entries guard subtle cases. In "aa", each "a" is replaced once and gives "aaaa"; scanning
// the inserted text again would not end. ReplaceFromItself passes a pointer into the string being
// changed, so the replacement has to survive the edit. Trim arguments are sets of characters, not
// a suffix: "% " strips blanks and percent signs in any order. The last lambda supplies the test
// names, which must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Editing, CStringEditTest,
    ::testing::Values(
        EditCase{"TrimBlanks", " \t\r\n a b \v\f", [](CString& s) { s.Trim(); }, "a b"},
        EditCase{"TrimAllBlank", "  \t ", [](CString& s) { s.Trim(); }, ""},
        EditCase{"TrimLeftOnly", "  ab  ", [](CString& s) { s.TrimLeft(); }, "ab  "},
        EditCase{"TrimRightOnly", "  ab  ", [](CString& s) { s.TrimRight(); }, "  ab"},
        EditCase{"TrimChar", "xxaxbxx", [](CString& s) { s.Trim('x'); }, "axb"},
        EditCase{"TrimSet", "\"'value'\"", [](CString& s) { s.Trim("\"'"); }, "value"},
        EditCase{"TrimRightSetKeepsInner", "50%% ", [](CString& s) { s.TrimRight("% "); }, "50"},
        EditCase{"UpperAsciiOnly", "caf\xC3\xA9 td", [](CString& s) { s.MakeUpper(); }, "CAF\xC3\xA9 TD"},
        EditCase{"LowerAsciiOnly", "\xC3\x89T\xC3\x89 TD", [](CString& s) { s.MakeLower(); },
                 "\xC3\x89t\xC3\x89 td"},
        EditCase{"ReplaceText", "a&b&&c", [](CString& s) { s.Replace("&", "&amp;"); }, "a&amp;b&amp;&amp;c"},
        EditCase{"ReplaceGrowsWithoutRescanning", "aa", [](CString& s) { s.Replace("a", "aa"); }, "aaaa"},
        EditCase{"ReplaceWithEmpty", "a--b--", [](CString& s) { s.Replace("--", ""); }, "ab"},
        EditCase{"ReplaceEmptyOldIsNoop", "abc", [](CString& s) { s.Replace("", "x"); }, "abc"},
        EditCase{"ReplaceFromItself", "ab", [](CString& s) { s.Replace("a", s.GetString()); }, "abb"},
        EditCase{"ReplaceChar", "a b c", [](CString& s) { s.Replace(' ', '_'); }, "a_b_c"},
        EditCase{"Remove", "a,b,,c", [](CString& s) { s.Remove(','); }, "abc"},
        EditCase{"InsertMiddle", "ac", [](CString& s) { s.Insert(1, 'b'); }, "abc"},
        EditCase{"InsertPastEndAppends", "ab", [](CString& s) { s.Insert(99, "cd"); }, "abcd"},
        EditCase{"InsertNegativePrepends", "b", [](CString& s) { s.Insert(-3, "a"); }, "ab"},
        EditCase{"DeleteClampsCount", "abcdef", [](CString& s) { s.Delete(4, 100); }, "abcd"},
        EditCase{"DeletePastEndIsNoop", "abc", [](CString& s) { s.Delete(3); }, "abc"},
        EditCase{"AppendAll", "a", [](CString& s) { s += CString("b") + 'c' + "d"; }, "abcd"},
        EditCase{"AppendFormat", "w=", [](CString& s) { s.AppendFormat("%d%s", 80, "%"); }, "w=80%"},
        EditCase{"Reverse", "abc", [](CString& s) { s.MakeReverse(); }, "cba"}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST(CStringTest, SubstringsClampLikeMfc) {
    const CString s("abcdef");
    struct Case {
        CString got;
        const char* expected;
    };
    // A negative start counts as 0 without shortening the count: Mid(-1, 3) gives "abc", not "ab".
    // A negative count gives an empty string, and SpanExcluding returns the whole text when no
    // listed character occurs.
    const Case cases[] = {
        {s.Left(2), "ab"},
        {s.Left(-1), ""},
        {s.Left(99), "abcdef"},
        {s.Mid(2), "cdef"},
        {s.Mid(2, 2), "cd"},
        {s.Mid(2, -1), ""},
        {s.Mid(-1, 3), "abc"},
        {s.Mid(5, 9), "f"},
        {s.Mid(9), ""},
        {s.Right(2), "ef"},
        {s.Right(99), "abcdef"},
        {s.Right(-2), ""},
        {CString("12ab").SpanIncluding("0123456789"), "12"},
        {CString("name=value").SpanExcluding("=:"), "name"},
        {CString("name").SpanExcluding("=:"), "name"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(CStringTest, SearchingReturnsPositionsOrMinusOne) {
    const CString s("a.b.c");
    EXPECT_EQ(s.Find('.'), 1);
    EXPECT_EQ(s.Find('.', 2), 3);
    EXPECT_EQ(s.Find('.', 4), -1);
    EXPECT_EQ(s.Find('.', 99), -1);
    EXPECT_EQ(s.Find("b.c"), 2);
    EXPECT_EQ(s.Find("b", 3), -1);
    EXPECT_EQ(s.Find(""), 0);
    // An empty search text matches at the start position, but not when that lies past the end.
    EXPECT_EQ(s.Find("", 99), -1);
    EXPECT_EQ(s.ReverseFind('.'), 3);
    EXPECT_EQ(s.ReverseFind('x'), -1);
    // The earliest position in the string wins, not the order of the set: "b" at 2 comes before
    // "c" at 4.
    EXPECT_EQ(s.FindOneOf("cb"), 2);
    EXPECT_EQ(s.FindOneOf(""), -1);
}

TEST(CStringTest, ComparisonsWithAndWithoutCase) {
    struct Case {
        const char* a;
        const char* b;
        int compare;
        int noCase;
    };
    // Results are exactly -1, 0 or 1. The "_" rows fix the direction of folding: "_" is 0x5F,
    // below "a" at 0x61 but above "A" at 0x41, so ignoring case must compare in lower case.
    const Case cases[] = {
        {"TABLE", "TABLE", 0, 0},
        {"table", "TABLE", 1, 0},
        {"TD", "TR", -1, -1},
        {"ab", "abc", -1, -1},
        {"abc", "AB", 1, 1},
        {"", "", 0, 0},
        {"\xC3\xA9", "\xC3\x89", 1, 1}, // non-ASCII letters are not folded
        {"_", "a", -1, -1},
        {"_", "A", 1, -1}, // '_' sits between the cases
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CString(c.a).Compare(c.b), c.compare) << c.a << " vs " << c.b;
        EXPECT_EQ(CString(c.a).CompareNoCase(c.b), c.noCase) << c.a << " vs " << c.b;
    }
    EXPECT_TRUE(CString("a") < CString("b"));
    EXPECT_TRUE(CString("b") > "a");
    EXPECT_TRUE("a" == CString("a"));
    EXPECT_TRUE(CString("a") != "A");
    // A null pointer compares like an empty string.
    EXPECT_EQ(CString().Compare(nullptr), 0);
}

TEST(CStringTest, FormatHandlesLongOutputAndStringArguments) {
    CString s;
    const CString name("WIDTH");
    // The cast is needed because a variadic argument is not converted to the char pointer that %s
    // expects.
    s.Format("%s=\"%d%%\"", static_cast<LPCTSTR>(name), 80);
    EXPECT_EQ(s, "WIDTH=\"80%\"");
    // Long enough to outgrow a modest fixed buffer; the two brackets bring the length to 5002.
    const std::string longText(5000, 'x');
    s.Format("[%s]", longText.c_str());
    EXPECT_EQ(s.GetLength(), 5002);
    s.Format("%s", "");
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CStringTest, LoadStringReadsTheCurrentModuleAndReportsMissingEntries) {
    const mfc::ResourceModule module("test", {{101, "Table"}, {102, "Width: %d"}}, {});
    // Makes module the current one for as long as scope lives. module is declared first and so
    // outlives it.
    mfc::ResourceModuleScope scope(module);
    CString s("kept");
    EXPECT_TRUE(s.LoadString(101));
    EXPECT_EQ(s, "Table");
    s = "kept";
    EXPECT_FALSE(s.LoadString(9999));
    EXPECT_EQ(s, "kept") << "a failed load leaves the string alone";
    // The unsigned number selects the overload that takes its format from a resource. A missing
    // entry throws here, whereas LoadString returns false.
    s.Format(102u, 5);
    EXPECT_EQ(s, "Width: 5");
    EXPECT_THROW(s.Format(9999u, 1), CResourceException);
}

TEST(CStringTest, CharacterAccessIsBoundsChecked) {
    CString s("ab");
    EXPECT_EQ(s[0], 'a');
    s.SetAt(1, 'c');
    EXPECT_EQ(s, "ac");
    // For a length of 2 the index 2 is already out of range, so the terminator cannot be reached
    // this way.
    EXPECT_THROW(s.GetAt(2), CInvalidArgException);
    EXPECT_THROW(s.GetAt(-1), CInvalidArgException);
    EXPECT_THROW(s.SetAt(2, 'x'), CInvalidArgException);
}

TEST(CStringTest, BufferAccessTakesTheWrittenLength) {
    CString s("old");
    char* buffer = s.GetBuffer(10);
    // GetBuffer(10) provides room for ten characters plus the terminator, hence the 11.
    std::snprintf(buffer, 11, "%s", "new text");
    // Without an argument the length is taken from the terminator, here 8.
    s.ReleaseBuffer();
    EXPECT_EQ(s, "new text");
    // Asking for 0 keeps the present text, so it can be edited in place; the explicit 3 then cuts
    // "New text" to "New".
    buffer = s.GetBuffer(0);
    buffer[0] = 'N';
    s.ReleaseBuffer(3);
    EXPECT_EQ(s, "New");
    s.GetBufferSetLength(2);
    s.ReleaseBuffer();
    EXPECT_EQ(s, "Ne");
}

TEST(CStringTest, ConstructionFromCountsAndNulls) {
    EXPECT_EQ(CString(static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(CString("abcdef", 3), "abc");
    EXPECT_EQ(CString('-', 3), "---");
    EXPECT_EQ(CString('-', -1), "");
    EXPECT_EQ(CString(std::string("std")), "std");
    // The explicit length keeps the NUL as an ordinary character; a plain char pointer would end
    // at it.
    const CString embedded(std::string_view("a\0b", 3));
    EXPECT_EQ(embedded.GetLength(), 3);
}

TEST(CStringTest, WideConversionRoundTripsEvenInvalidBytes) {
    const CString original("caf\xC3\xA9 \xFF\xFE end");
    BSTR b = original.AllocSysString();
    // Four units cover "caf" and the accented letter, which takes two bytes in the original.
    EXPECT_EQ(com::BstrView(b).substr(0, 4), u"caf\u00E9");
    const CString back(b);
    EXPECT_EQ(back, original);
    SysFreeString(b);
    EXPECT_EQ(CString(static_cast<const OLECHAR*>(nullptr)), "");
    EXPECT_EQ(CString(u"\u20AC"), "\xE2\x82\xAC");

    BSTR target = SysAllocString(u"old");
    // The address is passed because the replacement may be a different string; whatever target
    // holds afterwards is still the caller's to free.
    CString("new").SetSysString(&target);
    EXPECT_EQ(com::BstrView(target), u"new");
    SysFreeString(target);
}

} // namespace
