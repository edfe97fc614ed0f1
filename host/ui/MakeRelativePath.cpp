/*
 * Works on the text of the two paths alone: the disk is not asked, and "." or ".." parts are not
 * resolved. Both paths are split into parts, the leading folders they share are skipped, and each
 * folder left on the page's side becomes one "../" before the rest of the target.
 */
#include "host/ui/MakeRelativePath.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> SplitPath(std::string_view path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '/' || c == '\\') {
            if (!part.empty())
                parts.push_back(std::move(part));
            // A moved-from string has no specified content, so it is cleared before the next part.
            part.clear();
            continue;
        }
        part += c;
    }
    if (!part.empty())
        parts.push_back(std::move(part));
    return parts;
}

bool IsAbsolute(std::string_view path) {
    if (!path.empty() && (path[0] == '/' || path[0] == '\\'))
        return true;
    // "C:a" has a drive but no separator after it, so it counts as relative.
    return path.size() >= 3 && path[1] == ':' && (path[2] == '/' || path[2] == '\\');
}

bool HasDrive(std::string_view path) {
    return path.size() >= 2 && path[1] == ':';
}

bool SamePart(const std::string& a, const std::string& b, bool ignoreCase) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (ignoreCase) {
            if (x >= 'A' && x <= 'Z')
                x = static_cast<char>(x - 'A' + 'a');
            if (y >= 'A' && y <= 'Z')
                y = static_cast<char>(y - 'A' + 'a');
        }
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

BOOL MakeRelativePath(const char* from, const char* to, CString& result) {
    result.Empty();
    std::string_view fromPath = from ? from : "";
    std::string_view toPath = to ? to : "";
    if (!IsAbsolute(fromPath) || !IsAbsolute(toPath) || HasDrive(fromPath) != HasDrive(toPath))
        return FALSE;
    // Drive-letter paths are Windows paths and compare ignoring case.
    bool ignoreCase = HasDrive(fromPath);
    std::vector<std::string> base = SplitPath(fromPath);
    std::vector<std::string> target = SplitPath(toPath);
    if (base.empty() || target.empty())
        return FALSE;
    base.pop_back(); // the page file itself
    // From "C:\" the pop removed the drive itself, so base can be empty here.
    if (ignoreCase && (base.empty() || !SamePart(base[0], target[0], true)))
        return FALSE;

    std::size_t common = 0;
    // Stops before the target's last part, so a name always remains. From "/a/b/p.htm" to
    // "/a/c/x.gif" one folder is shared, giving "../c/x.gif".
    while (common < base.size() && common + 1 < target.size() &&
           SamePart(base[common], target[common], ignoreCase))
        ++common;
    std::string relative;
    for (std::size_t i = common; i < base.size(); ++i)
        relative += "../";
    for (std::size_t i = common; i < target.size(); ++i) {
        relative += target[i];
        if (i + 1 < target.size())
            relative += '/';
    }
    result = CString(relative);
    return !result.IsEmpty();
}
