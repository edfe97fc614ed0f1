#include "ui/qt/DialogMirror.h"

#include "platform/mfc/Wnd.h"
#include "ui/qt/WindowMirror.h"

#include <QCloseEvent>
#include <QDialog>
#include <QEvent>
#include <functional>

namespace tagprops::qt {
namespace {

// The window of a top-level dialog. Its keys are the model's (the input router
// turns Escape and Enter into the dialog manager's), so Qt's own dialog keys and
// closing are handed to the model instead.
class TopLevelDialog : public QDialog {
public:
    TopLevelDialog(QWidget* parent, std::function<void()> onClose, std::function<void()> onActivate)
        : QDialog(parent,
                  Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
          m_onClose(std::move(onClose)), m_onActivate(std::move(onActivate)) {
        setModal(true);
        setSizeGripEnabled(false);
    }

    void reject() override {}
    void accept() override {}

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        m_onClose();
    }
    bool event(QEvent* event) override {
        const bool handled = QDialog::event(event);
        if (event->type() == QEvent::WindowActivate) {
            m_onActivate();
        }
        return handled;
    }

private:
    std::function<void()> m_onClose;
    std::function<void()> m_onActivate;
};

} // namespace

DialogMirror::DialogMirror(WindowMirror& mirror, HWND hWnd, QWidget* parent) : MirroredWindow(mirror, hWnd) {
    if (!IsTopLevel()) {
        auto* area = new QWidget(parent);
        area->setFocusPolicy(Qt::NoFocus);
        SetWidget(area);
        return;
    }
    auto onClose = [this] {
        if (!AcceptsInput()) {
            return;
        }
        Deliver([this] {
            ::SendMessage(m_hWnd, WM_CLOSE, 0, 0);
            return mfc::InputResult::Ok();
        });
    };
    // Qt gives an activated window's focus to a widget of its choosing; the model's focus wins.
    auto onActivate = [this] {
        if (m_dead) {
            return;
        }
        if (MirroredWindow* focus = m_mirror.Find(::GetFocus())) {
            focus->SyncFocus();
        }
    };
    SetWidget(new TopLevelDialog(parent, onClose, onActivate));
}

void DialogMirror::SyncText() {
    if (IsTopLevel() && m_widget) {
        m_widget->setWindowTitle(Text());
    }
}

} // namespace tagprops::qt
