#pragma once

// The component servers a page can use, by name. The server "local" is the
// page's own web application: the WEB-INF/classes folder and every
// WEB-INF/lib/*.jar of the nearest folder above the page that holds WEB-INF.
// Further servers come from the user's settings file (UserSettings.h), one a
// line:
//
//     # name = class path entries, separated by ':'
//     bank = /srv/bank/classes:/srv/bank/lib/bank.jar
//     bank.user = teller
//
// A relative entry is read from the settings file's folder. A "name.user" line
// gives the login name the server reports. Servers are listed in that order,
// "local" first when the page has a web application; each is read once, on
// the first question, and kept as long as this object lives (one property
// sheet).

#include "host/components/ClassPathRepository.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tp::components {

inline constexpr const char* kLocalServerName = "local";

class ComponentServers {
public:
    ComponentServers() = default;
    // The servers of the page at pagePath (empty: none of its own) and of the
    // settings file (empty or missing: none).
    ComponentServers(const std::filesystem::path& pagePath, const std::filesystem::path& settingsFile);

    // The web application folder above path: the nearest that holds WEB-INF.
    static std::filesystem::path WebApplicationOf(const std::filesystem::path& pagePath);
    static std::vector<std::filesystem::path> ClassPathOf(const std::filesystem::path& webApplication);

    void Add(const std::string& name, std::unique_ptr<IComponentRepository> repository,
             std::string loginName = {});

    std::vector<std::string> Names() const;
    // The server of that name (exact), or null.
    IComponentRepository* Find(const std::string& name) const;
    std::string LoginName(const std::string& name) const;

private:
    struct Server {
        std::string name;
        std::unique_ptr<IComponentRepository> repository;
        std::string loginName;
    };
    void ReadSettings(const std::filesystem::path& settingsFile);

    std::vector<Server> m_servers;
};

// The servers the component classes of this sheet reach: a sheet makes one
// scope while it is open; with none, every server answers no packages.
class ComponentServersScope {
public:
    explicit ComponentServersScope(ComponentServers& servers);
    ~ComponentServersScope();
    ComponentServersScope(const ComponentServersScope&) = delete;
    ComponentServersScope& operator=(const ComponentServersScope&) = delete;

    static ComponentServers* Current();

private:
    ComponentServers* m_previous;
};

} // namespace tp::components
