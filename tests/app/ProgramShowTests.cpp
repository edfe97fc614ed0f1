// What `show` says of the page itself: whether it is a server page, and a note
// when its stored server data cannot be read or holds a password in the clear. A script's edit on such a page
// leaves that text as it was.

#include "app/CommandLine.h"
#include "app/Program.h"
#include "tests/app/PageFolderTest.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

namespace tagprops::app {
namespace {

namespace fs = std::filesystem;

class ProgramShowTest : public PageFolderTest {
protected:
    // Runs the whole program as `show` would, sends its output to a file in the test's folder and
    // returns that text. The selector is fixed to "p", so a page passed in must hold exactly one P
    // element, or the run ends with a usage error.
    std::string Show(const std::string& page, bool json) {
        Options options;
        options.command = Command::Show;
        options.page = page;
        options.select = "p";
        options.json = json;
        options.out = (m_folder / "out.txt").string();
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns a string.
        EXPECT_EQ(0, RunProgram(options));
        return Read(*options.out);
    }
};

TEST_F(ProgramShowTest, SaysWhetherThePageIsServerSide) {
    struct Case {
        const char* page;
        bool serverSide;
    } cases[] = {
        {"<body><p>x</p></body>", false},
        {R"(<body QXPARAMS="QX1|P,a,"><p>x</p></body>)", false},
        {R"(<body QXPARAMS="QX1|V,a,,page,,NONE"><p>x</p></body>)", false},
        {R"(<body QXSSEVTMODEL="TRUE"><p>x</p></body>)", true},
    };
    // Stored data alone does not make a page server-side: the P and V records in QXPARAMS leave it
    // "not server-side", while the QXSSEVTMODEL attribute turns it. Each page is shown as text and
    // as JSON, and the two must agree.
    for (const auto& row : cases) {
        std::string page = Write("page.html", row.page);
        std::string text = Show(page, false);
        // The line feeds on both sides make the search match a whole line of the report.
        EXPECT_NE(std::string::npos,
                  text.find(row.serverSide ? "\npage: server-side\n" : "\npage: not server-side\n"))
            << row.page << "\n"
            << text;
        EXPECT_EQ(std::string::npos, text.find("note:")) << row.page;
        auto json = nlohmann::json::parse(Show(page, true));
        EXPECT_EQ(row.serverSide, json["serverSide"].get<bool>()) << row.page;
        // With nothing to note, the key is left out of the JSON, not written as an empty array.
        EXPECT_FALSE(json.contains("notes"));
    }
}

TEST_F(ProgramShowTest, NotesADamagedStoredTextAndAnEditKeepsIt) {
    // The stored text starts with QX9 where the readable pages of these tests have QX1, and that
    // is enough to make it unreadable.
    const std::string original = R"(<body QXPARAMS="QX9|P,city,Paris"><p id="a">x</p></body>)";
    std::string page = Write("page.html", original);
    std::string text = Show(page, false);
    EXPECT_NE(std::string::npos,
              text.find("\nnote: the server data of this page (QXPARAMS on BODY) could not be "
                        "read"))
        << text;
    auto json = nlohmann::json::parse(Show(page, true));
    ASSERT_TRUE(json.contains("notes"));
    EXPECT_EQ(1u, json["notes"].size());
    EXPECT_EQ(original, Read(page)) << "show never writes";

    // Runs the same script in source view and in design view, since neither may rewrite stored
    // data that it could not read.
    for (bool design : {false, true}) {
        // The first run saves id "b", so the page is restored here; without this the second run
        // would start from the finished result and prove nothing.
        Write("page.html", original);
        Options options;
        options.command = Command::Run;
        options.page = page;
        options.select = "p";
        options.design = design;
        options.script = Write("script", "set \"ID for scripting\" b\nclick OK\n");
        options.out = (m_folder / "out.txt").string();
        EXPECT_EQ(0, RunProgram(options));
        // The whole file is compared: only the id goes from "a" to "b", and the QX9 text stays
        // byte for byte.
        EXPECT_EQ(R"(<body QXPARAMS="QX9|P,city,Paris"><p id="b">x</p></body>)", Read(page))
            << (design ? "design view" : "source view");
    }
}

TEST_F(ProgramShowTest, NotesAComponentPasswordStoredInTheClearAndNothingElse) {
    // acct binds a constant password that is in the page; ref keeps only a
    // reference to the credential store; var binds a page variable.
    const std::string original =
        R"(<body QXSSEVTMODEL="1" QXPARAMS="QX1|C,acct,bank/Account,local,,page,,Constant,teller,Constant,tiger)"
        R"(|C,ref,bank/Account,local,,page,,,,Constant,credential:0123456789abcdef0123456789abcdef)"
        R"(|C,var,bank/Account,local,,page,,,,Page Variable,pw"><p>x</p></body>)";
    // The three C records differ in their last two fields, the kind of the password and its value.
    // Only a Constant whose value is the password itself earns a note; a Constant starting with
    // "credential:" and a Page Variable do not.
    const std::string page = Write("page.html", original);
    const std::string text = Show(page, false);
    EXPECT_NE(
        std::string::npos,
        text.find("\nnote: the component variable acct (QXPARAMS on BODY) holds its password in the clear"))
        << text;
    // These searches would find the names as the note phrases them, "variable ref" and "variable
    // var". Together with the single JSON note below they show that acct alone is reported.
    EXPECT_EQ(std::string::npos, text.find("variable ref")) << text;
    EXPECT_EQ(std::string::npos, text.find("variable var")) << text;
    auto json = nlohmann::json::parse(Show(page, true));
    ASSERT_TRUE(json.contains("notes"));
    EXPECT_EQ(1u, json["notes"].size());
    EXPECT_EQ(original, Read(page)) << "show never writes";
}

} // namespace
} // namespace tagprops::app
