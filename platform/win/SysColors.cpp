#include "platform/win/SysColors.h"

#include "platform/mfc/Messages.h"

#include <array>

namespace {

constexpr int kColorCount = COLOR_BTNTEXT + 1;

constexpr std::array<COLORREF, kColorCount> kColors = {
    RGB(212, 208, 200), // COLOR_SCROLLBAR
    RGB(58, 110, 165),  // COLOR_BACKGROUND
    RGB(10, 36, 106),   // COLOR_ACTIVECAPTION
    RGB(128, 128, 128), // COLOR_INACTIVECAPTION
    RGB(212, 208, 200), // COLOR_MENU
    RGB(255, 255, 255), // COLOR_WINDOW
    RGB(0, 0, 0),       // COLOR_WINDOWFRAME
    RGB(0, 0, 0),       // COLOR_MENUTEXT
    RGB(0, 0, 0),       // COLOR_WINDOWTEXT
    RGB(255, 255, 255), // COLOR_CAPTIONTEXT
    RGB(212, 208, 200), // COLOR_ACTIVEBORDER
    RGB(212, 208, 200), // COLOR_INACTIVEBORDER
    RGB(128, 128, 128), // COLOR_APPWORKSPACE
    RGB(10, 36, 106),   // COLOR_HIGHLIGHT
    RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
    RGB(212, 208, 200), // COLOR_BTNFACE
    RGB(128, 128, 128), // COLOR_BTNSHADOW
    RGB(128, 128, 128), // COLOR_GRAYTEXT
    RGB(0, 0, 0),       // COLOR_BTNTEXT
};

// A stock brush is the address of its colour's slot: stable and recognisable.
bool IsKnownIndex(int nIndex) {
    return nIndex >= 0 && nIndex < kColorCount;
}

} // namespace

COLORREF GetSysColor(int nIndex) {
    return IsKnownIndex(nIndex) ? kColors[static_cast<size_t>(nIndex)] : 0;
}

HBRUSH GetSysColorBrush(int nIndex) {
    if (!IsKnownIndex(nIndex))
        return nullptr;
    return reinterpret_cast<HBRUSH>(const_cast<COLORREF*>(&kColors[static_cast<size_t>(nIndex)]));
}

COLORREF GetBrushColor(HBRUSH hBrush) {
    const auto* slot = reinterpret_cast<const COLORREF*>(hBrush);
    if (slot < kColors.data() || slot >= kColors.data() + kColors.size())
        return CLR_INVALID;
    return *slot;
}
