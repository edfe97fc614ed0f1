/*
 * Connects the model's modal loops to Qt's event loop. Window notifications go to the
 * WindowMirror, which keeps the widgets; WaitForInput then runs Qt events, or queued steps, until
 * the mirror reports that input reached the model, the modal loop ends or input runs out. Message
 * boxes and choosers run inside RunDialog, which draws on the same queue of steps, and afterwards
 * GiveInputBack returns activation and focus to the dialog below. The first AddStep switches the
 * display to scripted running for the rest of its life.
 */
#include "ui/qt/QtDisplay.h"

#include "platform/mfc/MessageLoop.h"
#include "platform/mfc/Wnd.h"
#include "ui/qt/FontMapper.h"
#include "ui/qt/MirroredWindow.h"
#include "ui/qt/QtChoosers.h"
#include "ui/qt/QtMessageBox.h"
#include "ui/qt/WindowMirror.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace tagprops::qt {

QApplication& QtDisplay::EnsureApplication() {
    // An application that the host program already made is used as it stands; the name and quit
    // setting below apply only to one made here.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return *app;
    }
    // Qt keeps references to argc and argv for the application's lifetime.
    static int argc = 1;
    static char name[] = "tagprops";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own globals, made as widgets were used, go first at
    // exit, and destroying the application after them crashes.
    static QApplication* application = new QApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tagprops"));
    // Dialogs are hidden and shown again as modal loops come and go, so a moment without a visible
    // window must not end the application.
    QApplication::setQuitOnLastWindowClosed(false);
    return *application;
}

QtDisplay::QtDisplay(QtDisplayOptions options) : m_fonts(std::make_unique<FontMapper>()) {
    EnsureApplication();
    m_fonts->SetDialogFont(options.dialogFont);
    // The mirror is made with the font mapper, so the mapper must exist first and go last; the
    // destructor resets the mirror while the mapper is still alive.
    m_mirror = std::make_unique<WindowMirror>(*m_fonts);
    m_quitConnection =
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [this] { m_quitting = true; });
}

QtDisplay::~QtDisplay() {
    // The connection's context is the application, which can outlive the display. Left connected,
    // the lambda would write m_quitting into a destroyed object.
    QObject::disconnect(m_quitConnection);
    m_mirror.reset();
}

SIZE QtDisplay::MeasureText(std::string_view text, const mfc::FontSpec& font, UINT format, int wrapWidth) {
    return m_fonts->Measure(text, font, format, wrapWidth);
}

mfc::FontMetrics QtDisplay::GetFontMetrics(const mfc::FontSpec& font) {
    return m_fonts->MetricsFor(font);
}

int QtDisplay::GetSystemMetrics(int index) {
    QStyle* style = QApplication::style();
    const QScreen* screen = QApplication::primaryScreen();
    switch (index) {
    case SM_CXSCREEN:
        // The fixed 1024 by 768 stands in when Qt reports no primary screen.
        return screen ? screen->geometry().width() : 1024;
    case SM_CYSCREEN:
        return screen ? screen->geometry().height() : 768;
    case SM_CXVSCROLL: {
        // Dialogs size a drop-down list as its text plus this; a Qt combo box's
        // arrow, frame and margins take more than a scroll bar does.
        QStyleOptionComboBox option;
        option.editable = false;
        const QSize combo = style->sizeFromContents(
            QStyle::CT_ComboBox, &option, QSize(0, QFontMetrics(QApplication::font()).height()), nullptr);
        // The combo box is measured with zero-width contents, so its width is pure frame and
        // arrow. With a 16 pixel scroll bar and a 25 pixel frame the result is max(16, 27) = 27.
        return std::max(style->pixelMetric(QStyle::PM_ScrollBarExtent), combo.width() + 2);
    }
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
        return style->pixelMetric(QStyle::PM_ScrollBarExtent);
    case SM_CYCAPTION:
        return style->pixelMetric(QStyle::PM_TitleBarHeight);
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXEDGE:
    case SM_CYEDGE:
        // A style may report a frame width of 0; the edge is kept at 1 pixel or more.
        return std::max(1, style->pixelMetric(QStyle::PM_DefaultFrameWidth));
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXICON:
    case SM_CYICON:
        return style->pixelMetric(QStyle::PM_LargeIconSize);
    case SM_CXSMICON:
    case SM_CYSMICON:
        return style->pixelMetric(QStyle::PM_SmallIconSize);
    case SM_CYMENU:
        return QFontMetrics(QApplication::font()).height() + 6;
    default:
        return 0;
    }
}

void QtDisplay::AddStep(Step step) {
    m_scripted = true;
    m_steps.push_back(std::move(step));
}

void QtDisplay::Flush() {
    m_mirror->Flush();
}

QWidget* QtDisplay::WidgetOf(HWND hWnd) const {
    return m_mirror->WidgetOf(hWnd);
}

HWND QtDisplay::WindowOf(const QWidget* widget) const {
    return m_mirror->WindowOf(widget);
}

// Delivered means that the caller should look at the model again, not that a message is certain:
// it is also returned when the modal loop has already ended. EndOfInput means that nothing more
// will come.
mfc::InputWait QtDisplay::WaitForInput(HWND modalWindow) {
    m_mirror->Flush();
    // Drops what was marked as delivered before this wait, so that only new input ends it.
    m_mirror->TakeDelivered();
    while (true) {
        if (!mfc::IsInModalLoop(modalWindow)) {
            return mfc::InputWait::Delivered;
        }
        if (m_scripted) {
            // Pending events are handled before the next step is taken, so the effects of one step
            // reach the model first. The queue is tested after that, so input from the last step
            // still counts before the end is reported.
            QCoreApplication::processEvents();
            m_mirror->Flush();
            if (m_mirror->TakeDelivered()) {
                return mfc::InputWait::Delivered;
            }
            if (m_steps.empty()) {
                return mfc::InputWait::EndOfInput;
            }
            Step step = std::move(m_steps.front());
            // The step leaves the queue before it runs, because it may open a dialog whose own
            // loop takes the steps that follow.
            m_steps.pop_front();
            step();
            m_mirror->Flush();
            if (m_mirror->TakeDelivered()) {
                return mfc::InputWait::Delivered;
            }
            continue;
        }
        // Tested before the blocking call below, which could otherwise wait for events that no
        // longer come once the application is quitting.
        if (m_quitting) {
            return mfc::InputWait::EndOfInput;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        m_mirror->Flush();
        if (m_mirror->TakeDelivered()) {
            return mfc::InputWait::Delivered;
        }
    }
}

// Returns with the dialog hidden and its result set, as the choosers and the message box expect.
// When scripted, whenNoStepsLeft must settle the result itself, since the loop ends right after
// it.
void QtDisplay::RunDialog(QDialog& dialog, const std::function<void(QDialog&)>& whenNoStepsLeft) {
    m_mirror->Flush();
    if (!m_scripted) {
        dialog.exec();
        return;
    }
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    while (dialog.isVisible()) {
        QCoreApplication::processEvents();
        // The events just handled may have closed the dialog; without this second test a step
        // meant for the next window would be spent here.
        if (!dialog.isVisible()) {
            break;
        }
        if (m_steps.empty()) {
            whenNoStepsLeft(dialog);
            break;
        }
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        step();
    }
    dialog.hide();
}

// Tries the owner first, then the active modal window, and takes the top-level widget of the first
// that has one. With neither, the dialog gets no parent.
QWidget* QtDisplay::ParentFor(HWND owner) const {
    for (HWND h : {owner, mfc::ActiveModalWindow()}) {
        if (QWidget* widget = m_mirror->WidgetOf(h)) {
            return widget->window();
        }
    }
    return nullptr;
}

int QtDisplay::ShowMessageBox(const mfc::MessageBoxRequest& request) {
    const int answer = ShowQtMessageBox(request, ParentFor(request.owner), [this](QDialog& dialog) {
        // Without a step to answer it, a box takes its default button, as a scripted run does.
        RunDialog(dialog, [](QDialog& box) {
            // The cast holds because ShowQtMessageBox passes its own QMessageBox to the callback.
            // Clicking the button, rather than just closing the box, makes it the clicked button
            // that the answer is read from.
            auto& messageBox = static_cast<QMessageBox&>(box);
            if (QPushButton* button = messageBox.defaultButton()) {
                button->click();
            } else {
                box.reject();
            }
        });
    });
    GiveInputBack();
    return answer;
}

mfc::ChooserAnswer QtDisplay::Choose(const mfc::ChooserRequest& request) {
    mfc::ChooserAnswer answer = ChooseWithQt(request, ParentFor(request.owner), [this](QDialog& dialog) {
        RunDialog(dialog, [](QDialog& d) { d.reject(); });
    });
    GiveInputBack();
    return answer;
}

void QtDisplay::ShowHelp(HWND owner, const std::string& topic) {
    mfc::MessageBoxRequest request;
    request.owner = owner;
    request.caption = "Help";
    request.text = "No help is installed for this topic (" + topic + ").";
    request.style = MB_OK | MB_ICONINFORMATION;
    // Going through ShowMessageBox means that a scripted run spends steps on the help notice too,
    // or takes its default button.
    ShowMessageBox(request);
}

void QtDisplay::OnModalLoopStarted(HWND hWnd) {
    MirroredWindow* mirror = m_mirror->Ensure(hWnd);
    m_mirror->Flush();
    if (QWidget* widget = mirror ? mirror->Widget() : nullptr) {
        // The widget is shown only if the model's window has WS_VISIBLE, so a dialog that keeps
        // itself hidden stays hidden.
        if (!widget->isVisible() && (::GetWindowLong(hWnd, GWL_STYLE) & WS_VISIBLE)) {
            widget->show();
        }
        widget->activateWindow();
        mirror->SyncFocus();
        // The focused control is synced after its window has been activated, so that keyboard
        // input starts where the model's focus is.
        if (MirroredWindow* focus = m_mirror->Find(::GetFocus())) {
            focus->SyncFocus();
        }
    }
}

void QtDisplay::OnModalLoopEnded(HWND hWnd, int) {
    if (QWidget* widget = m_mirror->WidgetOf(hWnd)) {
        WindowMirror::ApplyScope scope(*m_mirror);
        widget->hide();
    }
    GiveInputBack();
}

void QtDisplay::GiveInputBack() {
    // The dialog a box or dialog was opened from takes the input again, with the
    // model's focus and, in an edit, the model's selection (a refused value is
    // selected, so that typing replaces it).
    QWidget* outer = m_mirror->WidgetOf(mfc::ActiveModalWindow());
    // With no modal window left, or none with a widget, there is nothing to hand the input to.
    if (!outer) {
        return;
    }
    outer->activateWindow();
    if (MirroredWindow* focus = m_mirror->Find(::GetFocus())) {
        focus->SyncFocus();
        // Comes after the focus, because taking focus can change the selection in a Qt edit.
        focus->Sync(WindowChange::Selection);
    }
}

void QtDisplay::OnWindowCreated(HWND hWnd) {
    m_mirror->OnCreated(hWnd);
}

void QtDisplay::OnWindowDestroyed(HWND hWnd) {
    m_mirror->OnDestroyed(hWnd);
}

void QtDisplay::OnWindowChanged(HWND hWnd, WindowChange what) {
    m_mirror->OnChanged(hWnd, what);
}

} // namespace tagprops::qt
