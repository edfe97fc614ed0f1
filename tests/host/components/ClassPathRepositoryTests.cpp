/*
 * Checks how a class path of folders and jars is turned into packages, components and
 * descriptions. Each test writes its classes into its own test folder, opens a ClassPathRepository
 * on them and compares the answers. Packages gives the names that Components takes, and Components
 * gives the class names that Describe takes. The later tests use missing, broken and circular
 * input, where the readable rest must still be answered.
 */
#include "host/components/ClassPathRepository.h"
#include "tests/host/components/JavaFixtures.h"
#include "tests/host/components/TestFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace tp::components {
namespace {

namespace fs = std::filesystem;
using test::ClassBytes;
using test::JavaClass;

class ClassPathRepositoryTests : public ::testing::Test {
protected:
    test::TestFolder m_test;
    // A reference to the path held by m_test, so m_test has to be declared, and thereby
    // constructed, first.
    const fs::path& m_folder = m_test.Path();
};

// Of the five classes in the folder just one is listed: the others are not public, an interface, a
// nested class, or without a package.
TEST_F(ClassPathRepositoryTests, ListsPublicTopLevelClassesOfFoldersAndJars) {
    const fs::path classes = m_folder / "classes";
    test::WriteClassFile(classes,
                         {"num/NumberGuessBean", 0x0021, "java/lang/Object", {}, {{"getAnswer", "()I"}}});
    test::WriteClassFile(classes, {"num/Hidden", 0x0020});   // not public
    test::WriteClassFile(classes, {"num/Listener", 0x0601}); // an interface
    test::WriteClassFile(classes, {"num/NumberGuessBean$Inner", 0x0021});
    test::WriteClassFile(classes, {"Loose", 0x0021}); // no package
    // Misnamed.class contains a class called bank/Other. Entry name and class name disagree, so
    // neither name may be listed.
    ASSERT_TRUE(test::WriteJar(m_folder / "bank.jar",
                               {{"META-INF/MANIFEST.MF", {'M'}},
                                {"bank/Account.class", ClassBytes({"bank/Account"})},
                                {"bank/Misnamed.class", ClassBytes({"bank/Other"})},
                                {"num/NumberGuessBean.class", ClassBytes({"num/NumberGuessBean"})}}));

    // The order matters, since num/NumberGuessBean is in both places and the first one found is
    // described.
    ClassPathRepository repository({classes, m_folder / "bank.jar"});
    EXPECT_EQ(repository.Packages(), (std::vector<std::string>{"bank", "num"}));
    EXPECT_EQ(repository.Components("bank"), std::vector<std::string>{"bank/Account"});
    // The class exists twice on the class path but is listed once.
    EXPECT_EQ(repository.Components("num"), std::vector<std::string>{"num/NumberGuessBean"});
    EXPECT_TRUE(repository.Components("nope").empty());
    // The folder comes first on the class path: its copy of the class is the one described.
    const auto bean = repository.Describe("num/NumberGuessBean");
    ASSERT_TRUE(bean);
    ASSERT_EQ(bean->methods.size(), 1u);
    // The jar's copy is built without naming any method, so finding getAnswer proves that the
    // folder's copy was read.
    EXPECT_EQ(bean->methods[0].name, "getAnswer");
    // Describe applies the same limits as the lists: a class that is not public, or that sits
    // under another entry name, gives no result even when asked for by name.
    EXPECT_FALSE(repository.Describe("num/Hidden"));
    EXPECT_FALSE(repository.Describe("bank/Other"));
}

TEST_F(ClassPathRepositoryTests, DescribesPublicInstanceMethodsWithInheritedOnesAndInterfaces) {
    const fs::path classes = m_folder / "classes";
    // Base supplies what Account inherits. Its interface bank/Audit and its super class
    // java/lang/Object are not on the class path, which must not stop the description.
    test::WriteClassFile(classes, {"bank/Base",
                                   0x0421,
                                   "java/lang/Object",
                                   {"bank/Audit"},
                                   {{"getId", "()J"}, {"getOwner", "()Ljava/lang/Object;"}}});
    test::WriteClassFile(classes, {"bank/Account",
                                   0x0021,
                                   "bank/Base",
                                   {"java/io/Serializable"},
                                   {{"<init>", "()V"},
                                    {"getBalance", "()D"},
                                    {"setBalance", "(D)V"},
                                    {"getOwner", "()Ljava/lang/Object;"},
                                    {"count", "()I", 0x0009},                        // static
                                    {"secret", "()I", 0x0004},                       // protected
                                    {"getOwner", "()Ljava/lang/String;", 0x1041}}}); // bridge
    ClassPathRepository repository({classes});
    const auto account = repository.Describe("bank/Account");
    ASSERT_TRUE(account);
    // The class itself comes first, then its own interfaces, then those of its super class. Dots
    // separate the packages and a double colon precedes the class name.
    EXPECT_EQ(account->interfaces,
              (std::vector<std::string>{"bank::Account", "java.io::Serializable", "bank::Audit"}));
    std::vector<std::string> names;
    for (const auto& method : account->methods)
        names.push_back(method.name + ":" + method.returnType);
    // Own methods come first in file order, then the inherited ones. The constructor and the
    // static, protected and bridge methods are left out. Base's getOwner is not repeated, because
    // Account declares it with the same parameters, so Base adds getId alone.
    EXPECT_EQ(names, (std::vector<std::string>{"getBalance:double", "setBalance:void", "getOwner:Object",
                                               "getId:long"}));
    // Index 1 is setBalance, whose descriptor (D)V gives one double parameter.
    EXPECT_EQ(account->methods[1].parameterTypes, std::vector<std::string>{"double"});
}

TEST_F(ClassPathRepositoryTests, MissingCorruptAndLoopingClassPathsAnswerWhatCouldBeRead) {
    { std::ofstream(m_folder / "corrupt.jar") << "PK\x03\x04 not really a zip"; }
    // Cut to half its length and packed into an otherwise valid jar, this class must be skipped
    // without losing bank/Good beside it.
    std::vector<std::uint8_t> truncated = ClassBytes({"bank/Account"});
    truncated.resize(truncated.size() / 2);
    ASSERT_TRUE(test::WriteJar(m_folder / "half.jar", {{"bank/Account.class", truncated},
                                                       {"bank/Good.class", ClassBytes({"bank/Good"})}}));
    // Two classes that name each other as super class.
    test::WriteClassFile(m_folder / "loop", {"a/One", 0x0021, "a/Two", {}, {{"getX", "()I"}}});
    test::WriteClassFile(m_folder / "loop", {"a/Two", 0x0021, "a/One", {}, {{"getY", "()I"}}});

    // A folder or jar that does not exist counts as empty, not as an error.
    EXPECT_TRUE(ClassPathRepository({m_folder / "missing", m_folder / "missing.jar"}).Packages().empty());
    EXPECT_TRUE(ClassPathRepository({m_folder / "corrupt.jar"}).Packages().empty());
    ClassPathRepository half({m_folder / "half.jar"});
    EXPECT_EQ(half.Components("bank"), std::vector<std::string>{"bank/Good"});
    ClassPathRepository loop({m_folder / "loop"});
    const auto one = loop.Describe("a/One");
    ASSERT_TRUE(one);
    // getX comes from a/One and getY from its super class a/Two. The walk must then stop at a/One,
    // which it has already seen, instead of going round forever.
    EXPECT_EQ(one->methods.size(), 2u);
}

TEST_F(ClassPathRepositoryTests, EveryDamagedByteOfAJarIsReadSafely) {
    const fs::path jar = m_folder / "bank.jar";
    ASSERT_TRUE(test::WriteJar(jar, {{"bank/Account.class", ClassBytes({"bank/Account"})}}));
    std::string bytes;
    {
        // The block closes the input stream before the loop starts to overwrite the same file.
        std::ifstream in(jar, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        // XOR with a value other than zero changes each byte, so no round tests the intact jar by
        // accident.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
        // The temporary stream is closed at the end of this statement, so the repository below
        // finds the complete damaged file on disk.
        std::ofstream(jar, std::ios::binary | std::ios::trunc) << damaged;
        ClassPathRepository repository({jar});
        // An empty list is fine, and the loops below then check nothing. If something is listed,
        // it must be the real class name.
        const auto packages = repository.Packages();
        // What is listed is still the one class, never something made up.
        for (const auto& package : packages)
            for (const auto& component : repository.Components(package))
                EXPECT_EQ(component, "bank/Account") << at;
    }
}

} // namespace
} // namespace tp::components
