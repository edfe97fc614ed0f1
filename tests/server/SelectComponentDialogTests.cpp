// The component selection dialog over Java classes of a web application: the
// tree of servers, packages and components, what choosing a component fills
// in, OK writing the chosen fields into the component variable and Cancel
// leaving it as it was.

#include "host/components/ComponentServers.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/MessageLoop.h"
#include "platform/mfc/UserInput.h"
#include "server/CQXKovrinComponentGridData.h"
#include "server/CSelectComponentDialog.h"
#include "tests/host/components/JavaFixtures.h"
#include "tests/host/components/TestFolder.h"
#include "tests/support/SheetTestSupport.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace tp::components;
using sheettest::Choose;
using sheettest::Script;
using sheettest::Step;

namespace {

namespace fs = std::filesystem;

// Ids of the dialog's controls. They have to match the dialog resource, because Item and the steps
// find the controls by these numbers.
constexpr int kTree = 1094;
constexpr int kInterface = 1126;
constexpr int kUserValue = 1103;
constexpr int kServers = 1101;
constexpr int kPasswordType = 1104;
constexpr int kPasswordValue = 1105;

// Gives each test its own folder of class files and a settings file. Run opens the dialog on a
// record and keeps what a test wants to see afterwards, since the dialog and the display are gone
// when it returns.
class SelectComponentDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // local: bank/Account (implementing bank/Audit) and num/NumberGuessBean;
        // the server "shop" of the user's settings, with its login, holds shop/Cart.
        test::WriteClassFile(
            m_folder / "site/WEB-INF/classes",
            {"bank/Account", 0x0021, "java/lang/Object", {"bank/Audit"}, {{"getBalance", "()D"}}});
        test::WriteClassFile(m_folder / "site/WEB-INF/classes", {"num/NumberGuessBean"});
        fs::create_directories(m_folder / "extra");
        test::WriteClassFile(m_folder / "extra", {"shop/Cart"});
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before Run reads it.
        std::ofstream(m_folder / "servers") << "shop = extra\nshop.user = clerk\n";
    }

    // Runs the dialog over the record with the steps; answers its result.
    int Run(CObject* context, std::vector<Step> steps) {
        // The servers, the resource module and the display have to be in place before the dialog
        // is built. Declared earlier, they also outlive it and are undone in reverse order.
        ComponentServers servers(m_folder / "site/index.jsp", m_folder / "servers");
        ComponentServersScope serversScope(servers);
        mfc::ResourceModuleScope resources(tagprops::ResourceModule());
        Script script(std::move(steps));
        mfc::HeadlessDisplay display(script);
        mfc::DisplayScope scope(display);
        CSelectComponentDialog dialog(context, nullptr);
        const int result = static_cast<int>(dialog.DoModal());
        m_componentText = dialog.GetComponentText();
        // A test may call Run more than once, so the topics of an earlier run are dropped first.
        m_helpTopics.clear();
        for (const mfc::HelpRecord& help : display.HelpRequests())
            m_helpTopics.push_back(help.topic);
        return result;
    }
    // Looks in the modal window that is active now, so it is of use only inside a step while the
    // dialog runs. The tests therefore store what they see in locals and compare after Run.
    HWND Item(int id) { return ::GetDlgItem(mfc::ActiveModalWindow(), id); }

    test::TestFolder m_test;
    // Refers into m_test and must stay declared after it, because members are initialised in the
    // order of their declaration.
    const fs::path& m_folder = m_test.Path();
    CString m_componentText;
    std::vector<std::string> m_helpTopics;
};

TEST_F(SelectComponentDialogTest, ChoosingAComponentFillsTheFieldsAndOkWritesThem) {
    CQXKovrinComponentGridData record(nullptr);
    // The flags start false and are set by the steps, so a step that is skipped fails the test.
    // The server list is looked at before anything is chosen, the other controls after.
    bool serversHidden = false;
    bool singleInterfaceDisabled = false;
    std::string userId;
    const int result = Run(
        &record,
        {[&] { serversHidden = !::IsWindowVisible(Item(kServers)) && !::IsWindowEnabled(Item(kServers)); },
         Choose(kTree, "shop/shop/Cart"),
         [&] {
             singleInterfaceDisabled = !::IsWindowEnabled(Item(kInterface));
             userId = mfc::WindowText(Item(kUserValue));
         },
         sheettest::OK()});
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(serversHidden);
    EXPECT_TRUE(singleInterfaceDisabled) << "one interface leaves nothing to choose";
    EXPECT_EQ(userId, "clerk");
    // The tree path shop/shop/Cart reads as server, package and class. The server goes into its
    // own field and the component keeps only shop/Cart. The interface is the same pair joined by
    // two colons.
    EXPECT_EQ(record.m_strServer, "shop");
    EXPECT_EQ(record.m_strComponent, "shop/Cart");
    EXPECT_EQ(record.m_strInterface, "shop::Cart");
    // The record had no user id, so the login shop.user = clerk of the settings file fills it. The
    // bind type has to be set with it, as Constant, for clerk to be read as the value itself and
    // not as a name.
    EXPECT_EQ(record.m_strUserIDValue, "clerk");
    EXPECT_EQ(record.m_strUserIDBindType, "Constant");
    EXPECT_EQ(m_componentText, "shop/Cart");
}

TEST_F(SelectComponentDialogTest, TheDefaultInterfaceIsPreferredAndAGivenUserIdIsKept) {
    CQXKovrinComponentGridData record(nullptr);
    // A user id that is present before the dialog opens is kept together with its bind type.
    record.m_strUserIDValue = "teller";
    record.m_strUserIDBindType = "Page Parameter";
    bool severalEnabled = false;
    // Account implements bank/Audit, so unlike shop/Cart it leaves the interface list enabled. The
    // list is used after the component is chosen, and the interface picked there reaches the
    // record instead of the default bank::Account.
    const int result = Run(&record, {Choose(kTree, "local/bank/Account"),
                                     [&] { severalEnabled = ::IsWindowEnabled(Item(kInterface)) != FALSE; },
                                     Choose(kInterface, "bank::Audit"), sheettest::OK()});
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(severalEnabled);
    EXPECT_EQ(record.m_strServer, "local");
    EXPECT_EQ(record.m_strComponent, "bank/Account");
    EXPECT_EQ(record.m_strInterface, "bank::Audit");
    EXPECT_EQ(record.m_strUserIDValue, "teller");
    EXPECT_EQ(record.m_strUserIDBindType, "Page Parameter");
}

TEST_F(SelectComponentDialogTest, CancelAndAPackageLeaveTheRecordAlone) {
    CQXKovrinComponentGridData record(nullptr);
    // The record already names a component, so its interface has to be shown before anything is
    // chosen in the tree.
    record.m_strComponent = "num/NumberGuessBean";
    record.m_strServer = "local";
    record.m_strInterface = "num::NumberGuessBean";
    std::string shownInterface;
    // The choice of Account changes the dialog only. Fields are written on OK, so Cancel leaves
    // the three values above.
    EXPECT_EQ(
        Run(&record, {[&] { shownInterface = mfc::WindowText(Item(kInterface)); },
                      Choose(kTree, "local/bank/Account"), sheettest::Press(mfc::ControlRef::Kind::Cancel)}),
        IDCANCEL);
    EXPECT_EQ(shownInterface, "num::NumberGuessBean");
    EXPECT_EQ(record.m_strComponent, "num/NumberGuessBean");
    EXPECT_EQ(record.m_strInterface, "num::NumberGuessBean");

    // A package is no component: OK keeps what the record had.
    EXPECT_EQ(Run(&record, {Choose(kTree, "local/bank"), sheettest::OK()}), IDOK);
    // This second run works on the same record. It ends in IDOK, unlike the first, and still must
    // not put the package name into the component.
    EXPECT_EQ(record.m_strComponent, "num/NumberGuessBean");
    EXPECT_EQ(record.m_strServer, "local");
}

TEST_F(SelectComponentDialogTest, HelpShowsTheDialogsTopicAndKeepsItOpen) {
    CQXKovrinComponentGridData record(nullptr);
    bool openAfterHelp = false;
    // The step after Help looks for the tree, and the choice and OK that follow show that the
    // dialog still works once help was asked for.
    EXPECT_EQ(Run(&record, {sheettest::Press(mfc::ControlRef::Kind::Help),
                            [&] { openAfterHelp = ::IsWindow(Item(kTree)) != FALSE; },
                            Choose(kTree, "local/bank/Account"), sheettest::OK()}),
              IDOK);
    EXPECT_TRUE(openAfterHelp);
    // Compares the whole list, so a second request for the same help would fail too.
    EXPECT_EQ(m_helpTopics, std::vector<std::string>{"{E1CA9201-F375-11D2-93ED-0080C84918B2}"});
    EXPECT_EQ(record.m_strComponent, "bank/Account");
}

TEST_F(SelectComponentDialogTest, APasswordThatIsThePasswordItselfIsShownMasked) {
    CQXKovrinComponentGridData record(nullptr);
    record.m_strPasswordBindType = "Page Variable";
    record.m_strPasswordValue = "pwVar";
    // Whether the value shows bullets after each step, and what a person sees then.
    std::vector<std::pair<bool, std::string>> seen;
    // Notes the real masking state together with the visible text, because an empty field looks
    // the same masked or not.
    auto look = [&] {
        seen.emplace_back(mfc::IsTextMasked(Item(kPasswordValue)), mfc::ShownText(Item(kPasswordValue)));
    };
    // Looks five times. Typing tiger under Constant shows five bullets. Leaving Constant must
    // clear the field, or the password would appear in plain text as a variable's name. The same
    // rule has to work when the bind type is typed, even in lower case, and returning to Constant
    // masks lion with four bullets.
    const int result =
        Run(&record, {look, Choose(kPasswordType, "Constant"), sheettest::SetText(kPasswordValue, "tiger"),
                      look, Choose(kPasswordType, "Session Variable"), look,
                      sheettest::SetText(kPasswordType, "page parameter"), look,
                      sheettest::SetText(kPasswordType, "Constant"),
                      sheettest::SetText(kPasswordValue, "lion"), look, sheettest::OK()});
    EXPECT_EQ(result, IDOK);
    const std::vector<std::pair<bool, std::string>> expected = {
        {false, "pwVar"},                         // a variable's name is shown
        {true, "\u2022\u2022\u2022\u2022\u2022"}, // a constant is the password itself
        {false, ""}, // a session variable's name is shown; the password typed is gone
        {false, ""}, // a bind type typed rather than chosen counts the same
        {true, "\u2022\u2022\u2022\u2022"},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(record.m_strPasswordBindType, "Constant");
    EXPECT_EQ(record.m_strPasswordValue, "lion") << "the masked value reaches the record as typed";

    // A new variable has no bind type yet: what is typed there may be a password.
    CQXKovrinComponentGridData fresh(nullptr);
    // The record is new and its bind type was not set, so the field has to be masked from the
    // start.
    bool masked = false;
    Run(&fresh, {[&] { masked = mfc::IsTextMasked(Item(kPasswordValue)); }, sheettest::OK()});
    EXPECT_TRUE(masked);
}

TEST(DefaultInterfaceNameTest, JoinsPackageAndClass) {
    // The name is split at the first slash only, so a/b/c gives a::b/c with the second slash kept.
    // Both parts are needed: a leading slash or no slash at all gives an empty name.
    EXPECT_EQ(CSelectComponentDialog::DefaultInterfaceName("Bank/Account"), "Bank::Account");
    EXPECT_EQ(CSelectComponentDialog::DefaultInterfaceName("a/b/c"), "a::b/c");
    EXPECT_EQ(CSelectComponentDialog::DefaultInterfaceName("/Account"), "");
    EXPECT_EQ(CSelectComponentDialog::DefaultInterfaceName("Account"), "");
}

} // namespace
