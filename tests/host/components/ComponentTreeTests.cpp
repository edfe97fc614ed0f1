/*
 * Checks the way from a page's location to the components a user can pick. ComponentServers finds
 * the web application around the page and adds the servers of a settings file. A
 * ComponentServersScope makes them available to CKovrinComponentTree and CKovrinServer, which are
 * given no server list of their own. The scope must therefore exist before a tree is initialized
 * or a server is asked, and it must end before the servers it refers to.
 */
#include "host/components/CKovrinComponentTree.h"
#include "host/components/ComponentServers.h"
#include "tests/host/components/JavaFixtures.h"
#include "tests/host/components/TestFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace tp::components {
namespace {

namespace fs = std::filesystem;

class ComponentTreeTests : public ::testing::Test {
protected:
    // Only site has a WEB-INF folder. site/deep/er is there for the upward search, and extra lies
    // outside any web application until a settings file names it.
    void SetUp() override {
        // site/WEB-INF/classes holds num/NumberGuessBean; site/WEB-INF/lib/bank.jar holds bank/Account.
        test::WriteClassFile(m_folder / "site/WEB-INF/classes",
                             {"num/NumberGuessBean", 0x0021, "java/lang/Object", {}, {{"getAnswer", "()I"}}});
        fs::create_directories(m_folder / "site/WEB-INF/lib");
        ASSERT_TRUE(test::WriteJar(
            m_folder / "site/WEB-INF/lib/bank.jar",
            {{"bank/Account.class",
              test::ClassBytes({"bank/Account", 0x0021, "java/lang/Object", {"bank/Audit"}})}}));
        fs::create_directories(m_folder / "site/deep/er");
        fs::create_directories(m_folder / "extra");
        test::WriteClassFile(m_folder / "extra", {"shop/Cart"});
    }
    test::TestFolder m_test;
    // Refers into m_test, which must stay declared before it.
    const fs::path& m_folder = m_test.Path();
};

// SetUp creates none of these page files; the search goes by their folders. From site/deep/er it
// climbs two levels to site, and from extra it finds nothing and gives an empty path.
TEST_F(ComponentTreeTests, TheLocalServerIsTheNearestWebApplicationAboveThePage) {
    EXPECT_EQ(ComponentServers::WebApplicationOf(m_folder / "site/deep/er/page.jsp"), m_folder / "site");
    EXPECT_EQ(ComponentServers::WebApplicationOf(m_folder / "site/index.jsp"), m_folder / "site");
    EXPECT_EQ(ComponentServers::WebApplicationOf(m_folder / "extra/page.jsp"), fs::path());
    // The classes folder comes before the jars, so its copy of a class wins where both have one.
    EXPECT_EQ(
        ComponentServers::ClassPathOf(m_folder / "site"),
        (std::vector<fs::path>{m_folder / "site/WEB-INF/classes", m_folder / "site/WEB-INF/lib/bank.jar"}));
    EXPECT_TRUE(ComponentServers(m_folder / "extra/page.jsp", {}).Names().empty());
}

TEST_F(ComponentTreeTests, SettingsNameFurtherServersWithLogins) {
    // The temporary stream is closed at the end of the statement, so the settings are on disk
    // before they are read. The comment line and the line without an equals sign must be skipped.
    std::ofstream(m_folder / "servers") << "# servers\n"
                                           "shop = extra : missing.jar\n"
                                           "shop.user = clerk\n"
                                           "shop = ignored\n"
                                           "no equals sign\n";
    ComponentServers servers(m_folder / "site/index.jsp", m_folder / "servers");
    // The page's own web application is called local and comes first. shop appears once although
    // the file names it twice.
    EXPECT_EQ(servers.Names(), (std::vector<std::string>{"local", "shop"}));
    EXPECT_EQ(servers.LoginName("shop"), "clerk");
    EXPECT_EQ(servers.LoginName("local"), "");
    ASSERT_NE(servers.Find("shop"), nullptr);
    // Finding shop/Cart shows that extra is taken relative to the settings file, that the missing
    // jar does no harm, and that the second shop line does not replace the first.
    EXPECT_EQ(servers.Find("shop")->Components("shop"), std::vector<std::string>{"shop/Cart"});
    // Server names are matched with their letter case.
    EXPECT_EQ(servers.Find("Shop"), nullptr);
    EXPECT_TRUE(ComponentServers({}, m_folder / "no-such-file").Names().empty());
}

TEST_F(ComponentTreeTests, TreeListsServersPackagesAndComponentsAndSelectsByPath) {
    ComponentServers servers(m_folder / "site/index.jsp", {});
    ComponentServersScope scope(servers);
    CKovrinComponentTree tree;
    // The result is the number of servers at the top level, here just local.
    ASSERT_EQ(tree.Initialize(), 1);
    const auto& local = tree.Items()[0];
    EXPECT_EQ(local.text, "local");
    ASSERT_EQ(local.children.size(), 2u);
    EXPECT_EQ(local.children[0].text, "bank");
    EXPECT_EQ(local.children[0].children[0].text, "Account");

    // A path whose last part is unknown selects nothing at all, not the deepest part that was
    // found.
    EXPECT_FALSE(tree.SelectPath("local/bank/Nothing"));
    EXPECT_EQ(tree.GetSelectedServer(), nullptr);
    // With a package selected the server is known, but the component name is empty and the
    // component is null.
    ASSERT_TRUE(tree.SelectPath("local/bank"));
    EXPECT_EQ(tree.GetSelectedServerName(), "local");
    EXPECT_EQ(tree.GetSelectedComponentName(), "");
    EXPECT_EQ(tree.GetSelectedComponent(), nullptr);

    ASSERT_TRUE(tree.SelectPath("local/bank/Account"));
    EXPECT_EQ(tree.GetSelectedPath(), "local/bank/Account");
    // The tree item shows the short text Account, while the selection gives the full class name
    // with its package.
    EXPECT_EQ(tree.GetSelectedComponentName(), "bank/Account");
    ASSERT_NE(tree.GetSelectedComponent(), nullptr);
    CStringArray interfaces;
    ASSERT_EQ(tree.GetInterfacesArray(interfaces), 2);
    EXPECT_EQ(interfaces[0], "bank::Account");
    EXPECT_EQ(interfaces[1], "bank::Audit");

    CKovrinObjectList methods;
    // The server answers for any component named to it; here it is a different one from the tree's
    // current selection.
    EXPECT_EQ(tree.GetSelectedServer()->GetMethodList(CKovrinObject("num/NumberGuessBean"), methods), 1);
    // The list hands out its entries as a base type; the cast relies on GetMethodList having
    // filled it with methods.
    EXPECT_EQ(static_cast<CKovrinMethod*>(methods.GetAt(0))->GetReturnType(), "int");
}

TEST_F(ComponentTreeTests, WithoutServersEverythingIsEmpty) {
    CKovrinComponentTree tree;
    EXPECT_EQ(tree.Initialize(), 0);
    // This object is made before any scope exists and is asked again at the end. The answer
    // changes from 0 to 2, bank and num, so the server looks its name up at each call instead of
    // when it is constructed.
    CKovrinServer server("local", 0, "", "", 0, nullptr);
    CKovrinObjectList packages;
    EXPECT_EQ(server.GetPackageList(packages), 0);
    ComponentServers servers(m_folder / "site/index.jsp", {});
    // Declared after the servers, so it is destroyed before them.
    ComponentServersScope scope(servers);
    // A name that the current servers do not have gives an empty list, just as having no scope
    // does.
    EXPECT_EQ(CKovrinServer("elsewhere", 0, "", "", 0, nullptr).GetPackageList(packages), 0);
    EXPECT_EQ(server.GetPackageList(packages), 2);
}

} // namespace
} // namespace tp::components
