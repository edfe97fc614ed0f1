/*
 * Turns the model's font descriptions, text and DrawText formats into their Qt counterparts and
 * measures with them. FontFor() is the base: both MetricsFor() and Measure() build their
 * QFontMetrics from its font, so a change there alters dialog layout and text sizes together.
 * MetricsFor() caches its answers until SetDialogFont() changes the font, while Measure() works
 * afresh each time.
 */
#include "ui/qt/FontMapper.h"

#include "platform/text/Ascii.h"

#include <QApplication>
#include <QFontMetrics>
#include <algorithm>
#include <array>
#include <cctype>

namespace tagprops::qt {
namespace {

bool IsDialogFace(std::string_view face) {
    static constexpr std::array<std::string_view, 7> kFaces = {
        "MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2", "Microsoft Sans Serif", "Tahoma", "Segoe UI", ""};
    return std::any_of(kFaces.begin(), kFaces.end(),
                       [&](std::string_view known) { return tp::ascii::EqualsNoCase(known, face); });
}

// Templates are designed for 8-point faces; a dialog face scales from there.
constexpr double kDesignPointSize = 8.0;

} // namespace

QString FromModel(std::string_view text) {
    // The length is passed because a string_view need not end in a null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToModel(const QString& text) {
    return text.toUtf8().toStdString();
}

void FontMapper::SetDialogFont(std::optional<QFont> font) {
    m_dialogFont = std::move(font);
    // The cached metrics may have been measured with the previous dialog font.
    m_metrics.clear();
}

QFont FontMapper::FontFor(const mfc::FontSpec& spec) const {
    QFont font;
    const int points = spec.pointSize > 0 ? spec.pointSize : 8;
    if (IsDialogFace(spec.face)) {
        font = m_dialogFont ? *m_dialogFont : QApplication::font();
        // pointSizeF() is -1 for a font sized in pixels, so 9 points stand in.
        const double base = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
        // With a 9-point base, a spec of 12 points gives 9 * 12 / 8 = 13.5 points.
        font.setPointSizeF(base * points / kDesignPointSize);
    } else {
        font = QFont(FromModel(spec.face));
        font.setPointSize(points);
    }
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

mfc::FontMetrics FontMapper::MetricsFor(const mfc::FontSpec& spec) {
    // Holds the spec fields FontFor() reads; a further one used there must be added here, or
    // different fonts would share an entry.
    const Key key{spec.face, spec.pointSize, spec.bold, spec.italic};
    if (auto it = m_metrics.find(key); it != m_metrics.end()) {
        return it->second;
    }
    const QFontMetrics metrics(FontFor(spec));
    // These are 52 letters. A total of 365 pixels gives (365 + 51) / 52 = 8, though the exact
    // average is about 7.02.
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    mfc::FontMetrics result;
    // Rounded up, not to the nearest pixel as Windows does: templates are laid
    // out for narrower faces than this desktop's, and a label cut by a rounding
    // of up to half a pixel per character is worse than a slightly wider dialog.
    result.averageCharWidth = std::max(1, (letters + 51) / 52);
    result.height = std::max(1, metrics.height());
    m_metrics.emplace(key, result);
    return result;
}

int FontMapper::TextFlags(UINT format) {
    int flags = 0;
    if (format & DT_CENTER) {
        flags |= Qt::AlignHCenter;
    } else if (format & DT_RIGHT) {
        flags |= Qt::AlignRight;
    } else {
        flags |= Qt::AlignLeft;
    }
    // As in DrawText, vertical centring and bottom alignment count only together with
    // DT_SINGLELINE; other text starts at the top.
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER)) {
        flags |= Qt::AlignVCenter;
    } else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM)) {
        flags |= Qt::AlignBottom;
    } else {
        flags |= Qt::AlignTop;
    }
    if (format & DT_SINGLELINE) {
        flags |= Qt::TextSingleLine;
    } else if (format & DT_WORDBREAK) {
        flags |= Qt::TextWordWrap;
    }
    if (!(format & DT_NOPREFIX)) {
        flags |= Qt::TextShowMnemonic;
    }
    if (format & DT_EXPANDTABS) {
        flags |= Qt::TextExpandTabs;
    }
    return flags;
}

SIZE FontMapper::Measure(std::string_view text, const mfc::FontSpec& spec, UINT format, int wrapWidth) const {
    const QFontMetrics metrics(FontFor(spec));
    const QString string = FromModel(text);
    // Alignment would only move the rectangle within the bounds, and only its size is wanted.
    int flags = TextFlags(format) & ~(Qt::AlignHCenter | Qt::AlignRight | Qt::AlignVCenter | Qt::AlignBottom);
    const bool wrap = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE) && wrapWidth > 0;
    if (!wrap) {
        flags &= ~Qt::TextWordWrap;
    }
    // Without wrapping, the bounds are 1048576 pixels wide, far more than a label needs.
    const QRect bounds(0, 0, wrap ? wrapWidth : 1 << 20, 1 << 20);
    QRect r = metrics.boundingRect(bounds, flags, string);
    // An empty text is one empty line, as DrawText answers.
    const int height = string.isEmpty() ? metrics.height() : std::max(r.height(), metrics.height());
    return SIZE{string.isEmpty() ? 0 : r.width(), height};
}

} // namespace tagprops::qt
