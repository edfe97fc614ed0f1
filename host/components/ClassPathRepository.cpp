/*
 * Serves a class path of folders and jars as packages and components. The first request builds an
 * index: entries are walked in order, each class name is tied to the place of its bytes, and
 * public top-level classes are also grouped by package. Listing answers from those groups.
 * Describing a component reads its class and then its super classes through the same index,
 * collecting interfaces and methods, and keeps the result by full name. The index is built once,
 * so later changes to the folders or jars do not alter the lists.
 */
#include "host/components/ClassPathRepository.h"

#include "host/components/ClassFile.h"
#include "host/zip/JarFile.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <system_error>

namespace tp::components {
namespace {

namespace fs = std::filesystem;

// 16 MiB, or 16,777,216 bytes, for a class read from a folder.
constexpr std::size_t kMaxClassBytes = std::size_t{16} << 20;
// Super classes followed for inherited methods; a longer chain is a loop or
// a damaged class path.
constexpr int kMaxSuperClasses = 64;

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // The size is checked before the buffer is allocated.
    if (error || size > kMaxClassBytes)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A file that could not be opened, or that became shorter since its size was taken, fails
    // here, so no partly filled buffer is returned.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;
    return bytes;
}

// "com/acme/Account.class" → "com/acme/Account"; nothing for resources,
// module and package descriptors.
std::optional<std::string> ClassNameOfEntry(const std::string& entry) {
    constexpr std::string_view kSuffix = ".class";
    if (!entry.ends_with(kSuffix) || entry.size() == kSuffix.size())
        return std::nullopt;
    std::string name = entry.substr(0, entry.size() - kSuffix.size());
    // Without the META-INF test, "META-INF/versions/9/com/acme/Account.class" would be indexed as
    // a class named after that whole path.
    if (name.ends_with("module-info") || name.ends_with("package-info") || name.starts_with("META-INF/"))
        return std::nullopt;
    return name;
}

// The component name of a class: "com.acme/Account" for com/acme/Account;
// nothing for classes of the unnamed package and for nested classes, which
// no component name can address.
std::optional<std::string> ComponentNameOf(const std::string& internalName) {
    // The last slash divides package from class, so "Account" and "/Account" give nothing.
    const std::size_t slash = internalName.rfind('/');
    if (slash == std::string::npos || slash == 0 || internalName.find('$') != std::string::npos)
        return std::nullopt;
    std::string package = internalName.substr(0, slash);
    for (char& c : package)
        if (c == '/')
            c = '.';
    return package + "/" + internalName.substr(slash + 1);
}

std::string InternalNameOf(const std::string& componentName) {
    std::string name = componentName;
    const std::size_t slash = name.rfind('/');
    for (std::size_t i = 0; i < slash; ++i)
        if (name[i] == '.')
            name[i] = '/';
    return name;
}

// "com/acme/Account" → "com.acme::Account"
std::string InterfaceNameOf(const std::string& internalName) {
    const std::size_t slash = internalName.rfind('/');
    if (slash == std::string::npos)
        return internalName;
    std::string package = internalName.substr(0, slash);
    for (char& c : package)
        if (c == '/')
            c = '.';
    return package + "::" + internalName.substr(slash + 1);
}

} // namespace

// What the class path holds. All classes are kept, including those that are no components, because
// super classes are looked up here too.
struct ClassPathRepository::Index {
    // Where a class's bytes are: a file, or an entry of one of the jars.
    struct Location {
        // With a jar set, entry names the bytes and file is empty; with a null jar, file does.
        fs::path file;
        const zip::JarFile* jar = nullptr;
        std::string entry;
    };
    // Owns the jars that locations point to. Holding them by pointer keeps their addresses when
    // the vector grows.
    std::vector<std::unique_ptr<zip::JarFile>> jars;
    std::map<std::string, Location> classes; // by internal name; first on the path wins
    // From package name to full component names; the sets keep them sorted and without duplicates.
    std::map<std::string, std::set<std::string>> packages;

    std::optional<std::vector<std::uint8_t>> Bytes(const std::string& internalName) const {
        const auto found = classes.find(internalName);
        if (found == classes.end())
            return std::nullopt;
        if (found->second.jar != nullptr) {
            std::string reason; // a damaged entry is passed over like a missing one
            auto bytes = found->second.jar->Read(found->second.entry, reason);
            if (!bytes)
                return std::nullopt;
            return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
        }
        return ReadWholeFile(found->second.file);
    }

    void Add(const std::string& internalName, Location location) {
        // A name already taken keeps its earlier location, even if that earlier class turns out to
        // be no component.
        if (!classes.emplace(internalName, std::move(location)).second)
            return;
        const auto componentName = ComponentNameOf(internalName);
        if (!componentName)
            return;
        // Bytes finds the class through the map, so the location has to be stored before this
        // call. Every possible component is read once while the index is built.
        const auto bytes = Bytes(internalName);
        // The name test drops classes stored below an extra folder: "lib/com/acme/Account.class"
        // holds the name com/acme/Account, which differs from its path.
        const auto header = bytes ? ReadClassHeader(*bytes) : std::nullopt;
        // A class is a component when it is public, is what its path says, and
        // is a class rather than an interface or a module.
        if (!header || header->name != internalName || (header->access & kAccPublic) == 0 ||
            (header->access & (kAccInterface | kAccModule)) != 0)
            return; // still on the path, as another class's super class

        // "com.acme/Account" is filed under "com.acme", the part before the slash.
        packages[componentName->substr(0, componentName->find('/'))].insert(*componentName);
    }

    void AddFolder(const fs::path& folder) {
        std::error_code error;
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
        // An error while moving on ends the walk of this folder; classes found before it stay
        // listed.
        for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (!it->is_regular_file(error))
                continue;
            // The path is taken relative to the folder and with '/' on every platform, which gives
            // it the same form as a jar entry name.
            const auto relative = it->path().lexically_relative(folder).generic_string();
            if (auto name = ClassNameOfEntry(relative))
                Add(*name, Location{it->path(), nullptr, {}});
        }
    }

    void AddJar(const fs::path& path) {
        std::string reason; // an unreadable jar is passed over: the class path lists what it could read
        auto jar = zip::JarFile::Open(path, reason);
        if (!jar)
            return;
        // Locations hold the raw pointer, and Add may read through it at once, so the jar must be
        // open here. Moving the owner into the vector below does not change the object's address.
        for (const std::string& entry : jar->EntryNames())
            if (auto name = ClassNameOfEntry(entry))
                Add(*name, Location{{}, jar.get(), entry});
        jars.push_back(std::move(jar));
    }
};

ClassPathRepository::ClassPathRepository(std::vector<std::filesystem::path> entries)
    : m_entries(std::move(entries)) {}

// Index is complete only in this source file, so the delete has to stand here. Deleting null, when
// nothing was ever listed, does nothing.
ClassPathRepository::~ClassPathRepository() {
    delete m_index;
}

ClassPathRepository::Index& ClassPathRepository::Listed() {
    if (m_index != nullptr)
        return *m_index;
    m_index = new Index;
    // The order of the entries decides which copy of a class wins. The error-code overloads make a
    // missing path answer false instead of throwing, and such an entry is passed over.
    for (const auto& entry : m_entries) {
        std::error_code error;
        if (fs::is_directory(entry, error))
            m_index->AddFolder(entry);
        else if (fs::is_regular_file(entry, error))
            m_index->AddJar(entry);
    }
    return *m_index;
}

std::vector<std::string> ClassPathRepository::Packages() {
    std::vector<std::string> names;
    for (const auto& [name, components] : Listed().packages)
        names.push_back(name);
    return names;
}

std::vector<std::string> ClassPathRepository::Components(const std::string& package) {
    const auto& packages = Listed().packages;
    const auto found = packages.find(package);
    if (found == packages.end())
        return {};
    return {found->second.begin(), found->second.end()};
}

std::optional<ComponentDescription> ClassPathRepository::Describe(const std::string& fullName) {
    if (const auto known = m_descriptions.find(fullName); known != m_descriptions.end())
        return known->second;
    // The map entry is made before the checks, so a failed lookup is remembered as well and the
    // class path is not read again for that name.
    auto& described = m_descriptions[fullName];
    const Index& index = Listed();
    const std::string internalName = InternalNameOf(fullName);
    // Only listed components are described; a class that is merely on the path, such as a
    // non-public one, gives nothing.
    const auto package = index.packages.find(fullName.substr(0, fullName.find('/')));
    if (package == index.packages.end() || !package->second.contains(fullName))
        return std::nullopt;

    ComponentDescription description;
    description.fullName = fullName;
    // The component's own name comes first, before the interfaces its classes declare.
    description.interfaces.push_back(InterfaceNameOf(internalName));
    // Keys are name plus descriptor, so the overloads add(I)V and add(J)V both stay, while an
    // inherited method with the same key is dropped. This relies on walking from subclass to super
    // class.
    std::set<std::string> seenMethods;
    std::set<std::string> seenClasses;
    std::string current = internalName;
    // Ends at a class without a super class, at the depth limit, or at a class already visited,
    // which breaks a loop such as A extends B extends A.
    for (int depth = 0; depth < kMaxSuperClasses && !current.empty() && seenClasses.insert(current).second;
         ++depth) {
        const auto bytes = index.Bytes(current);
        const auto cls = bytes ? ReadClassFile(*bytes) : std::nullopt;
        // The component's own class must be readable. A super class that is not, for example a
        // library class outside the entries, only ends the walk and keeps what was collected.
        if (!cls && depth == 0)
            return std::nullopt;
        if (!cls)
            break;
        // Takes the interfaces each class names directly; the interfaces those extend are not
        // followed.
        for (const auto& interfaceName : cls->interfaces) {
            const std::string name = InterfaceNameOf(interfaceName);
            if (std::find(description.interfaces.begin(), description.interfaces.end(), name) ==
                description.interfaces.end())
                description.interfaces.push_back(name);
        }
        for (const auto& method : cls->methods) {
            constexpr std::uint16_t kHidden = kAccStatic | kAccBridge | kAccSynthetic;
            // Keeps public instance methods written in source: constructors are named "<init>",
            // and bridge and synthetic methods come from the compiler.
            if ((method.access & kAccPublic) == 0 || (method.access & kHidden) != 0 ||
                method.name.starts_with('<'))
                continue;
            // A method a subclass overrides is listed once, as the subclass has it.
            if (!seenMethods.insert(method.name + method.descriptor).second)
                continue;
            const auto signature = ParseMethodDescriptor(method.descriptor);
            if (!signature)
                continue;
            description.methods.push_back({method.name, signature->parameters, signature->returnType});
        }
        current = cls->superName;
    }
    // Stored only once complete; the caller gets a copy and cannot change the kept one.
    described = std::move(description);
    return described;
}

} // namespace tp::components
