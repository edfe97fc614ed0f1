// The Zentrix page driven as a user would on a server page's BODY: a component
// variable added through the selection dialog is written to QXPARAMS, and a
// constant password reaches the user's credential store while the page holds
// only its reference.

#include "host/components/ComponentServers.h"
#include "host/components/CredentialStore.h"
#include "pages/KovrinParamPropPage.h"
#include "res/components.h"
#include "tests/host/components/JavaFixtures.h"
#include "tests/host/components/TestFolder.h"
#include "tests/support/SheetTestSupport.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

using namespace sheettest;
using mfc::GridVerb;

namespace {

namespace fs = std::filesystem;

Step Cell(GridVerb verb, int row, int column, std::string text = {}) {
    return Grid(IDC_COMPONENTS_VARS_GRID, verb, row, column, std::move(text));
}

// The user's settings folder is the test's own while it runs.
class SettingsFolder {
public:
    explicit SettingsFolder(const fs::path& folder) {
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            m_old = old;
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    }
    ~SettingsFolder() {
        if (m_old)
            ::setenv("XDG_CONFIG_HOME", m_old->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }

private:
    std::optional<std::string> m_old;
};

// A server page with the class bank/Account in its web application, the
// user's settings folder at settingsHome (a file there makes it unwritable).
class ZentrixPageTest : public ::testing::Test {
protected:
    ZentrixPageTest() {
        tp::components::test::WriteClassFile(
            m_folder.Path() / "site/WEB-INF/classes",
            {"bank/Account", 0x0021, "java/lang/Object", {}, {{"getBalance", "()D"}}});
    }

    // Adds the component variable "acct" with the constant password "tiger" and presses OK.
    int AddAccountWithPassword(Page& page) {
        tp::components::ComponentServers servers(m_folder.Path() / "site/page.html", {});
        tp::components::ComponentServersScope scope(servers);
        Recorder recorder;
        auto sheet = SourceSheet(page.Item("body"), recorder);
        CKovrinParamPropPage* zentrix = nullptr;
        for (int i = 0; i < sheet->GetPageCount() && !zentrix; ++i)
            zentrix = dynamic_cast<CKovrinParamPropPage*>(sheet->GetPage(i));
        EXPECT_NE(zentrix, nullptr);
        if (!zentrix)
            return IDCANCEL;
        SheetRun run(*sheet,
                     {TabOf(*sheet, zentrix), Cell(GridVerb::Browse, 0, 0),
                      // the selection dialog
                      Choose(IDC_COMPONENTS_SELECT_TREE, "local/bank/Account"),
                      Choose(IDC_COMPONENTS_SELECT_PASSWORD_TYPE, "Constant"),
                      SetText(IDC_COMPONENTS_SELECT_PASSWORD_VALUE, "tiger"), OK(),
                      // back on the page
                      Cell(GridVerb::Edit, 0, 1, "acct"), Cell(GridVerb::Choose, 0, 2, "page"), OK()});
        m_messages = run.Messages();
        return run.result;
    }

    tp::components::test::TestFolder m_folder;
    std::vector<std::string> m_messages;
};

TEST_F(ZentrixPageTest, AComponentAddedThroughTheDialogIsWrittenWithItsPasswordStoredAside) {
    SettingsFolder settings(m_folder.Path() / "config");
    Page page(R"(<body QXSSEVTMODEL="1"><p>x</p></body>)");
    EXPECT_EQ(AddAccountWithPassword(page), IDOK);
    EXPECT_TRUE(m_messages.empty());

    const std::string text = page.Text();
    const std::string prefix = "C,acct,bank/Account,local,bank::Account,page,,Constant,,Constant,";
    const std::size_t at = text.find(prefix);
    ASSERT_NE(at, std::string::npos) << text;
    const std::size_t begin = at + prefix.size();
    const std::string reference = text.substr(begin, text.find('"', begin) - begin);
    EXPECT_EQ(text.find("tiger"), std::string::npos) << "the password stays out of the page";
    EXPECT_TRUE(tp::components::CredentialStore::IsReference(reference)) << reference;
    EXPECT_EQ(tp::components::CredentialStore().Lookup(reference), std::optional<std::string>("tiger"));
}

TEST_F(ZentrixPageTest, AnUnwritableCredentialStoreStopsTheOkAndWritesNothing) {
    // The settings folder would be below a plain file: it cannot be created.
    std::ofstream(m_folder.Path() / "config") << "not a folder\n";
    SettingsFolder settings(m_folder.Path() / "config");
    const std::string original = R"(<body QXSSEVTMODEL="1" QXPARAMS="x"><p>x</p></body>)";
    Page page(original);
    EXPECT_EQ(AddAccountWithPassword(page), IDCANCEL) << "the sheet stays open, the script ends it";
    EXPECT_EQ(page.Text(), original);
    ASSERT_EQ(m_messages.size(), 1u);
    const std::string& message = m_messages[0];
    EXPECT_NE(message.find("component variable \"acct\""), std::string::npos) << message;
    EXPECT_NE(message.find("Cannot create the settings folder"), std::string::npos) << message;
    EXPECT_NE(message.find("Nothing of this OK or Apply was written."), std::string::npos) << message;
    EXPECT_EQ(message.find("tiger"), std::string::npos) << message;
}

} // namespace
