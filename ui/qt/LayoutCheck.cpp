/*
 * Reads the widgets' current rectangles and fonts together with the model's window styles and
 * texts, and collects a LayoutProblem for each mismatch without changing either side. CheckLayout
 * makes one pass over the container's child windows, testing label texts and gathering the
 * rectangles of the controls that are not frames. Those rectangles then feed the pairwise overlap
 * test and CheckGroups, while CheckColumns starts afresh from the pairs of labels and controls.
 * Problems therefore come out in the order label, overlap, group, column.
 */
#include "ui/qt/LayoutCheck.h"

#include "platform/mfc/Button.h"
#include "platform/mfc/Wnd.h"
#include "ui/qt/Mnemonics.h"
#include "ui/qt/QtDisplay.h"
#include "ui/qt/StaticMirror.h"

#include <QFontMetrics>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <map>

namespace tagprops::qt {
namespace {

// Builds the class, control ID and quoted text that identify a control in a report. The text is
// substituted last, so a sequence such as %1 inside a caption is not taken for a placeholder.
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

// Tells which windows may lie under other controls and so stay out of the overlap and group tests.
bool IsFrame(HWND h) {
    const std::string cls = mfc::WindowClassName(h);
    if (cls == mfc::kButtonClass) {
        return mfc::IsGroupBoxStyle(StyleOf(h));
    }
    if (cls == mfc::kStaticClass) {
        // The mask removes the other static style bits, which would push the value out of the
        // range. The rectangle and frame kinds have consecutive values from SS_BLACKRECT to
        // SS_WHITEFRAME.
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
        // The very tall rectangle leaves the height open, so wrapped text grows downwards and its
        // full height can be compared. Three lines of 15 pixels need 45 and are reported in a
        // control 30 high.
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
    // Windows of other classes, such as edits and lists, hold content rather than a label and are
    // not measured.
    if (cls != mfc::kButtonClass) {
        return std::nullopt;
    }
    const QStyle* qstyle = widget.style();
    // A push button's text needs its frame on both sides.
    int extra = 2 * qstyle->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // A check box or radio button needs its indicator and the gap beside it instead of a frame:
    // with 13 and 6 pixels, a text of 80 needs a width of 99.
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

// A control and its rectangle in its parent widget's coordinates, the same system as a group box's
// geometry.
struct Placed {
    HWND hWnd;
    QRect rect;
};

bool IsGroupBox(HWND h) {
    return mfc::WindowClassName(h) == mfc::kButtonClass && mfc::IsGroupBoxStyle(StyleOf(h));
}

// A control that reaches into a group box lies wholly inside its frame: below
// its title, inside its side lines, and half a line of text above its bottom
// line (a field flush with the line reads as sitting on it).
void CheckGroups(const QtDisplay& display, QWidget* area, HWND container, const std::vector<Placed>& placed,
                 std::vector<LayoutProblem>& problems) {
    for (HWND box : mfc::ChildWindows(container)) {
        QWidget* widget = display.WidgetOf(box);
        if (!IsGroupBox(box) || !widget || !widget->isVisibleTo(area)) {
            continue;
        }
        const QRect frame = widget->geometry();
        const int line = QFontMetrics(widget->font()).height();
        // A frame at (10,10) sized 200x100 with a line height of 16 leaves x 12 to 207 and y 26 to
        // 101, both ends included. The lower margin stays at least 2 pixels for a tiny font.
        const QRect inside = frame.adjusted(2, line, -2, -std::max(2, line / 2));
        for (const Placed& control : placed) {
            // A control that does not touch the frame belongs elsewhere and is passed over. Nested
            // group boxes are not among the placed controls, so they are not tested here.
            if (control.rect.intersects(frame) && !inside.contains(control.rect)) {
                problems.push_back(
                    {QStringLiteral("group"), Name(control.hWnd) + " is not inside " + Name(box)});
            }
        }
    }
}

// Labels that start at one x have their fields start at one x: a page's
// fields line up in columns.
void CheckColumns(const QtDisplay& display, QWidget* area, HWND container,
                  std::vector<LayoutProblem>& problems) {
    // The inner map keeps one field for each distinct x, the first one met, so its size is the
    // number of different starting positions. Both maps are sorted, which lists the positions from
    // left to right.
    std::map<int, std::map<int, HWND>> fieldsByLabelX; // label x -> field x -> a field there
    for (const LabelledControl& pair : LabelledControls(container)) {
        QWidget* label = display.WidgetOf(pair.label);
        QWidget* field = display.WidgetOf(pair.control);
        if (!label || !field || !label->isVisibleTo(area) || !field->isVisibleTo(area) ||
            IsGroupBox(pair.control)) {
            continue;
        }
        fieldsByLabelX[label->geometry().left()].emplace(field->geometry().left(), pair.control);
    }
    for (const auto& [labelX, fields] : fieldsByLabelX) {
        // One position means the column is aligned. Fields at 80, 80 and 84 beside labels at 10
        // make two entries and one problem; there is no tolerance, so a single pixel counts.
        if (fields.size() < 2) {
            continue;
        }
        QStringList starts;
        for (const auto& [fieldX, field] : fields) {
            starts.push_back(QStringLiteral("%1 at x=%2").arg(Name(field)).arg(fieldX));
        }
        problems.push_back(
            {QStringLiteral("column"), QStringLiteral("labels at x=%1 have fields at different x: %2")
                                           .arg(labelX)
                                           .arg(starts.join(QStringLiteral(", ")))});
    }
}

} // namespace

// An empty result also comes back for a null area or one without a model window, so it does not by
// itself show that anything was checked.
std::vector<LayoutProblem> CheckLayout(const QtDisplay& display, QWidget* area) {
    std::vector<LayoutProblem> problems;
    const HWND container = area ? display.WindowOf(area) : nullptr;
    if (!container) {
        return problems;
    }
    std::vector<Placed> placed;
    for (HWND child : mfc::ChildWindows(container)) {
        QWidget* widget = display.WidgetOf(child);
        // Visibility is asked relative to the area, so controls count even while the area itself
        // is not shown on the screen.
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
        // Starting after i compares each pair once. Rectangles that merely touch do not intersect:
        // one covering x 0 to 9 and one starting at x 10 pass.
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            if (placed[i].rect.intersects(placed[j].rect)) {
                problems.push_back(
                    {QStringLiteral("overlap"), Name(placed[i].hWnd) + " and " + Name(placed[j].hWnd)});
            }
        }
    }
    CheckGroups(display, area, container, placed, problems);
    CheckColumns(display, area, container, problems);
    return problems;
}

} // namespace tagprops::qt
