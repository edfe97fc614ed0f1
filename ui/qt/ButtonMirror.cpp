#include "ui/qt/ButtonMirror.h"

#include "platform/mfc/Button.h"
#include "platform/mfc/Wnd.h"
#include "ui/qt/Mnemonics.h"
#include "ui/qt/WindowMirror.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace tagprops::qt {
namespace {

// A group box frame with its title; it holds no widgets (the controls inside
// are its siblings in the model) and lets clicks through to them. A QGroupBox
// so that screen readers announce a group by its title (given to Qt without
// '&': the model's mnemonics are the only ones).
class GroupBoxWidget : public QGroupBox {
public:
    explicit GroupBoxWidget(QWidget* parent) : QGroupBox(parent) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void SetTitle(const QString& title) {
        if (title != m_title) {
            m_title = title;
            setTitle(WithoutMnemonic(title));
            update();
        }
    }

protected:
    // Drawn as Windows draws it: the frame's top line runs through the middle of
    // the title, so a group only as tall as one row of controls still holds them.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const int top = metrics.height() / 2;
        // An etched line: a dark rectangle with a light one inside it.
        const QRect outer(0, top, width() - 2, std::max(0, height() - top - 2));
        painter.setPen(palette().color(QPalette::Dark).lighter(130));
        painter.drawRect(outer);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(outer.translated(1, 1));
        if (m_title.isEmpty()) {
            return;
        }
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
        QRect text =
            metrics.boundingRect(QRect(8, 0, std::max(0, width() - 12), metrics.height()), flags, m_title);
        text.adjust(-2, 0, 2, 0);
        painter.fillRect(text, palette().color(backgroundRole()));
        style()->drawItemText(&painter, text.adjusted(2, 0, -2, 0), flags, palette(), isEnabled(), m_title,
                              QPalette::WindowText);
    }

private:
    QString m_title;
};

// Check boxes and radio buttons take clicks anywhere in their rectangle, as in
// Windows, not only on the box and its text.
template <class Base> class WholeAreaButton : public Base {
public:
    explicit WholeAreaButton(QWidget* parent) : Base(parent) {}

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

ButtonMirror::Kind KindOf(DWORD style) {
    if (mfc::IsGroupBoxStyle(style)) {
        return ButtonMirror::Kind::Group;
    }
    if (mfc::IsRadioStyle(style)) {
        return ButtonMirror::Kind::Radio;
    }
    if (mfc::IsCheckBoxStyle(style) && !(style & BS_PUSHLIKE)) {
        return ButtonMirror::Kind::Check;
    }
    return ButtonMirror::Kind::Push;
}

} // namespace

ButtonMirror::ButtonMirror(WindowMirror& mirror, HWND hWnd, QWidget* parent)
    : MirroredWindow(mirror, hWnd), m_kind(KindOf(Style())) {
    QAbstractButton* button = nullptr;
    switch (m_kind) {
    case Kind::Group:
        SetWidget(new GroupBoxWidget(parent));
        return;
    case Kind::Radio: {
        auto* radio = new WholeAreaButton<QRadioButton>(parent);
        radio->setAutoExclusive(false);
        button = radio;
        break;
    }
    case Kind::Check: {
        auto* check = new WholeAreaButton<QCheckBox>(parent);
        check->setTristate(mfc::IsThreeStateStyle(Style()));
        button = check;
        break;
    }
    case Kind::Push: {
        auto* push = new QPushButton(parent);
        push->setAutoDefault(false);
        button = push;
        break;
    }
    }
    button->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button, &QAbstractButton::clicked, button, [this] { OnClicked(); });
    SetWidget(button);
}

void ButtonMirror::SyncText() {
    if (!m_widget) {
        return;
    }
    if (m_kind == Kind::Group) {
        static_cast<GroupBoxWidget*>(m_widget.data())->SetTitle(Text());
        return;
    }
    auto* button = static_cast<QAbstractButton*>(m_widget.data());
    if (button->text() != Text()) {
        button->setText(Text());
        // The '&' stays underlined; pressing it is handled with the model's mnemonics.
        button->setShortcut(QKeySequence());
    }
}

void ButtonMirror::SyncCheck() {
    if (!m_widget || (m_kind != Kind::Check && m_kind != Kind::Radio)) {
        return;
    }
    const int check =
        CWnd::FromHandle(m_hWnd) ? static_cast<int>(::SendMessage(m_hWnd, BM_GETCHECK, 0, 0)) : 0;
    if (m_kind == Kind::Check) {
        auto* box = static_cast<QCheckBox*>(m_widget.data());
        const Qt::CheckState state = check == BST_CHECKED         ? Qt::Checked
                                     : check == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                                  : Qt::Unchecked;
        if (box->checkState() != state) {
            box->setCheckState(state);
        }
        return;
    }
    auto* radio = static_cast<QRadioButton*>(m_widget.data());
    if (radio->isChecked() != (check == BST_CHECKED)) {
        radio->setChecked(check == BST_CHECKED);
    }
}

void ButtonMirror::SyncStyleDetails() {
    if (!m_widget) {
        return;
    }
    if (m_kind == Kind::Push) {
        static_cast<QPushButton*>(m_widget.data())->setDefault((Style() & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    }
    if (m_kind == Kind::Check) {
        static_cast<QCheckBox*>(m_widget.data())->setTristate(mfc::IsThreeStateStyle(Style()));
    }
}

void ButtonMirror::OnClicked() {
    if (!AcceptsInput()) {
        return;
    }
    // Qt has already toggled the box; the model decides what the click does.
    {
        WindowMirror::ApplyScope scope(m_mirror);
        SyncCheck();
    }
    const HWND hWnd = m_hWnd;
    Deliver([hWnd] { return mfc::Click(hWnd); });
}

} // namespace tagprops::qt
