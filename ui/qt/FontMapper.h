#pragma once
// Fonts of the window model as Qt fonts, and text measured with them. The
// classic Windows dialog faces become the desktop's user-interface font, so a
// dialog laid out in dialog units scales with the font a person chose; other
// faces are asked of fontconfig by name. Metrics are cached per font.

#include "platform/mfc/Display.h"

#include <QFont>
#include <QString>
#include <map>
#include <optional>
#include <string_view>

namespace tagprops::qt {

class FontMapper {
public:
    // The user-interface font that dialog faces map to; by default the application's font.
    void SetDialogFont(std::optional<QFont> font);

    QFont FontFor(const mfc::FontSpec& spec) const;
    // Dialog base units of the font: the height of a line and the average width
    // of the 52 Latin letters, rounded up.
    mfc::FontMetrics MetricsFor(const mfc::FontSpec& spec);
    // DrawText with DT_CALCRECT: '&' prefixes drop unless DT_NOPREFIX, lines
    // wrap at blanks with DT_WORDBREAK and a positive wrap width.
    SIZE Measure(std::string_view text, const mfc::FontSpec& spec, UINT format, int wrapWidth) const;

    // Qt's text flags for a static text's alignment and wrapping style.
    static int TextFlags(UINT drawTextFormat);

private:
    struct Key {
        std::string face;
        int pointSize;
        bool bold;
        bool italic;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    std::optional<QFont> m_dialogFont;
    std::map<Key, mfc::FontMetrics> m_metrics;
};

// The model's UTF-8 text as a QString and back.
QString FromModel(std::string_view text);
std::string ToModel(const QString& text);

} // namespace tagprops::qt
