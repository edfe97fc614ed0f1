/*
 * Builds the named component servers of one page and looks them up. The constructor adds the
 * page's own web application first, then one class path repository for each new name in the
 * settings file, and the lookups walk that list in order. Separately, a scope object publishes one
 * such list through a global pointer while it lives and puts the former pointer back at its end.
 */
#include "host/components/ComponentServers.h"

#include "host/taglib/TagLibraryResolver.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace tp::components {
namespace {

namespace fs = std::filesystem;

// Not owned: the list handed to a scope has to outlive it.
ComponentServers* g_current = nullptr;

// Carriage return counts as blank, so a settings file with CRLF line ends reads the same.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

ComponentServers::ComponentServers(const fs::path& pagePath, const fs::path& settingsFile) {
    if (!pagePath.empty()) {
        const auto application = WebApplicationOf(pagePath);
        if (!application.empty())
            Add(kLocalServerName, std::make_unique<ClassPathRepository>(ClassPathOf(application)));
    }
    if (!settingsFile.empty())
        ReadSettings(settingsFile);
}

fs::path ComponentServers::WebApplicationOf(const fs::path& pagePath) {
    std::error_code error;
    const fs::path folder = fs::absolute(pagePath, error).lexically_normal().parent_path();
    // The tag libraries find the web application the same way; with none the
    // page has no local server rather than its own folder as one.
    const fs::path root = tp::taglib::TagLibraryResolver::FindWebRoot(folder);
    return fs::is_directory(root / "WEB-INF", error) ? root : fs::path();
}

std::vector<fs::path> ComponentServers::ClassPathOf(const fs::path& webApplication) {
    std::vector<fs::path> entries{webApplication / "WEB-INF" / "classes"};
    std::vector<fs::path> jars;
    std::error_code error;
    // A missing lib folder sets the error, which skips the loop and leaves the classes folder as
    // the only entry.
    for (fs::directory_iterator it(webApplication / "WEB-INF" / "lib", error), end; !error && it != end;
         it.increment(error))
        if (it->path().extension() == ".jar")
            jars.push_back(it->path());
    // Jars in name order, so the first of two that hold a class is always the same.
    std::sort(jars.begin(), jars.end());
    entries.insert(entries.end(), jars.begin(), jars.end());
    return entries;
}

void ComponentServers::ReadSettings(const fs::path& settingsFile) {
    std::ifstream in(settingsFile);
    std::map<std::string, std::string> logins;
    std::string line;
    while (std::getline(in, line)) {
        const std::string text = Trimmed(line);
        const auto equals = text.find('=');
        if (text.empty() || text[0] == '#' || equals == std::string::npos)
            continue;
        const std::string name = Trimmed(text.substr(0, equals));
        const std::string value = Trimmed(text.substr(equals + 1));
        if (name.empty())
            continue;
        // Tested before the server names, so a name ending in ".user" gives a login and not a
        // server. A repeated login line overwrites the earlier one.
        if (name.ends_with(".user")) {
            logins[name.substr(0, name.size() - 5)] = value;
            continue;
        }
        if (Find(name) != nullptr)
            continue; // the first definition of a name stands
        std::vector<fs::path> entries;
        // For "a:b" (size 3) start goes 0, 2, 4, giving "a" and "b". min turns the npos after the
        // last ':' into the end of the value. Empty pieces are dropped, so an empty value still
        // adds a server, with no entries.
        for (std::size_t start = 0; start <= value.size();) {
            const std::size_t end = std::min(value.find(':', start), value.size());
            fs::path entry(Trimmed(value.substr(start, end - start)));
            if (!entry.empty())
                entries.push_back(entry.is_absolute() ? entry : settingsFile.parent_path() / entry);
            start = end + 1;
        }
        Add(name, std::make_unique<ClassPathRepository>(std::move(entries)));
    }
    // Done once all lines are read, so a login line may stand before its server's line. A login
    // for an unknown name has no effect.
    for (auto& server : m_servers)
        if (const auto login = logins.find(server.name); login != logins.end())
            server.loginName = login->second;
}

void ComponentServers::Add(const std::string& name, std::unique_ptr<IComponentRepository> repository,
                           std::string loginName) {
    m_servers.push_back({name, std::move(repository), std::move(loginName)});
}

std::vector<std::string> ComponentServers::Names() const {
    std::vector<std::string> names;
    for (const auto& server : m_servers)
        names.push_back(server.name);
    return names;
}

// The list keeps ownership. Adding servers later leaves the pointer valid, since only the
// unique_ptr moves.
IComponentRepository* ComponentServers::Find(const std::string& name) const {
    for (const auto& server : m_servers)
        if (server.name == name)
            return server.repository.get();
    return nullptr;
}

std::string ComponentServers::LoginName(const std::string& name) const {
    for (const auto& server : m_servers)
        if (server.name == name)
            return server.loginName;
    return {};
}

// Scopes may nest, each remembering the one before, and so must end in reverse order of creation.
ComponentServersScope::ComponentServersScope(ComponentServers& servers) : m_previous(g_current) {
    g_current = &servers;
}

ComponentServersScope::~ComponentServersScope() {
    g_current = m_previous;
}

ComponentServers* ComponentServersScope::Current() {
    return g_current;
}

} // namespace tp::components
