#pragma once

// A component server made of a Java class path: folders of class files and
// jars. Packages are Java packages, components their public top-level classes
// ("com.acme.bank/Account"), methods the public instance methods of the class
// and of its super classes found on the same class path. The class path is
// listed once, on the first question; descriptions are read when asked for
// and kept. Entries that are missing, unreadable or damaged are passed over.

#include "host/components/ComponentRepository.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tp::components {

class ClassPathRepository : public IComponentRepository {
public:
    explicit ClassPathRepository(std::vector<std::filesystem::path> entries);
    ~ClassPathRepository() override;

    std::vector<std::string> Packages() override;
    std::vector<std::string> Components(const std::string& package) override;
    std::optional<ComponentDescription> Describe(const std::string& fullName) override;

    const std::vector<std::filesystem::path>& Entries() const { return m_entries; }

private:
    struct Index;
    Index& Listed();

    std::vector<std::filesystem::path> m_entries;
    Index* m_index = nullptr;
    std::map<std::string, std::optional<ComponentDescription>> m_descriptions;
};

} // namespace tp::components
