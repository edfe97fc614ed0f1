// Text helpers the window classes share: copying into callers' buffers,
// measuring a line in a window's font.

#include "platform/mfc/Display.h"
#include "platform/mfc/WndTable.h"
#include "platform/text/Ascii.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace mfc::detail {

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
