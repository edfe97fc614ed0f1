// A tree over bytes it does not own (a mapped page file): the parser and the
// tree's readers must stop at the page's last byte, since a mapping has no
// terminating zero and the next page of memory may not be readable.

#include "host/tree/PageTree.h"
#include "tests/host/tree/TreeDump.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace tp::tree {
namespace {

// The text copied to the very end of readable memory, an unreadable page right after it.
SourceText AgainstAGuardPage(const std::string& text) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // Always leaves at least one spare byte. With pages of 4096 bytes, a text of 10 bytes gets
    // 4096, one of 4096 gets 8192, and an empty one still gets a page.
    const std::size_t readable = (text.size() / page + 1) * page;
    void* memory =
        ::mmap(nullptr, readable + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // mmap reports failure with MAP_FAILED, which is not a null pointer.
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    char* base = static_cast<char*>(memory);
    ::mprotect(base + readable, page, PROT_NONE);
    // Puts the last byte directly before the guard page: 10 bytes in 4096 start at offset 4086.
    // For an empty text, begin already points at the guard page, so reading even one byte faults.
    char* begin = base + readable - text.size();
    std::memcpy(begin, text.data(), text.size());
    ::mprotect(base, readable, PROT_READ); // and a write to the bytes would fault too
    // Holds the start of the mapping, not the text, because munmap needs the whole range. It is
    // unmapped when the last owner lets go.
    std::shared_ptr<const void> keeper(
        memory, [size = readable + page](const void* p) { ::munmap(const_cast<void*>(p), size); });
    return SourceText(std::string_view(begin, text.size()), std::move(keeper));
}

// Parses each text twice, from the guarded bytes and from an ordinary string, and expects the same
// tree. Reading too far ends in a fault rather than a failed comparison.
TEST(SourceTextTest, ATreeOverKeptBytesReadsNothingBeyondThePage) {
    const std::string longValue(37, 'v');
    // Each entry stops the page at a point where a parser may want to look ahead, such as inside a
    // tag, a quote, a reference or a JSP block.
    const char* endings[] = {
        "",
        "<",
        "<p",
        "<p ",
        "<p a",
        "<p a=",
        "<p a=\"x",
        "<p a='x",
        "<p a=x",
        "<p a=\""
        "0123456789abcdef",
        "</",
        "</p",
        "</p ",
        "<!",
        "<!-",
        "<!--",
        "<!-- x -",
        "<!-- x --",
        "<!DOCTYPE",
        "<?",
        "<?xml",
        "<![CDATA[",
        "<%",
        "<%=",
        "<%!",
        "<%@",
        "<%--",
        "<%-- x --%",
        "<% x %",
        "<%= x",
        "&",
        "&am",
        "&amp",
        "&#",
        "&#x4",
        "text",
        "\r",
        "\r\n",
        "<script>x</scr",
        "<script>x<",
        "<textarea>abc",
        "<style>p{",
        "<title>t</title",
        "<abcdefghijklmnopq",
        "<TABLEROW",
        "<c:out value=\"${x}\"",
        "<jsp:include page=",
        "<p a=\"<%= x %>",
        "<p <%= x %>",
        "<input checked",
    };
    for (const char* ending : endings) {
        // Runs each ending alone, where it begins the page, and again inside an open P.
        for (const std::string& lead :
             {std::string(), std::string("<html><body><p class=") + longValue + ">"}) {
            const std::string text = lead + ending;
            for (Markup markup : {Markup::Html, Markup::Jsp}) {
                const PageTree kept(AgainstAGuardPage(text), markup);
                const PageTree owned(text, markup);
                EXPECT_EQ(testing::dump(kept), testing::dump(owned)) << text;
                EXPECT_EQ(kept.save(), text);
                EXPECT_EQ(kept.sourceText(), text);
                // This offset is one past the last byte. Finding its line and turning that back
                // into an offset must work without reading there.
                const auto last = static_cast<std::uint32_t>(text.size());
                EXPECT_EQ(kept.lineColumnAt(last).line, owned.lineColumnAt(last).line) << text;
                EXPECT_EQ(kept.offsetAt(kept.lineColumnAt(last)), owned.offsetAt(owned.lineColumnAt(last)))
                    << text;
            }
        }
    }
}

TEST(SourceTextTest, EditsOfAKeptPageGoToTheTreeAndLeaveTheBytesAlone) {
    const std::string text = "<P ID=x CLASS='a'>text</P>\r\n<!-- keep -->";
    SourceText source = AgainstAGuardPage(text);
    // Taken before the source is moved into the tree. It points at the mapped bytes themselves, so
    // it can show later whether they changed.
    const std::string_view bytes = source.view();
    PageTree tree(std::move(source));
    const NodeId p = tree.firstChild(tree.root());
    // The mapping is read-only, so an edit that wrote into the page would fault here.
    ASSERT_TRUE(tree.setAttribute(p, "ID", "y"));
    EXPECT_EQ(tree.save(), "<P ID=y CLASS='a'>text</P>\r\n<!-- keep -->");
    EXPECT_EQ(bytes, text);
    // sourceText still gives the page as it was parsed, while save gives the edited one.
    EXPECT_EQ(tree.sourceText(), text);
}

} // namespace
} // namespace tp::tree
