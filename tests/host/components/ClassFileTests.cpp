/*
 * Checks the reader of compiled Java classes on bytes built in memory. ReadClassFile gives the
 * full description and ReadClassHeader a shorter one, both empty when the bytes cannot be read,
 * and ParseMethodDescriptor turns the descriptors stored with the methods into Java type names.
 * One sample class serves both the plain reading test and the damage test. The constant pool test
 * uses hand-written bytes instead, so that the slot numbers are fixed.
 */
#include "host/components/ClassFile.h"
#include "tests/host/components/JavaFixtures.h"

#include <gtest/gtest.h>

namespace tp::components {
namespace {

using test::ClassBytes;
using test::JavaClass;

// The fourth method gives its own access flags, 0x0002 for private, which shows that flags are
// read per method and that the reader does not filter by them.
JavaClass Account() {
    return {"bank/Account",
            0x0021,
            "java/lang/Object",
            {"java/io/Serializable"},
            {{"getBalance", "()D"},
             {"setBalance", "(D)V"},
             {"getOwner", "()Ljava/lang/String;"},
             {"helper", "()V", 0x0002}}};
}

TEST(ClassFileTests, ReadsNameAccessSuperInterfacesAndMethods) {
    const auto bytes = ClassBytes(Account());
    const auto cls = ReadClassFile(bytes);
    ASSERT_TRUE(cls);
    EXPECT_EQ(cls->name, "bank/Account");
    EXPECT_EQ(cls->access, 0x0021);
    EXPECT_EQ(cls->superName, "java/lang/Object");
    EXPECT_EQ(cls->interfaces, std::vector<std::string>{"java/io/Serializable"});
    ASSERT_EQ(cls->methods.size(), 4u);
    EXPECT_EQ(cls->methods[2].name, "getOwner");
    EXPECT_EQ(cls->methods[2].descriptor, "()Ljava/lang/String;");
    EXPECT_EQ(cls->methods[3].access, 0x0002);
    const auto header = ReadClassHeader(bytes);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->name, "bank/Account");
}

TEST(ClassFileTests, EveryTruncationAndEveryFlippedByteIsReadSafely) {
    const auto bytes = ClassBytes(Account());
    // The loop stops one short of the full size, so each length tried is a real truncation and
    // must be refused.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(ReadClassFile(std::span(bytes.data(), size))) << size;
    // Damage never crashes; whatever is read still has a name.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        auto damaged = bytes;
        // Flipping all eight bits guarantees that the byte differs from the original, whatever its
        // value.
        damaged[at] ^= 0xFF;
        // Success is allowed here: a flipped byte inside a method name, for example, can still
        // leave a readable class.
        if (const auto cls = ReadClassFile(damaged)) {
            EXPECT_FALSE(cls->name.empty());
        }
    }
    const std::vector<std::uint8_t> notAClass{'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(ReadClassFile(notAClass));
}

TEST(ClassFileTests, LongAndDoubleConstantsTakeTwoSlots) {
    // magic, version, pool of 5: #1 Long (slots 1-2), #3 Utf8 "a/B", #4 Class #3
    std::vector<std::uint8_t> bytes{0xCA, 0xFE, 0xBA, 0xBE, 0, 0, 0, 52, 0,   5,   5,   0, 0, 0,
                                    0,    0,    0,    0,    1, 1, 0, 3,  'a', '/', 'B', 7, 0, 3,
                                    0,    0x21, 0,    4,    0, 0, 0, 0,  0,   0,   0,   0, 0, 0};
    // If the Long took one slot, the Utf8 entry would become #2 and the class entry #3. The
    // class's own index 4 would then point at nothing and the name could not be found.
    const auto cls = ReadClassFile(bytes);
    ASSERT_TRUE(cls);
    EXPECT_EQ(cls->name, "a/B");
}

TEST(ClassFileTests, MethodDescriptorsGiveJavaTypeNames) {
    // Classes directly in java.lang lose their package, but java.lang.reflect.Method keeps it.
    // Each leading [ adds one pair of brackets, and the $ of a nested class becomes a dot.
    const struct {
        const char* descriptor;
        std::vector<std::string> parameters;
        const char* returnType;
    } cases[] = {
        {"()D", {}, "double"},
        {"(D)V", {"double"}, "void"},
        {"()Ljava/lang/String;", {}, "String"},
        {"(IJZ)Ljava/util/List;", {"int", "long", "boolean"}, "java.util.List"},
        {"([[B[Ljava/lang/Object;)[I", {"byte[][]", "Object[]"}, "int[]"},
        {"(Ljava/util/Map$Entry;)Ljava/lang/reflect/Method;",
         {"java.util.Map.Entry"},
         "java.lang.reflect.Method"},
    };
    for (const auto& c : cases) {
        const auto signature = ParseMethodDescriptor(c.descriptor);
        ASSERT_TRUE(signature) << c.descriptor;
        EXPECT_EQ(signature->parameters, c.parameters) << c.descriptor;
        EXPECT_EQ(signature->returnType, c.returnType) << c.descriptor;
    }
    // These cover missing parts, void as a parameter or array element, an unknown type letter, an
    // empty or unterminated class name, and text after the return type.
    for (const char* bad :
         {"", "D", "(", "()", "(V)V", "(Q)V", "()[V", "(L;)V", "(Ljava/lang/String)V", "()VV"})
        EXPECT_FALSE(ParseMethodDescriptor(bad)) << bad;
}

} // namespace
} // namespace tp::components
