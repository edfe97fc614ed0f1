// A component variable's password: a constant one is moved out of the page
// into the user's credential store; other bindings and references stay.

#include "server/ComponentPassword.h"
#include "tests/host/components/TestFolder.h"

#include <gtest/gtest.h>

using tp::components::CredentialStore;
using namespace tp::server;

namespace {

// Sets the binding type and the value, the two fields these tests vary.
CQXKovrinComponentData Record(const char* bindType, const char* value) {
    CQXKovrinComponentData record;
    record.m_strPasswordBindType = bindType;
    record.m_strPasswordValue = value;
    return record;
}

TEST(ComponentPasswordTests, AConstantPasswordIsWrittenAsAReferenceToTheStore) {
    tp::components::test::TestFolder folder;
    const CredentialStore store(folder.Path());
    const auto clear = Record("Constant", "tiger");
    EXPECT_TRUE(HoldsClearPassword(clear));
    // A clear constant is used directly, without a lookup in the store.
    EXPECT_EQ(ConnectionPassword(clear, store), "tiger") << "a page of old keeps working";

    // Stores the password and returns the reference to write in its place. An empty reason means
    // that this worked.
    const PagePassword written = PasswordForPage(clear, store);
    EXPECT_TRUE(written.reason.empty());
    EXPECT_TRUE(CredentialStore::IsReference(written.value.Str()));
    // The binding type is still "Constant", so only the form of the value tells a reference from a
    // clear password.
    const auto referenced = Record("Constant", written.value);
    EXPECT_FALSE(HoldsClearPassword(referenced));
    EXPECT_EQ(ConnectionPassword(referenced, store), "tiger");
    EXPECT_EQ(PasswordForPage(referenced, store).value, written.value) << "a reference is written as it is";
}

TEST(ComponentPasswordTests, OtherBindingsKeepTheValueAndAFailedStoreGivesNone) {
    tp::components::test::TestFolder folder;
    const CredentialStore store(folder.Path());
    // The last record is the edge case: a constant with an empty value holds no password, so
    // nothing is stored and the value stays empty.
    for (const auto& record : {Record("Page Variable", "pwVar"), Record("Session Variable", "pw"),
                               Record("Page Parameter", "p"), Record("", "x"), Record("Constant", "")}) {
        EXPECT_FALSE(HoldsClearPassword(record));
        EXPECT_EQ(PasswordForPage(record, store).value, record.m_strPasswordValue);
        EXPECT_EQ(ConnectionPassword(record, store), record.m_strPasswordValue);
    }
    // A store with an empty path cannot keep anything. The value then comes back empty with a
    // reason, so a caller has to look at the reason before writing the value, or the page would
    // lose its password.
    const PagePassword refused =
        PasswordForPage(Record("Constant", "tiger"), CredentialStore(std::filesystem::path()));
    EXPECT_EQ(refused.value, "") << "never the password itself";
    EXPECT_FALSE(refused.reason.empty());
    // A reference the store does not hold connects with no password rather than the reference text.
    EXPECT_EQ(ConnectionPassword(Record("Constant", "credential:0123456789abcdef0123456789abcdef"), store),
              "");
}

} // namespace
