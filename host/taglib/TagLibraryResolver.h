#pragma once

// Finds the tag library a JSP page's taglib directive names, as a servlet
// container does: the taglib mappings of WEB-INF/web.xml, then the <uri> of
// every descriptor under WEB-INF and in META-INF of the jars in WEB-INF/lib,
// then the URI as a path in the web application (a .tld, or a jar holding
// META-INF/taglib.tld); a tagdir names a folder of tag files. Whatever cannot
// be read is answered with a note, never a failure of the page.

#include "host/taglib/TagLibrary.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tp::tree {
class PageTree;
}

namespace tp::taglib {

struct ResolvedLibrary {
    std::optional<TagLibrary> library;
    std::string note; // why there is none
};

class TagLibraryResolver {
public:
    // webRoot: the folder that holds WEB-INF.
    explicit TagLibraryResolver(const std::filesystem::path& webRoot);
    [[nodiscard]] const std::filesystem::path& WebRoot() const { return m_root; }

    [[nodiscard]] ResolvedLibrary ResolveUri(const std::string& uri, const std::filesystem::path& pageFolder);
    [[nodiscard]] ResolvedLibrary ReadTagDirectory(const std::string& tagdir);

    // The folder holding WEB-INF at or above the page's folder; the page's folder when there is none.
    [[nodiscard]] static std::filesystem::path FindWebRoot(const std::filesystem::path& pageFolder);

private:
    void BuildMap();
    std::optional<TagLibrary> ReadLocation(const std::filesystem::path& path, std::string& reason);
    std::optional<std::filesystem::path> InsideRoot(const std::filesystem::path& path) const;

    std::filesystem::path m_root;
    bool m_built = false;
    std::vector<std::pair<std::string, std::string>> m_webXml; // taglib-uri, taglib-location
    std::map<std::string, TagLibrary> m_byUri;                 // the <uri> of every descriptor found
    std::vector<std::string> m_scanNotes;
};

// Why the library of one prefix could not be read.
struct LibraryNote {
    std::string prefix;
    std::string text;
};

// Reads the libraries of the page's taglib directives and makes their tags, prefixed, the page's tag
// definitions (tp::tags::PageTagDefinitions). Answers a note for each library it could not read.
std::vector<LibraryNote> LoadPageTagLibraries(const tree::PageTree& page,
                                              const std::filesystem::path& pagePath,
                                              const std::filesystem::path& siteRoot);

} // namespace tp::taglib
