#pragma once

// What a component server holds, as the component browser asks for it:
// packages, the components of a package, and one component's description.
// Backends answer what they could read; a server that cannot be read answers
// no packages.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tp::components {

struct ComponentMethod {
    std::string name;
    std::vector<std::string> parameterTypes;
    std::string returnType;
};

struct ComponentDescription {
    std::string fullName; // package, '/', component name
    // The component's interfaces as "package::Name": its own first, then those
    // it implements.
    std::vector<std::string> interfaces;
    std::vector<ComponentMethod> methods;
    // Named properties the server reports for the component.
    std::map<std::string, std::string> properties;
};

class IComponentRepository {
public:
    virtual ~IComponentRepository() = default;
    // Package names, sorted.
    virtual std::vector<std::string> Packages() = 0;
    // The full names of a package's components, sorted.
    virtual std::vector<std::string> Components(const std::string& package) = 0;
    virtual std::optional<ComponentDescription> Describe(const std::string& fullName) = 0;
};

} // namespace tp::components
