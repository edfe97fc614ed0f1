#pragma once

// Secrets kept out of pages: a page records a reference ("credential:" and 32
// hex digits) and the secret is kept in the file "credentials" of the user's
// settings folder, which only the user may read or write (mode 0600, in a
// folder of mode 0700). The file is replaced whole on each change, so it is
// never seen half written.

#include <filesystem>
#include <optional>
#include <string>

namespace tp::components {

class [[nodiscard]] StoredCredential {
public:
    std::string reference; // empty when it could not be stored
    std::string reason;    // why not, for the user
    bool Ok() const { return !reference.empty(); }
};

class CredentialStore {
public:
    // The store of the user's settings folder (UserSettings.h).
    CredentialStore();
    explicit CredentialStore(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    static bool IsReference(const std::string& value);

    StoredCredential Store(const std::string& secret) const;
    // The secret a reference stands for; nothing when the store does not hold it.
    [[nodiscard]] std::optional<std::string> Lookup(const std::string& reference) const;

    std::filesystem::path File() const { return m_folder.empty() ? m_folder : m_folder / "credentials"; }

private:
    std::filesystem::path m_folder;
};

} // namespace tp::components
