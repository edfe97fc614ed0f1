/*
 * Paints a model's static control with the current Qt style and keeps it in step with the model's
 * text and style bits. Both sync hooks end in one call that hands text and style together to the
 * widget, which asks for a repaint when either differs. Painting first picks a shape from the type
 * bits; lines, frames, rectangles and images end there, and the other kinds go on to draw text
 * with the flags that TextFlags derives from the style.
 */
#include "ui/qt/StaticMirror.h"

#include "platform/mfc/Wnd.h"
#include "ui/qt/Mnemonics.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tagprops::qt {
namespace {

// Drawn here rather than by QLabel (Windows' wrapping and mnemonics); a label
// all the same, so that screen readers read its text and find its buddy. Its
// QLabel text has no '&': the model's mnemonics are the only ones.
class StaticWidget : public QLabel {
public:
    explicit StaticWidget(QWidget* parent) : QLabel(parent) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setTextFormat(Qt::PlainText);
    }

    // m_text keeps the '&' for painting, where it marks the mnemonic, while QLabel gets the text
    // without it. Under SS_NOPREFIX an '&' is an ordinary character, so both hold the same string.
    void SetContent(const QString& text, DWORD style) {
        if (text == m_text && style == m_style) {
            return;
        }
        m_text = text;
        m_style = style;
        setText((style & SS_NOPREFIX) ? text : WithoutMnemonic(text));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The type is one number within SS_TYPEMASK, not a set of bits, so it is compared whole.
        // SS_SUNKEN, SS_CENTERIMAGE and SS_NOPREFIX lie outside the mask and can go with a type.
        const DWORD kind = m_style & SS_TYPEMASK;
        switch (kind) {
        case SS_ETCHEDHORZ:
            DrawEtchedLine(painter, true);
            return;
        case SS_ETCHEDVERT:
            DrawEtchedLine(painter, false);
            return;
        case SS_BLACKFRAME:
        case SS_GRAYFRAME:
        case SS_WHITEFRAME:
        case SS_ETCHEDFRAME: {
            QStyleOptionFrame option;
            option.initFrom(this);
            option.frameShape = QFrame::Box;
            option.state |= QStyle::State_Sunken;
            option.lineWidth = 1;
            style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
            return;
        }
        case SS_BLACKRECT:
        case SS_GRAYRECT:
        case SS_WHITERECT:
            painter.fillRect(rect(), palette().color(kind == SS_WHITERECT ? QPalette::Base : QPalette::Mid));
            return;
        case SS_ICON:
        case SS_BITMAP:
            return;
        default:
            break;
        }
        if (m_style & SS_SUNKEN) {
            QStyleOptionFrame option;
            option.initFrom(this);
            option.frameShape = QFrame::Panel;
            option.state |= QStyle::State_Sunken;
            option.lineWidth = 1;
            style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
        }
        style()->drawItemText(&painter, rect(), StaticMirror::TextFlags(m_style), palette(), isEnabled(),
                              m_text, QPalette::WindowText);
    }

private:
    // The two lines lie at the top or left edge, whatever the control's thickness. drawLine
    // includes both end points, so a width of 100 runs from 0 to 99.
    void DrawEtchedLine(QPainter& painter, bool horizontal) {
        const QColor dark = palette().color(QPalette::Mid);
        const QColor light = palette().color(QPalette::Light);
        if (horizontal) {
            painter.setPen(dark);
            painter.drawLine(0, 0, width() - 1, 0);
            painter.setPen(light);
            painter.drawLine(0, 1, width() - 1, 1);
        } else {
            painter.setPen(dark);
            painter.drawLine(0, 0, 0, height() - 1);
            painter.setPen(light);
            painter.drawLine(1, 0, 1, height() - 1);
        }
    }

    QString m_text;
    DWORD m_style = 0;
};

} // namespace

// SS_CENTER with SS_CENTERIMAGE, for example, gives AlignHCenter, AlignVCenter, TextWordWrap and
// TextShowMnemonic. A type without a branch of its own is aligned left.
int StaticMirror::TextFlags(DWORD style) {
    const DWORD kind = style & SS_TYPEMASK;
    int flags = Qt::AlignTop;
    if (kind == SS_CENTER) {
        flags |= Qt::AlignHCenter;
    } else if (kind == SS_RIGHT) {
        flags |= Qt::AlignRight;
    } else {
        flags |= Qt::AlignLeft;
    }
    if (style & SS_CENTERIMAGE) {
        // The top flag must go when the centre flag comes, as the two ask for different vertical
        // positions.
        flags = (flags & ~Qt::AlignTop) | Qt::AlignVCenter;
    }
    if (kind == SS_SIMPLE || kind == SS_LEFTNOWORDWRAP) {
        flags |= Qt::TextSingleLine;
    } else {
        flags |= Qt::TextWordWrap;
    }
    if (!(style & SS_NOPREFIX)) {
        flags |= Qt::TextShowMnemonic;
    }
    return flags;
}

StaticMirror::StaticMirror(WindowMirror& mirror, HWND hWnd, QWidget* parent) : MirroredWindow(mirror, hWnd) {
    SetWidget(new StaticWidget(parent));
}

void StaticMirror::SyncText() {
    static_cast<StaticWidget*>(m_widget.data())->SetContent(Text(), Style());
}

void StaticMirror::SyncStyleDetails() {
    // Style bits decide shape, alignment and mnemonic, so the widget needs the new style even when
    // the text is unchanged.
    SyncText();
}

} // namespace tagprops::qt
