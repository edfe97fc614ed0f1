// Text helpers the window classes share: comparing without case, copying into
// callers' buffers, measuring a line in a window's font.

#include "platform/mfc/Display.h"
#include "platform/mfc/WndTable.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace mfc::detail {

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if (std::tolower(x) != std::tolower(y)) {
            return false;
        }
    }
    return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

int CompareNoCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        int x = std::tolower(static_cast<unsigned char>(a[i]));
        int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

int CopyOut(const std::string& text, char* buffer, std::size_t size) {
    if (!buffer || size == 0) {
        return 0;
    }
    std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

int CopyOutItemText(const std::string& text, char* buffer, int cchTextMax) {
    return CopyOut(text, buffer, static_cast<std::size_t>(std::max(cchTextMax, 0)));
}

int TextWidth(const WindowRecord& rec, std::string_view text) {
    const mfc::FontSpec font = rec.hasFont ? rec.font.Spec() : mfc::FontSpec{};
    return mfc::GetDisplay().MeasureText(text, font, DT_SINGLELINE | DT_CALCRECT, 0).cx;
}

} // namespace mfc::detail
