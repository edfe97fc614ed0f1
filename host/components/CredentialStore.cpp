/*
 * Keeps secrets in a text file, each line an id and a hex-coded secret, and hands out references
 * made of a prefix and the id. Store reads the entries, adds one under a fresh random id, writes
 * the whole set to a temporary file and renames it over the old one. Lookup checks the reference's
 * form, then reads the file anew, so it sees what the latest Store wrote.
 */
#include "host/components/CredentialStore.h"

#include "host/components/UserSettings.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace tp::components {
namespace {

constexpr std::string_view kPrefix = "credential:";
// 16 random bytes at two digits each.
constexpr std::size_t kIdDigits = 32;

// Capitals are refused: Hex writes lower case, and ids are compared as text.
bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

std::string Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char c : bytes) {
        text += kDigits[c >> 4];
        text += kDigits[c & 15];
    }
    return text;
}

// Reverses Hex: "4a" gives 4 << 4 | 10 = 74, the letter J. An odd length or a foreign character
// gives nothing, while empty text gives an empty secret.
std::optional<std::string> Unhex(const std::string& text) {
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        if (!IsHex(text[i]) || !IsHex(text[i + 1]))
            return std::nullopt;
        const auto digit = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
        bytes += static_cast<char>(digit(text[i]) << 4 | digit(text[i + 1]));
    }
    return bytes;
}

// The file's entries: reference id → secret (hex-coded on disk, one a line).
std::map<std::string, std::string> ReadEntries(const std::filesystem::path& file) {
    std::map<std::string, std::string> entries;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const auto space = line.find(' ');
        if (space == std::string::npos)
            continue;
        if (auto secret = Unhex(line.substr(space + 1)))
            entries[line.substr(0, space)] = std::move(*secret);
    }
    return entries;
}

std::string NewId() {
    std::random_device random;
    std::string id;
    while (id.size() < kIdDigits)
        id += Hex(std::string(1, static_cast<char>(random() & 0xFF)));
    return id;
}

// Reads errno, so it has to be called before anything else can change it.
std::string ErrorText(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno) + ".";
}

} // namespace

CredentialStore::CredentialStore() : m_folder(UserSettingsFolder()) {}

bool CredentialStore::IsReference(const std::string& value) {
    if (!value.starts_with(kPrefix) || value.size() != kPrefix.size() + kIdDigits)
        return false;
    for (std::size_t i = kPrefix.size(); i < value.size(); ++i)
        if (!IsHex(value[i]))
            return false;
    return true;
}

std::optional<std::string> CredentialStore::Lookup(const std::string& reference) const {
    if (!IsReference(reference) || m_folder.empty())
        return std::nullopt;
    const auto entries = ReadEntries(File());
    const auto found = entries.find(reference.substr(kPrefix.size()));
    if (found == entries.end())
        return std::nullopt;
    return found->second;
}

StoredCredential CredentialStore::Store(const std::string& secret) const {
    if (m_folder.empty())
        return {{}, "There is no settings folder to keep the password in (HOME is not set)."};
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    if (error)
        return {{}, "Cannot create the settings folder " + m_folder.string() + ": " + error.message() + "."};
    ::chmod(m_folder.c_str(), 0700);

    auto entries = ReadEntries(File());
    std::string id = NewId();
    // An id already in use would replace the secret stored under it.
    while (entries.contains(id))
        id = NewId();
    entries[id] = secret;

    // Placed in the target's own folder, since rename replaces a file in one step only within one
    // file system.
    const auto temporary = m_folder / ("credentials." + NewId().substr(0, 8) + ".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return {{}, ErrorText("Cannot write", temporary)};
    std::string text;
    for (const auto& [key, value] : entries)
        text += key + " " + Hex(value) + "\n";
    // The umask may have cleared bits of the mode given to open; this sets exactly 0600.
    bool written = ::fchmod(fd, 0600) == 0;
    // write may take fewer bytes than offered, so each round goes on from done.
    for (std::size_t done = 0; written && done < text.size();) {
        const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
        written = count > 0;
        done += written ? static_cast<std::size_t>(count) : 0;
    }
    // The data is forced to disk before the rename, or a crash could leave the final name on
    // incomplete contents.
    written = written && ::fsync(fd) == 0;
    // close stands first in the expression so that the descriptor is released after a failed write
    // too.
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temporary.c_str(), File().c_str()) != 0) {
        // Built before unlink, which could change errno.
        StoredCredential failed{{}, ErrorText("Cannot write", File())};
        ::unlink(temporary.c_str());
        return failed;
    }
    return {std::string(kPrefix) + id, {}};
}

} // namespace tp::components
