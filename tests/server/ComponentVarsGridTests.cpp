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

TEST(ComponentVarsGrid, AComponentAddedThroughTheDialogIsWrittenWithItsPasswordStoredAside) {
    tp::components::test::TestFolder folder;
    tp::components::test::WriteClassFile(
        folder.Path() / "site/WEB-INF/classes",
        {"bank/Account", 0x0021, "java/lang/Object", {}, {{"getBalance", "()D"}}});
    SettingsFolder settings(folder.Path() / "config");
    tp::components::ComponentServers servers(folder.Path() / "site/page.html", {});
    tp::components::ComponentServersScope scope(servers);

    Page page(R"(<body QXSSEVTMODEL="1"><p>x</p></body>)");
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("body"), recorder);
    CKovrinParamPropPage* zentrix = nullptr;
    for (int i = 0; i < sheet->GetPageCount() && !zentrix; ++i)
        zentrix = dynamic_cast<CKovrinParamPropPage*>(sheet->GetPage(i));
    ASSERT_NE(zentrix, nullptr);
    SheetRun run(*sheet, {TabOf(*sheet, zentrix), Cell(GridVerb::Browse, 0, 0),
                          // the selection dialog
                          Choose(IDC_COMPONENTS_SELECT_TREE, "local/bank/Account"),
                          Choose(IDC_COMPONENTS_SELECT_PASSWORD_TYPE, "Constant"),
                          SetText(IDC_COMPONENTS_SELECT_PASSWORD_VALUE, "tiger"), OK(),
                          // back on the page
                          Cell(GridVerb::Edit, 0, 1, "acct"), Cell(GridVerb::Choose, 0, 2, "page"), OK()});
    EXPECT_EQ(run.result, IDOK);
    EXPECT_TRUE(run.Messages().empty());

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

} // namespace
