// A component variable's description: the properties its getters and setters
// make, their types, and when the server is asked — over a server that
// reports its own type names and over Java classes of a web application.

#include "host/components/ComponentServers.h"
#include "server/CQXKovrinComponentGridData.h"
#include "server/ComponentPassword.h"
#include "tests/host/components/JavaFixtures.h"
#include "tests/host/components/TestFolder.h"

#include <gtest/gtest.h>

using namespace tp::components;

namespace {

// A server of components described in the test, counting its questions.
class FakeRepository : public IComponentRepository {
public:
    // Package names are not stored but derived from the components, and a repeat is dropped, so
    // "Bank/Account" and "Bank/Vault" together would report "Bank" once. The count goes up even
    // when the list is empty.
    std::vector<std::string> Packages() override {
        ++questions;
        std::vector<std::string> names;
        for (const auto& component : components) {
            // For "Bank/Account" the slash is at index 4, which leaves "Bank". A name without a
            // slash would be taken whole, since substr accepts npos as its length.
            const std::string package = component.fullName.substr(0, component.fullName.find('/'));
            if (std::find(names.begin(), names.end(), package) == names.end())
                names.push_back(package);
        }
        return names;
    }
    // The slash is part of the prefix so that package "Bank" does not also take in a component
    // such as "Banking/Account". The names returned keep their package part, the form Describe()
    // compares with.
    std::vector<std::string> Components(const std::string& package) override {
        std::vector<std::string> names;
        for (const auto& component : components)
            if (component.fullName.starts_with(package + "/"))
                names.push_back(component.fullName);
        return names;
    }
    // Needs the full name with exact case and gives nullopt for a component that is not listed.
    std::optional<ComponentDescription> Describe(const std::string& fullName) override {
        for (const auto& component : components)
            if (component.fullName == fullName)
                return component;
        return std::nullopt;
    }

    // Read afresh on each call, so a test can change it after the repository has been handed over.
    // Left empty, it stands for a server that has nothing to answer yet.
    std::vector<ComponentDescription> components;
    // Raised in Packages() alone. Calls of Components() and Describe() do not show here, so the
    // expected numbers below count package queries.
    int questions = 0;
};

// Each method covers one case of the property rules. Balance has a getter and setter of one type,
// Owner has no setter and X has differing types. The last three must make no property: getAll
// takes an argument, fetchName lacks the prefix and GetName has it in the wrong case.
ComponentDescription Account(bool serverTypes) {
    ComponentDescription account{"Bank/Account",
                                 {"Bank::Account"},
                                 {{"getBalance", {}, "double"},
                                  {"setBalance", {"double"}, "void"},
                                  {"getOwner", {}, "string"},
                                  {"getX", {}, "long"},
                                  {"setX", {"int"}, "void"},
                                  {"getAll", {"int"}, "string"},
                                  {"fetchName", {}, "string"},
                                  {"GetName", {}, "string"}},
                                 {}};
    // This entry decides whether type names are mapped: with it the owner's "string" is reported
    // as "String", without it the name stays as the server gave it.
    if (serverTypes)
        account.properties["com.velmor.kovrin.component.type"] = "qk";
    return account;
}

// What one load produced, in a form that EXPECT_EQ can compare whole. An unexpected extra property
// therefore fails a test just as a missing one does.
struct Described {
    BOOL loaded;
    std::map<std::string, std::pair<int, std::string>> properties; // name → access, type
};

Described Describe(CQXKovrinComponentGridData& data) {
    // The load has to come before the walk below, because it is what fills the property map. After
    // a failed load the walk simply covers whatever the map holds.
    Described result{data.LoadDescription(), {}};
    POSITION pos = data.GetPropertyMap().GetStartPosition();
    while (pos) {
        CString name;
        int access = 0;
        // Moves pos on to the next entry and makes it null after the last one, which ends the
        // loop. The map has no useful order, hence the sorted std::map in the result.
        data.GetPropertyMap().GetNextAssoc(pos, name, access);
        CString type;
        // Each name in the map must also have a type. A missing one is reported, but the walk goes
        // on and records an empty type.
        EXPECT_TRUE(data.GetPropertyType(name, type));
        result.properties[name.Str()] = {access, type.Str()};
    }
    return result;
}

// Sets just the server and component names. The data is given no server object, so a
// ComponentServersScope has to be in place before its description is loaded.
std::unique_ptr<CQXKovrinComponentGridData> Variable(const char* server, const char* component) {
    auto data = std::make_unique<CQXKovrinComponentGridData>(nullptr);
    data->m_strServer = server;
    data->m_strComponent = component;
    return data;
}

TEST(ComponentDescriptionTests, GettersWithMatchingSettersAreWritableAndServerTypesAreMapped) {
    auto repository = std::make_unique<FakeRepository>();
    // Filled before the move into the servers, since the local pointer is null afterwards.
    repository->components = {Account(true)};
    auto plain = std::make_unique<FakeRepository>();
    plain->components = {Account(false)};
    ComponentServers servers;
    servers.Add("zentrix", std::move(repository));
    servers.Add("plain", std::move(plain));
    ComponentServersScope scope(servers);

    auto qk = Variable("zentrix", "Bank/Account");
    const Described described = Describe(*qk);
    EXPECT_TRUE(described.loaded);
    // getX returns long and setX takes int: the setter test compares the
    // unmapped types, so X is read-only even though long maps to int.
    EXPECT_EQ(described.properties,
              (std::map<std::string, std::pair<int, std::string>>{
                  {"Balance", {1, "double"}}, {"Owner", {2, "String"}}, {"X", {2, "int"}}}));
    CString type;
    // Property names are case-sensitive: the getter getBalance made "Balance", and "balance" finds
    // nothing.
    EXPECT_FALSE(qk->GetPropertyType("balance", type));
    EXPECT_FALSE(qk->IsPropertyReadOnly("Owner"));

    auto untyped = Variable("plain", "Bank/Account");
    EXPECT_EQ(Describe(*untyped).properties.at("Owner"), (std::pair<int, std::string>{2, "string"}));
}

TEST(ComponentDescriptionTests, TheServerIsAskedUntilItAnswersAndThenNeverAgain) {
    ComponentServers servers;
    auto owned = std::make_unique<FakeRepository>();
    // Taken before the move so the test can still change the components and read the count. It
    // stays valid because servers owns the repository until the end of the test.
    FakeRepository& repository = *owned;
    servers.Add("zentrix", std::move(owned));
    ComponentServersScope scope(servers);

    // Neither name has both a package and a component: one lacks the slash, the other has nothing
    // before it. Both are refused without a package query, so the count is still 0.
    auto noPackage = Variable("zentrix", "Account");
    EXPECT_FALSE(noPackage->LoadDescription());
    auto leadingSlash = Variable("zentrix", "/Account");
    EXPECT_FALSE(leadingSlash->LoadDescription());
    EXPECT_EQ(repository.questions, 0);

    auto data = Variable("zentrix", "Bank/Account");
    EXPECT_FALSE(data->LoadDescription()) << "a server with no packages";
    repository.components = {Account(true)};
    EXPECT_TRUE(data->LoadDescription()) << "asked again once the server answers";
    // One query met the empty server and one the filled server. The first failure must not be
    // remembered, or a server that was briefly unavailable would stay unknown to this variable.
    EXPECT_EQ(repository.questions, 2);

    // A fresh variable asks for itself, which takes the count from 2 to 3. The server does list
    // package Bank, so the missing Vault is a final answer and the second load adds no query.
    auto missing = Variable("zentrix", "Bank/Vault");
    EXPECT_FALSE(missing->LoadDescription());
    EXPECT_FALSE(missing->LoadDescription());
    EXPECT_EQ(repository.questions, 3) << "an answered server is not asked again";

    auto unknownServer = Variable("elsewhere", "Bank/Account");
    EXPECT_FALSE(unknownServer->LoadDescription());
}

TEST(ComponentDescriptionTests, JavaClassesOfTheWebApplicationDescribeTheirBeanProperties) {
    test::TestFolder folder;
    test::WriteClassFile(folder.Path() / "site/WEB-INF/classes", {"bank/Account",
                                                                  0x0021,
                                                                  "java/lang/Object",
                                                                  {},
                                                                  {{"getBalance", "()D"},
                                                                   {"setBalance", "(D)V"},
                                                                   {"getOwner", "()Ljava/lang/String;"},
                                                                   {"getCount", "()I"},
                                                                   {"setCount", "(J)V"},
                                                                   {"getHistory", "()Ljava/util/List;"}}});
    // The class is found through the page's place in the site: WEB-INF/classes lies in the folder
    // that holds index.jsp. The test does not write the page itself.
    ComponentServers servers(folder.Path() / "site/index.jsp", {});
    ComponentServersScope scope(servers);
    auto data = Variable("local", "bank/Account");
    EXPECT_EQ(Describe(*data).properties,
              (std::map<std::string, std::pair<int, std::string>>{{"Balance", {1, "double"}},
                                                                  {"Owner", {2, "String"}},
                                                                  {"Count", {2, "int"}},
                                                                  {"History", {2, "java.util.List"}}}));
}

TEST(ComponentDescriptionTests, ServerTypeNamesMapToPageTypes) {
    // Mapping must be done once per name, because results are themselves server names: "long"
    // gives "int", and mapping that again would give "short". "Int" stays as it is because case
    // counts, and an unlisted qualified name only has its "::" turned into a dot.
    const std::pair<const char*, const char*> cases[] = {
        {"char", "char"},      {"int", "short"},
        {"long", "int"},       {"longlong", "long"},
        {"long long", "long"}, {"real", "float"},
        {"double", "double"},  {"boolean", "boolean"},
        {"string", "String"},  {"BCD::Decimal", "BCD.Decimal"},
        {"Int", "Int"},        {"", ""}};
    for (const auto& [reported, stored] : cases)
        EXPECT_EQ(CQXKovrinComponentGridData::MapComponentType(reported), stored) << reported;
}

} // namespace
