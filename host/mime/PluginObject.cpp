/*
 * Looks up the MIME types of a plug-in's file name once, in the constructor, and flattens them
 * into two parallel lists, one of descriptions and one of extension groups. Entry n of one list
 * belongs to entry n of the other, so every step keeps the separators in step.
 */
#include "host/mime/PluginObject.h"

#include "host/mime/MimeTypeDatabase.h"

#include <string>

namespace {
// '|' and ',' separate the lists; a name holding one would split its entry.
std::string WithoutSeparators(std::string text) {
    for (char& c : text) {
        if (c == '|' || c == ',')
            c = ' ';
    }
    return text;
}

// A URL's path without its query or fragment: "song.mp3?x=1" is an MP3.
std::string FilePart(const char* name) {
    // A null name becomes an empty one, for which the constructor leaves both lists empty.
    std::string text(name ? name : "");
    std::size_t end = text.find_first_of("?#");
    return end == std::string::npos ? text : text.substr(0, end);
}
} // namespace

CPluginObject::CPluginObject(const char* pszFileName) {
    std::string file = FilePart(pszFileName);
    if (file.empty())
        return;
    std::string descriptions;
    std::string extensions;
    bool first = true;
    for (const tp::mime::MimeType& type : tp::mime::GetMimeTypeDatabase().TypesForFileName(file)) {
        std::string group;
        for (const std::string& suffix : type.suffixes) {
            if (!group.empty())
                group += ',';
            group += WithoutSeparators(suffix);
        }
        // A flag, not a test for empty text, because the first group may be empty: a type without
        // suffixes followed by one with "mp3" must give "|mp3".
        if (!first) {
            descriptions += '|';
            extensions += '|';
        }
        first = false;
        // A type without a description is listed under its MIME name, so its entry is not left
        // blank.
        descriptions += WithoutSeparators(type.description.empty() ? type.name : type.description);
        extensions += group;
    }
    m_strDescriptions = descriptions.c_str();
    m_strExtensions = extensions.c_str();
}

CString CPluginObject::GetFilenameAttributeName() {
    return "SRC";
}
