// The Inline Styles page's class list in the source view comes from the design
// model directly (DesignModel::styleClasses), without reading every rule of
// every sheet through the document's interfaces as the design view does
// (CStyleClassComboCtrl::StyleClassesOf). Both must give the same list: the
// same entries in the same order, spelled the same, with the same texts.

#include "controls/StyleClassComboCtrl.h"
#include "host/design/CDesignDocument.h"
#include "host/design/DesignModel.h"
#include "host/tree/PageTree.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tp::design::StyleClass;

// Turns a list into one line per class, such as [note] {color: red}, in list order. Comparing this
// text checks names, texts and order at once, and a failure prints both lists readably.
std::string Describe(const std::vector<StyleClass>& classes) {
    std::string text;
    for (const StyleClass& entry : classes)
        text += "[" + entry.name + "] {" + entry.cssText + "}\n";
    return text;
}

// Both lists of a page whose linked files lie in folder.
void ExpectSameLists(std::string page, const fs::path& folder, const std::string& what) {
    // One tree and one document serve both readings, so a difference comes from how the list is
    // gathered, not from the input.
    auto tree = std::make_shared<tp::tree::PageTree>(std::move(page), tp::tree::Markup::Html);
    CComPtr<CDesignDocument> document = CDesignDocument::Create(tree, folder);
    const std::vector<StyleClass> throughInterfaces = CStyleClassComboCtrl::StyleClassesOf(document);
    const std::vector<StyleClass> fromModel = document->Model().styleClasses();
    EXPECT_EQ(Describe(fromModel), Describe(throughInterfaces)) << what;
}

// Binary mode and the stream buffer pass the bytes through unchanged, line ends included, so the
// page is parsed as stored.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(StyleClassList, ModelGivesTheListOfTheInterfacesOnEveryPageOfTheExampleSite) {
    const fs::path site = fs::path(TP_SOURCE_DIR) / "examples/site";
    // Counted so that the test cannot pass on a site where no page was found; the check after the
    // loop wants at least six.
    int pages = 0;
    for (const auto& entry : fs::recursive_directory_iterator(site)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".html" && extension != ".jsp")
            continue;
        ++pages;
        // The page's own folder is passed, not the site's root, because its relative links start
        // there.
        ExpectSameLists(ReadFile(entry.path()), entry.path().parent_path(), entry.path().string());
    }
    EXPECT_GT(pages, 5);
}

// Pins real entries, since two lists that are both empty would also agree in the comparison tests.
TEST(StyleClassList, IndexListsTheClassesOfItsLinkedSheet) {
    const fs::path site = fs::path(TP_SOURCE_DIR) / "examples/site";
    auto tree = std::make_shared<tp::tree::PageTree>(ReadFile(site / "index.html"), tp::tree::Markup::Html);
    CComPtr<CDesignDocument> document = CDesignDocument::Create(tree, site);
    const std::vector<StyleClass> classes = document->Model().styleClasses();
    // Position 0 means note is the first entry, not merely present.
    EXPECT_EQ(Describe(classes).find("[note] {"), 0u) << Describe(classes);
    EXPECT_NE(Describe(classes).find("[banner] {"), std::string::npos) << Describe(classes);
    EXPECT_NE(Describe(classes).find("[a:hover] {"), std::string::npos) << Describe(classes);
}

// A row gives input only. There is no expected list: the two ways of reading are held against each
// other.
struct TrickyCase {
    const char* what;
    std::string page;
    std::map<std::string, std::string> files; // beside the page
};

class StyleClassListTricky : public ::testing::TestWithParam<TrickyCase> {};

TEST_P(StyleClassListTricky, ModelGivesTheListOfTheInterfaces) {
    const TrickyCase& c = GetParam();
    // The process id keeps test processes running at the same time out of one another's folder.
    // Within a process the cases run in turn and the folder is removed at the end of a case, so
    // its sheets do not reach the next one.
    const fs::path folder =
        fs::temp_directory_path() / ("tagprops-style-classes-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    for (const auto& [name, text] : c.files) {
        // A name may hold a subfolder, as css/site.css does, and ofstream does not create folders.
        fs::create_directories((folder / name).parent_path());
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the page is read.
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    ExpectSameLists(c.page, folder, c.what);
    // Reached after a mismatch too, as EXPECT_EQ records the failure and goes on.
    fs::remove_all(folder);
}

// Keeps NUL characters inside a literal. N counts the literal's closing NUL too, hence N - 1;
// building from a plain pointer would stop at the first NUL and cut .n\0o { a: b } down to .n.
template <std::size_t N> std::string WithNuls(const char (&text)[N]) {
    return std::string(text, N - 1);
}

std::string Style(const std::string& css) {
    return "<html><head><style>" + css + "</style></head><body class=x></body></html>";
}

const TrickyCase kTricky[] = {
    {"a class met again in another case keeps its first spelling and the later text",
     Style(".Note { color: red } .note{color:blue;  font-weight : bold} .NOTE {}"),
     {}},
    {"groups, compound and descendant selectors, pseudo-classes",
     Style("p.a, div .b > span, a:visited, li:first-child, #id, td { margin: 0 } ul.c.d { x: y }"),
     {}},
    {"comments and HTML comment tokens around and inside rules",
     Style("<!-- .a /* .hidden { } */ { color /* c */ : red } --> .b{}/* unclosed .c {"),
     {}},
    {"strings holding braces, commas, dots and comment marks",
     Style(".q[title=\"a,.b{\"] { content: \"}/*\"; } .r { content: '\\'' } .s{}"),
     {}},
    {"a string cut by the end of a line", Style(".t { content: \"open\n.u { color: red } .v{}"), {}},
    {"escapes and a backslash at the very end", Style(".w\\.x { a: b } .y\\{ {c:d} .z\\"), {}},
    {"at-rules with and without blocks",
     Style("@charset \"x\"; @import url(a.css); @media screen { .in-media { a: b } } .after { c: d }"),
     {}},
    {"!important and declarations without value or name",
     Style(".i { color: red !IMPORTANT; : x; y: ; z } .j{a:b!important}"),
     {}},
    {"unbalanced blocks and stray closing braces", Style("}} .k { a: b } } .l { { c: d } .m { e: f"), {}},
    {"a NUL character in a selector and in a declaration",
     Style(WithNuls(".n\0o { a: b } .p { c: d\0e; f: g }")),
     {}},
    {"bytes that are not UTF-8", Style(".\xff\xfe { a: \xc3 } .\xc3\xa9t\xc3\xa9 { b: c }"), {}},
    {"STYLE elements in the body and several of them",
     "<html><head><style>.one{a:b}</style></head><body><style>.two{c:d} .one{e:f}</style>"
     "<STYLE type=text/css>.three{}</STYLE></body></html>",
     {}},
    {"linked sheets, found beside the page, missing, remote, or not style sheets",
     "<html><head><link rel=stylesheet href=\"css/site.css?v=1\"><link rel=\" StyleSheet \" href=missing.css>"
     "<link rel=stylesheet href=\"http://example.com/x.css\"><link rel=icon href=css/site.css>"
     "<style>.local{a:b}</style><link REL=stylesheet HREF=\"css/more%20rules.css\"></head></html>",
     {{"css/site.css", ".linked { color: red } .local { color: blue }"},
      {"css/more rules.css", "@media print { .x {} } .more:hover { a: b }"}}},
    {"a page without style sheets", "<html><body><p class=a>text</p></body></html>", {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, StyleClassListTricky, ::testing::ValuesIn(kTricky),
                         [](const ::testing::TestParamInfo<TrickyCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // row's position serves, case0 being the first, instead of the wordy
                             // what.
                             return "case" + std::to_string(info.index);
                         });

} // namespace
