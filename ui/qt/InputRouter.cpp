#include "ui/qt/InputRouter.h"

#include "platform/mfc/Button.h"
#include "platform/mfc/MessageLoop.h"
#include "platform/mfc/TabCtrl.h"
#include "platform/mfc/Wnd.h"
#include "ui/qt/Mnemonics.h"
#include "ui/qt/WindowMirror.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace tagprops::qt {
namespace {

DWORD StyleOf(HWND h) {
    return static_cast<DWORD>(::GetWindowLong(h, GWL_STYLE));
}

bool IsClass(HWND h, const char* name) {
    return mfc::WindowClassName(h) == name;
}

bool IsInPopup(QObject* watched) {
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() && (widget->window()->windowType() == Qt::Popup);
}

mfc::InputResult StepTab(HWND tab, int step) {
    auto* control = dynamic_cast<CTabCtrl*>(CWnd::FromHandle(tab));
    if (!control) {
        return mfc::InputResult::Refused("there are no tabs");
    }
    const int count = control->GetItemCount();
    for (int i = control->GetCurSel() + step; i >= 0 && i < count; i += step) {
        if (control->CanSelectItem(i)) {
            return mfc::SelectTab(tab, i);
        }
    }
    return mfc::InputResult::Ok();
}

mfc::InputResult StepInGroup(HWND button, bool back) {
    CWnd* dialog = CWnd::FromHandle(::GetParent(button));
    CWnd* next = dialog ? dialog->GetNextDlgGroupItem(CWnd::FromHandle(button), back) : nullptr;
    if (!next || next->m_hWnd == button) {
        return mfc::InputResult::Ok();
    }
    if (IsClass(next->m_hWnd, mfc::kButtonClass) && mfc::IsRadioStyle(StyleOf(next->m_hWnd))) {
        return mfc::Click(next->m_hWnd);
    }
    return mfc::Focus(next->m_hWnd);
}

// The letter or digit of a key press, in lower case; 0 for other keys. With Alt
// held the key's text may be empty, so the key code answers then.
char32_t LetterOf(const QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return static_cast<char32_t>('a' + (key - Qt::Key_A));
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return static_cast<char32_t>('0' + (key - Qt::Key_0));
    }
    const QString text = event->text();
    if (!text.isEmpty() && text[0].isLetterOrNumber()) {
        return text[0].toLower().unicode();
    }
    return 0;
}

} // namespace

bool InputRouter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        return OnKeyPress(watched, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        OnFocusIn(watched, static_cast<QFocusEvent*>(event));
        return false;
    default:
        return false;
    }
}

void InputRouter::OnFocusIn(QObject* watched, QFocusEvent* event) {
    // Only a click is a person moving the focus; Qt's own moves (a window
    // activating, a widget hiding) are followed by the model's focus instead.
    if (event->reason() != Qt::MouseFocusReason || m_mirror.Applying() || IsInPopup(watched)) {
        return;
    }
    HWND target = m_mirror.WindowOf(watched);
    if (!target) {
        return;
    }
    HWND focus = ::GetFocus();
    if (focus == target || (focus && ::GetParent(focus) == target && IsClass(target, mfc::kComboBoxClass))) {
        return;
    }
    m_mirror.Deliver(target, [target] { return mfc::Focus(target); });
}

bool InputRouter::OnKeyPress(QObject* watched, QKeyEvent* event) {
    if (watched != QApplication::focusWidget() || IsInPopup(watched) || m_mirror.Applying()) {
        return false;
    }
    HWND target = m_mirror.WindowOf(watched);
    if (!target) {
        return false;
    }
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool control = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    const bool shift = (modifiers & Qt::ShiftModifier) || key == Qt::Key_Backtab;
    HWND focus = ::GetFocus();
    auto deliver = [&](std::function<mfc::InputResult()> action) {
        m_mirror.Deliver(focus ? focus : target, action);
        return true;
    };

    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        return deliver([shift, control] { return mfc::PressKey(VK_TAB, shift, control); });
    }
    if (control && (key == Qt::Key_PageDown || key == Qt::Key_PageUp)) {
        const bool back = key == Qt::Key_PageUp;
        return deliver([back] { return mfc::PressKey(VK_TAB, back, true); });
    }
    // The model's dialog manager decides: the default button, Cancel, or the
    // window that wants the key (an in-cell editor).
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (focus && IsClass(focus, mfc::kEditClass) && (StyleOf(focus) & ES_MULTILINE) &&
            (StyleOf(focus) & ES_WANTRETURN)) {
            return false;
        }
        return deliver([] { return mfc::PressKey(VK_RETURN); });
    }
    if (key == Qt::Key_Escape) {
        return deliver([] { return mfc::PressKey(VK_ESCAPE); });
    }
    // On a grid, F2 and a typed character start editing the focused cell.
    if (focus && IsClass(focus, mfc::kListViewClass) && !alt && !control) {
        if (key == Qt::Key_F2) {
            return deliver([focus] {
                ::SendMessage(focus, WM_KEYDOWN, VK_F2, 0);
                return mfc::InputResult::Ok();
            });
        }
        const QString text = event->text();
        if (!text.isEmpty() && text[0].isPrint()) {
            const char32_t typed = text.toUcs4().value(0);
            return deliver([focus, typed] {
                ::SendMessage(focus, WM_CHAR, static_cast<WPARAM>(typed), 0);
                return mfc::InputResult::Ok();
            });
        }
    }
    if (focus && IsClass(focus, mfc::kTabControlClass) && !alt && !control &&
        (key == Qt::Key_Left || key == Qt::Key_Right)) {
        const int step = key == Qt::Key_Left ? -1 : 1;
        return deliver([focus, step] { return StepTab(focus, step); });
    }
    // F4 and Alt+Down, the keys that open a drop-down list, are the model's in
    // an edit or on a button: a grid's browse cell opens its chooser with them.
    // A combo box's own edit part leaves them to Qt's list.
    const bool dropDownKey =
        !control && ((key == Qt::Key_F4 && !alt) || (key == Qt::Key_Down && alt && !shift));
    if (focus && dropDownKey && (IsClass(focus, mfc::kEditClass) || IsClass(focus, mfc::kButtonClass)) &&
        !IsClass(::GetParent(focus), mfc::kComboBoxClass)) {
        return deliver([alt] { return mfc::PressKey(alt ? VK_DOWN : VK_F4, false, false, alt); });
    }
    // The arrows move within a group of buttons; a radio button reached so is checked.
    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (focus && arrow && !alt && !control && IsClass(focus, mfc::kButtonClass)) {
        const bool back = key == Qt::Key_Left || key == Qt::Key_Up;
        return deliver([focus, back] { return StepInGroup(focus, back); });
    }
    const char32_t wanted = LetterOf(event);
    const bool letter = wanted != 0;
    // Alt+letter anywhere; a plain letter too where the focus takes no typing (a button).
    const bool onButton = focus && IsClass(focus, mfc::kButtonClass);
    if (letter && !control && (alt || onButton)) {
        HWND modal = mfc::ActiveModalWindow();
        if (!FindMnemonicTarget(modal, wanted)) {
            return alt;
        }
        return deliver([modal, wanted] { return PressMnemonic(modal, wanted); });
    }
    if (key == Qt::Key_F1 && !alt && !control) {
        HWND modal = mfc::ActiveModalWindow();
        HWND help = ::GetDlgItem(modal, IDHELP);
        if (help && mfc::WhyUnreachable(help).empty()) {
            return deliver([help] { return mfc::Click(help); });
        }
    }
    return false;
}

} // namespace tagprops::qt
