#include "ui/qt/LayoutCheck.h"

#include "platform/mfc/Button.h"
#include "platform/mfc/Wnd.h"
#include "ui/qt/Mnemonics.h"
#include "ui/qt/QtDisplay.h"
#include "ui/qt/StaticMirror.h"

#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

namespace tagprops::qt {
namespace {

QString Name(HWND h) {
    const QString text = QString::fromUtf8(mfc::WindowText(h).c_str());
    return QStringLiteral("%1 #%2 \"%3\"")
        .arg(QString::fromUtf8(mfc::WindowClassName(h).c_str()))
        .arg(::GetDlgCtrlID(h))
        .arg(text);
}

DWORD StyleOf(HWND h) {
    return static_cast<DWORD>(::GetWindowLong(h, GWL_STYLE));
}

bool IsFrame(HWND h) {
    const std::string cls = mfc::WindowClassName(h);
    if (cls == mfc::kButtonClass) {
        return mfc::IsGroupBoxStyle(StyleOf(h));
    }
    if (cls == mfc::kStaticClass) {
        const DWORD kind = StyleOf(h) & SS_TYPEMASK;
        return kind >= SS_BLACKRECT && kind <= SS_WHITEFRAME;
    }
    return cls == mfc::kTabControlClass || cls == mfc::kDialogClass;
}

// The room a label needs beyond its text, and the text's size in its font.
std::optional<QString> LabelProblem(HWND h, const QWidget& widget) {
    const QString text = QString::fromUtf8(mfc::WindowText(h).c_str());
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const QFontMetrics metrics(widget.font());
    const QRect area = widget.rect();
    const std::string cls = mfc::WindowClassName(h);
    const DWORD style = StyleOf(h);
    if (cls == mfc::kStaticClass) {
        const int flags = StaticMirror::TextFlags(style);
        const QRect needed = metrics.boundingRect(QRect(0, 0, area.width(), 1 << 16), flags, text);
        if (needed.width() > area.width() || needed.height() > area.height()) {
            return QStringLiteral("needs %1x%2, has %3x%4")
                .arg(needed.width())
                .arg(needed.height())
                .arg(area.width())
                .arg(area.height());
        }
        return std::nullopt;
    }
    if (cls != mfc::kButtonClass) {
        return std::nullopt;
    }
    const QStyle* qstyle = widget.style();
    // A push button's text needs its frame on both sides.
    int extra = 2 * qstyle->pixelMetric(QStyle::PM_DefaultFrameWidth);
    if (mfc::IsCheckBoxStyle(style)) {
        extra = qstyle->pixelMetric(QStyle::PM_IndicatorWidth) +
                qstyle->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    } else if (mfc::IsRadioStyle(style)) {
        extra = qstyle->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                qstyle->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    } else if (mfc::IsGroupBoxStyle(style)) {
        extra = 16;
    }
    const int width = metrics.horizontalAdvance(WithoutMnemonic(text)) + extra;
    if (width > area.width() || metrics.height() > area.height()) {
        return QStringLiteral("needs %1x%2, has %3x%4")
            .arg(width)
            .arg(metrics.height())
            .arg(area.width())
            .arg(area.height());
    }
    return std::nullopt;
}

} // namespace

std::vector<LayoutProblem> CheckLayout(const QtDisplay& display, QWidget* area) {
    std::vector<LayoutProblem> problems;
    const HWND container = area ? display.WindowOf(area) : nullptr;
    if (!container) {
        return problems;
    }
    struct Placed {
        HWND hWnd;
        QRect rect;
    };
    std::vector<Placed> placed;
    for (HWND child : mfc::ChildWindows(container)) {
        QWidget* widget = display.WidgetOf(child);
        if (!widget || !widget->isVisibleTo(area)) {
            continue;
        }
        if (std::optional<QString> problem = LabelProblem(child, *widget)) {
            problems.push_back({QStringLiteral("label"), Name(child) + ": " + *problem});
        }
        if (!IsFrame(child)) {
            placed.push_back({child, widget->geometry()});
        }
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            if (placed[i].rect.intersects(placed[j].rect)) {
                problems.push_back(
                    {QStringLiteral("overlap"), Name(placed[i].hWnd) + " and " + Name(placed[j].hWnd)});
            }
        }
    }
    return problems;
}

} // namespace tagprops::qt
