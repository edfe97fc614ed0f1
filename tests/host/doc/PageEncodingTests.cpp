// Page encodings: what a page declares, its bytes read into the tree's UTF-8
// and written back, untouched bytes kept and typed text in the page's encoding.

#include "host/doc/PageEncoding.h"

#include <gtest/gtest.h>

namespace {

using tp::doc::DecodedPage;
using tp::doc::EncodedPage;
using tp::doc::PageEncoding;
using Kind = PageEncoding::Kind;

std::string Padding(std::size_t size) {
    return "<!DOCTYPE html><title>" + std::string(size, 'x') + "</title>";
}

TEST(PageEncodingTest, TheEncodingIsWhatThePageDeclares) {
    struct Case {
        std::string page;
        const char* name;
        Kind kind;
    } cases[] = {
        {"<p>plain</p>", "UTF-8", Kind::Utf8},
        {"\xEF\xBB\xBF<meta charset=iso-8859-1>", "UTF-8", Kind::Utf8},
        {std::string("\xFF\xFE<\0p\0>\0", 8), "UTF-16LE", Kind::Utf16LE},
        {"<head><meta charset=\"ISO-8859-1\"></head>", "ISO-8859-1", Kind::Converted},
        {"<META HTTP-EQUIV='Content-Type' CONTENT='text/html; charset=windows-1252'>", "windows-1252",
         Kind::Converted},
        {"<meta content=\"text/html;charset=latin1\" http-equiv=content-type />", "latin1", Kind::Converted},
        {"<%@ page contentType=\"text/html; charset=ISO-8859-15\" %><p>", "ISO-8859-15", Kind::Converted},
        {"<%@ page contentType=\"text/html; charset=UTF-8\" pageEncoding=\"windows-1252\" %>", "windows-1252",
         Kind::Converted},
        {"<%@ taglib prefix=\"c\" uri=\"u\" %>\n<%@page pageEncoding=\"ISO-8859-1\"%>", "ISO-8859-1",
         Kind::Converted},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><html>", "ISO-8859-1", Kind::Converted},
        {"<!-- <meta charset=iso-8859-1> --><p>", "UTF-8", Kind::Utf8},
        {Padding(1100) + "<meta charset=iso-8859-1>", "UTF-8", Kind::Utf8},
        {"<meta charset=utf-16>", "utf-16", Kind::Utf8},
        {"<meta charset=\"utf8\">", "utf8", Kind::Utf8},
    };
    for (const Case& c : cases) {
        DecodedPage page = PageEncoding::Decode(c.page);
        ASSERT_TRUE(page.result) << c.page << ": " << page.result.Reason();
        EXPECT_EQ(c.name, page.encoding.Name()) << c.page;
        EXPECT_EQ(c.kind, page.encoding.GetKind()) << c.page;
        // A page whose text is its bytes is told apart without decoding it.
        std::optional<PageEncoding> unchanged = PageEncoding::Unchanged(c.page);
        EXPECT_EQ(c.kind == Kind::Utf8, unchanged.has_value()) << c.page;
        if (unchanged)
            EXPECT_EQ(c.name, unchanged->Name()) << c.page;
        EncodedPage again = page.encoding.Encode(page.text);
        ASSERT_TRUE(again.result);
        EXPECT_EQ(c.page, again.bytes) << "an unedited page saves byte for byte";
    }
}

// What a user types ("café", "€") is written in the page's encoding; what it
// cannot hold becomes a numeric character reference.
TEST(PageEncodingTest, TypedTextIsWrittenInThePageEncoding) {
    struct Case {
        const char* declaration;
        const char* bytes;
    } cases[] = {
        {"<meta charset=ISO-8859-1>", "caf\xE9 &#8364; &#28450;"},
        {"<meta charset=windows-1252>", "caf\xE9 \x80 &#28450;"},
        {"<meta charset=us-ascii>", "caf&#233; &#8364; &#28450;"},
        {"<meta charset=Shift_JIS>", "caf&#233; &#8364; \x8A\xBF"},
        {"<meta charset=utf-8>", "caf\xC3\xA9 \xE2\x82\xAC \xE6\xBC\xA2"},
    };
    for (const Case& c : cases) {
        DecodedPage page = PageEncoding::Decode(std::string(c.declaration) + "<p>x</p>");
        ASSERT_TRUE(page.result) << page.result.Reason();
        std::string edited = page.text;
        edited.replace(edited.find(">x<") + 1, 1, "caf\xC3\xA9 \xE2\x82\xAC \xE6\xBC\xA2");
        EncodedPage saved = page.encoding.Encode(edited);
        ASSERT_TRUE(saved.result) << saved.result.Reason();
        EXPECT_EQ(std::string(c.declaration) + "<p>" + c.bytes + "</p>", saved.bytes) << c.declaration;
    }
}

// A page directive declares the encoding of a JSP page only; in an HTML page
// "<%@" is text, and its META (or nothing) says what the page is, on reading
// and again on saving.
TEST(PageEncodingTest, OnlyAJspPageReadsItsPageDirective) {
    const std::string page = "<%@ page pageEncoding=\"ISO-8859-1\" %><p>caf\xC3\xA9</p>";
    DecodedPage jsp = PageEncoding::Decode(page, tp::tree::Markup::Jsp);
    ASSERT_TRUE(jsp.result) << jsp.result.Reason();
    EXPECT_EQ("ISO-8859-1", jsp.encoding.Name());
    DecodedPage html = PageEncoding::Decode(page, tp::tree::Markup::Html);
    ASSERT_TRUE(html.result) << html.result.Reason();
    EXPECT_EQ("UTF-8", html.encoding.Name());
    EXPECT_EQ(page, html.text);
    EncodedPage saved = html.encoding.Encode(html.text + "\xE2\x82\xAC");
    ASSERT_TRUE(saved.result);
    EXPECT_EQ(page + "\xE2\x82\xAC", saved.bytes) << "the euro sign stays UTF-8";
}

// A Latin-1 page reads as the characters it holds; its untouched bytes,
// windows-1252's unassigned ones among them, are kept.
TEST(PageEncodingTest, SingleByteTextReadsAsItsCharactersAndKeepsItsBytes) {
    const std::string page = "<meta charset=windows-1252><p title=\"caf\xE9\">\x80\x81\x8D</p>";
    DecodedPage read = PageEncoding::Decode(page);
    ASSERT_TRUE(read.result) << read.result.Reason();
    EXPECT_NE(std::string::npos, read.text.find("caf\xC3\xA9")) << read.text;
    EXPECT_NE(std::string::npos, read.text.find("\xE2\x82\xAC")) << read.text;
    EncodedPage saved = read.encoding.Encode(read.text);
    EXPECT_EQ(page, saved.bytes);
}

// A UTF-16 page with its byte-order mark opens, takes an edit and saves as
// UTF-16, every other unit as it was.
TEST(PageEncodingTest, Utf16PagesStayUtf16) {
    for (Kind kind : {Kind::Utf16LE, Kind::Utf16BE}) {
        auto utf16 = [kind](std::u16string_view text) {
            std::string bytes = kind == Kind::Utf16LE ? "\xFF\xFE" : "\xFE\xFF";
            for (char16_t unit : text) {
                char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
                bytes += kind == Kind::Utf16LE ? std::string{low, high} : std::string{high, low};
            }
            return bytes;
        };
        const std::string page = utf16(u"<p title=\"\u00E9\U0001F600\">x</p>\r\n");
        DecodedPage read = PageEncoding::Decode(page);
        ASSERT_TRUE(read.result) << read.result.Reason();
        EXPECT_EQ(kind, read.encoding.GetKind());
        EXPECT_EQ("<p title=\"\xC3\xA9\xF0\x9F\x98\x80\">x</p>\r\n", read.text);
        std::string edited = read.text;
        edited.replace(edited.find(">x<") + 1, 1, "\xE2\x82\xAC");
        EncodedPage saved = read.encoding.Encode(edited);
        EXPECT_EQ(utf16(u"<p title=\"\u00E9\U0001F600\">\u20AC</p>\r\n"), saved.bytes);
    }
}

TEST(PageEncodingTest, EncodingsThatCannotBeHandledAreRefusedByName) {
    struct Case {
        std::string page;
        const char* reason;
    } cases[] = {
        {"<meta charset=x-no-such-encoding>", "\"x-no-such-encoding\", which tagprops cannot handle"},
        {"<meta charset=UTF-32>", "\"UTF-32\", which tagprops cannot handle"},
        {"<meta charset=IBM037>", "\"IBM037\", which tagprops cannot handle"},
        {std::string("\xFF\xFE<\0p", 5), "ends in half a character"},
        {std::string("\xFF\xFE\x00\xD8", 4), "not all valid UTF-16LE"},
    };
    for (const Case& c : cases) {
        DecodedPage page = PageEncoding::Decode(c.page);
        EXPECT_FALSE(page.result) << c.reason;
        EXPECT_NE(std::string::npos, page.result.Reason().find(c.reason)) << page.result.Reason();
    }
    // A declaration changed to an unknown encoding is refused at save.
    DecodedPage page = PageEncoding::Decode("<meta charset=ISO-8859-1>");
    EncodedPage saved = page.encoding.Encode("<meta charset=x-unknown>");
    EXPECT_FALSE(saved.result);
    EXPECT_NE(std::string::npos, saved.result.Reason().find("\"x-unknown\"")) << saved.result.Reason();
}

} // namespace
