#include "ui/qt/MirroredWindow.h"

#include "platform/mfc/Gdi.h"
#include "platform/mfc/Wnd.h"
#include "ui/qt/FontMapper.h"
#include "ui/qt/WindowMirror.h"

namespace tagprops::qt {

MirroredWindow::MirroredWindow(WindowMirror& mirror, HWND hWnd) : m_mirror(mirror), m_hWnd(hWnd) {}

MirroredWindow::~MirroredWindow() = default;

void MirroredWindow::SetWidget(QWidget* widget) {
    m_widget = widget;
}

bool MirroredWindow::IsTopLevel() const {
    return !(Style() & WS_CHILD);
}

DWORD MirroredWindow::Style() const {
    return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_STYLE));
}

QString MirroredWindow::Text() const {
    return FromModel(mfc::WindowText(m_hWnd));
}

QRect MirroredWindow::ModelRect() const {
    RECT r{};
    ::GetWindowRect(m_hWnd, &r);
    if (!IsTopLevel()) {
        if (CWnd* parent = CWnd::FromHandle(::GetParent(m_hWnd))) {
            parent->ScreenToClient(&r);
        }
    }
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void MirroredWindow::Deliver(const std::function<mfc::InputResult()>& action) {
    m_mirror.Deliver(m_hWnd, action);
}

bool MirroredWindow::Applying() const {
    return m_mirror.Applying();
}

void MirroredWindow::SyncAll() {
    WindowMirror::ApplyScope scope(m_mirror);
    SyncFont();
    SyncGeometry();
    SyncStyleDetails();
    SyncContent();
    SyncText();
    SyncSelection();
    SyncCheck();
    SyncVisibility();
}

void MirroredWindow::Sync(WindowChange what) {
    if (m_dead) {
        return;
    }
    WindowMirror::ApplyScope scope(m_mirror);
    switch (what) {
    case WindowChange::Text:
        SyncText();
        break;
    case WindowChange::Style:
        SyncStyleDetails();
        SyncVisibility();
        break;
    case WindowChange::Position:
        SyncGeometry();
        break;
    case WindowChange::Order:
        break;
    case WindowChange::Content:
        SyncContent();
        SyncSelection();
        break;
    case WindowChange::Selection:
        SyncSelection();
        break;
    case WindowChange::Check:
        SyncCheck();
        break;
    case WindowChange::Focus:
        SyncFocus();
        break;
    case WindowChange::Font:
        SyncFont();
        break;
    }
}

void MirroredWindow::SyncGeometry() {
    if (!m_widget) {
        return;
    }
    const QRect r = ModelRect();
    if (IsTopLevel()) {
        // A top-level window has no frame in the model: its rectangle is the client area.
        m_widget->setFixedSize(std::max(r.width(), 1), std::max(r.height(), 1));
        return;
    }
    MirroredWindow* parent = m_mirror.Find(::GetParent(m_hWnd));
    m_widget->setGeometry(parent ? parent->MapChildRect(r) : r);
}

void MirroredWindow::SyncVisibility() {
    if (!m_widget) {
        return;
    }
    const DWORD style = Style();
    if (IsTopLevel()) {
        // A disabled owner of a modal dialog is blocked by Qt's modality; it is
        // not greyed out, as Windows does not grey it either.
        if ((style & WS_VISIBLE) && !m_widget->isVisible()) {
            m_widget->show();
        } else if (!(style & WS_VISIBLE) && m_widget->isVisible()) {
            m_widget->hide();
        }
        return;
    }
    m_widget->setEnabled(!(style & WS_DISABLED));
    m_widget->setVisible((style & WS_VISIBLE) != 0);
}

void MirroredWindow::SyncFont() {
    if (!m_widget) {
        return;
    }
    if (CWnd* wnd = CWnd::FromHandle(m_hWnd)) {
        if (CFont* font = wnd->GetFont(); font && font->IsCreated()) {
            m_widget->setFont(m_mirror.Fonts().FontFor(font->Spec()));
        }
    }
}

void MirroredWindow::SyncFocus() {
    if (::GetFocus() != m_hWnd) {
        return;
    }
    QWidget* target = FocusWidget();
    if (!target || target->focusPolicy() == Qt::NoFocus || target->hasFocus()) {
        return;
    }
    WindowMirror::ApplyScope scope(m_mirror);
    // The model moves the focus as a dialog manager does, mostly for keys
    // (Tab, mnemonics, a control refusing its value): the style then draws the
    // focus frame on buttons, boxes and tab bars, which it leaves out after
    // focus changes it did not see come from the keyboard.
    target->window()->setAttribute(Qt::WA_KeyboardFocusChange, true);
    target->setFocus(Qt::OtherFocusReason);
}

} // namespace tagprops::qt
