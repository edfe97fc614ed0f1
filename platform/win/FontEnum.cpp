/*
 * Offers the font families known to fontconfig, one by one, to a GDI-style callback. The first
 * request loads the names and keeps them, sorted, for the life of the process, so fonts installed
 * later don't appear; enumeration filters that list by face name.
 */
#include "platform/win/FontEnum.h"

#include "platform/mfc/Gdi.h"

#include <algorithm>
#include <cstring>
#include <fontconfig/fontconfig.h>
#include <memory>

namespace {

std::vector<std::string> ReadFontFaces() {
    std::vector<std::string> faces;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return faces;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), &FcPatternDestroy);
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(FcObjectSetBuild(FC_FAMILY, nullptr),
                                                                        &FcObjectSetDestroy);
    if (pattern && objects) {
        std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> set(
            FcFontList(config, pattern.get(), objects.get()), &FcFontSetDestroy);
        for (int i = 0; set && i < set->nfont; ++i) {
            FcChar8* family = nullptr;
            // A font may name its family in several languages; the first name is its own.
            if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch && family &&
                *family)
                faces.emplace_back(reinterpret_cast<const char*>(family));
        }
    }
    // The font set was freed when its block ended, before its configuration goes; the names in
    // faces are copies and outlive both.
    FcConfigDestroy(config);
    // unique drops only neighbouring equals, so the sort must come first.
    std::sort(faces.begin(), faces.end());
    faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
    return faces;
}

} // namespace

namespace tp::win {
const std::vector<std::string>& InstalledFontFaces() {
    static const std::vector<std::string> faces = ReadFontFaces();
    return faces;
}
} // namespace tp::win

int EnumFontFamiliesExA(CDC*, const LOGFONTA* lpLogfont, FONTENUMPROCA lpProc, LPARAM lParam, DWORD) {
    if (!lpProc)
        return 0;
    // An empty name, or a null lpLogfont, selects every face.
    std::string wanted = lpLogfont
                             ? std::string(lpLogfont->lfFaceName, strnlen(lpLogfont->lfFaceName, LF_FACESIZE))
                             : std::string();
    // Stays 1 when no face matches; otherwise it holds the last callback's answer, and a 0 ends
    // the loop.
    int result = 1;
    for (const std::string& face : tp::win::InstalledFontFaces()) {
        // Compares at most LF_FACESIZE - 1 characters, ignoring case, so a longer family name
        // still matches a request holding its truncated form.
        if (!wanted.empty() && strncasecmp(face.c_str(), wanted.c_str(), LF_FACESIZE - 1) != 0)
            continue;
        LOGFONTA font;
        font.lfCharSet = lpLogfont ? lpLogfont->lfCharSet : ANSI_CHARSET;
        std::strncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
        TEXTMETRIC metrics;
        result = lpProc(&font, &metrics, TRUETYPE_FONTTYPE, lParam);
        if (result == 0)
            break;
    }
    return result;
}
