// Font faces: the enumeration calls back once per installed face, stops when
// the callback says so, and finds one face by name.

#include "platform/mfc/Gdi.h"
#include "platform/win/FontEnum.h"
#include "platform/win/SysColors.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// lParam carries the address of the caller's vector through the enumeration. Returning nonzero
// asks for the next face.
int Collect(const LOGFONTA* font, const TEXTMETRIC*, DWORD type, LPARAM lParam) {
    auto* faces = reinterpret_cast<std::vector<std::string>*>(lParam);
    faces->emplace_back(font->lfFaceName);
    EXPECT_EQ(type, TRUETYPE_FONTTYPE);
    return 1;
}

// Returning 0 ends the enumeration, so the counter stays at 1 however many faces are installed.
int StopAtFirst(const LOGFONTA*, const TEXTMETRIC*, DWORD, LPARAM lParam) {
    ++*reinterpret_cast<int*>(lParam);
    return 0;
}

TEST(FontEnum, EveryInstalledFaceOnce) {
    LOGFONTA all;
    std::vector<std::string> faces;
    EnumFontFamiliesExA(nullptr, &all, &Collect, reinterpret_cast<LPARAM>(&faces), 0);
    const auto& installed = tp::win::InstalledFontFaces();
    EXPECT_EQ(faces.size(), installed.size());
    // A set drops repeats, so equal sizes mean that no face was reported twice.
    EXPECT_EQ(std::set<std::string>(faces.begin(), faces.end()).size(), faces.size());
    for (const std::string& face : faces) {
        EXPECT_FALSE(face.empty());
        // Strictly less, because lfFaceName must also hold the terminating null.
        EXPECT_LT(face.size(), static_cast<size_t>(LF_FACESIZE));
    }
}

TEST(FontEnum, TheCallbackStopsIt) {
    // Without a face the callback would never run and the count of 1 could not be reached.
    if (tp::win::InstalledFontFaces().empty())
        GTEST_SKIP() << "no fonts installed";
    LOGFONTA all;
    int calls = 0;
    // The enumeration returns the callback's last value, here the 0 that stopped it.
    EXPECT_EQ(EnumFontFamiliesExA(nullptr, &all, &StopAtFirst, reinterpret_cast<LPARAM>(&calls), 0), 0);
    EXPECT_EQ(calls, 1);
}

TEST(FontEnum, ANamedFaceOnly) {
    if (tp::win::InstalledFontFaces().empty())
        GTEST_SKIP() << "no fonts installed";
    // Cut to what lfFaceName can hold, since the names reported back have the same limit and are
    // compared with this one.
    std::string first = tp::win::InstalledFontFaces().front().substr(0, LF_FACESIZE - 1);
    LOGFONTA one;
    first.copy(one.lfFaceName, LF_FACESIZE - 1);
    std::vector<std::string> faces;
    EnumFontFamiliesExA(nullptr, &one, &Collect, reinterpret_cast<LPARAM>(&faces), 0);
    ASSERT_FALSE(faces.empty());
    for (const std::string& face : faces)
        EXPECT_EQ(face, first);
}

TEST(SysColors, WindowAndButtonFaceDiffer) {
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_NE(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_WINDOW));
    // A system brush must carry the same colour as the index it was made for.
    EXPECT_EQ(GetBrushColor(GetSysColorBrush(COLOR_BTNFACE)), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(GetSysColorBrush(999), nullptr);
    EXPECT_EQ(GetBrushColor(nullptr), CLR_INVALID);
}

} // namespace
