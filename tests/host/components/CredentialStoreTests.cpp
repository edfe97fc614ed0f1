/*
 * Checks CredentialStore against a real folder on disk: a stored secret comes back as a reference,
 * and a lookup by that reference, even from a second store object on the same folder, gives the
 * secret back. The refusal cases cover malformed references, an unknown reference and folders that
 * cannot be used.
 */
#include "host/components/CredentialStore.h"
#include "tests/host/components/TestFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tp::components {
namespace {

// Keeps the permission bits and drops the file type. A failed stat gives 0, so a missing file
// fails the comparison with 0600 or 0700.
mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

TEST(CredentialStoreTests, SecretsAreKeptInAFileOnlyTheUserMayReadAndFoundByReference) {
    test::TestFolder folder;
    const CredentialStore store(folder.Path() / "tagprops");
    const auto first = store.Store("s3cret, with | marks\n");
    const auto second = store.Store("");
    ASSERT_TRUE(first.Ok()) << first.reason;
    ASSERT_TRUE(second.Ok()) << second.reason;
    EXPECT_TRUE(CredentialStore::IsReference(first.reference));
    EXPECT_NE(first.reference, second.reference);
    EXPECT_EQ(ModeOf(store.File()), 0600u);
    EXPECT_EQ(ModeOf(folder.Path() / "tagprops"), 0700u);
    EXPECT_EQ(store.Lookup(first.reference), "s3cret, with | marks\n");
    // A stored empty secret counts as found, unlike the unknown reference in the next test.
    EXPECT_EQ(store.Lookup(second.reference), "");
    EXPECT_EQ(CredentialStore(folder.Path() / "tagprops").Lookup(first.reference), "s3cret, with | marks\n");

    std::ifstream in(store.File());
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text.find("s3cret"), std::string::npos) << "the file holds no secret as plain text either";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() / "tagprops"), {}), 1)
        << "no temporary file is left behind";
}

TEST(CredentialStoreTests, WhatIsNoReferenceOrNotStoredFindsNothing) {
    test::TestFolder folder;
    const CredentialStore store(folder.Path());
    for (const char* value :
         {"", "credential:", "credential:0123", "credential:0123456789abcdef0123456789ABCDEF",
          "xcredential:0123456789abcdef0123456789abcdef"})
        EXPECT_FALSE(CredentialStore::IsReference(value)) << value;
    EXPECT_FALSE(store.Lookup("credential:0123456789abcdef0123456789abcdef"));
    const auto refused = CredentialStore(std::filesystem::path()).Store("x");
    EXPECT_FALSE(refused.Ok());
    EXPECT_FALSE(refused.reason.empty());
    // A regular file stands where a parent folder is needed, so the folder "below" cannot be
    // created.
    std::ofstream(folder.Path() / "file") << "x";
    EXPECT_FALSE(CredentialStore(folder.Path() / "file" / "below").Store("x").Ok());
}

} // namespace
} // namespace tp::components
