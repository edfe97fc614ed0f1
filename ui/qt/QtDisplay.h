#pragma once
// The Qt Widgets display: shows the window model to a person and turns their
// input into the model's messages. Each window of the model has a widget at its
// rectangle (laid out in dialog units of the font's real metrics); text is
// measured and system metrics are read with Qt; message boxes and choosers are
// Qt dialogs. While a modal loop waits for input, Qt's events are processed.
//
// For tests, screenshots and benchmarks the display can run a list of steps
// instead of waiting for a person: each wait runs the next step (which sends
// synthetic Qt input to the widgets), and no steps left is the end of input.

#include "platform/mfc/Display.h"

#include <QFont>
#include <QObject>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QApplication;
class QDialog;
class QWidget;

namespace tagprops::qt {

class FontMapper;
class WindowMirror;

struct QtDisplayOptions {
    // The font that dialog faces map to; by default the desktop's.
    std::optional<QFont> dialogFont;
};

class QtDisplay : public mfc::Display {
public:
    // Needs a QApplication (see EnsureApplication).
    explicit QtDisplay(QtDisplayOptions options = {});
    ~QtDisplay() override;

    // The process's QApplication, created on first use (with the platform Qt
    // picks: QT_QPA_PLATFORM, else the desktop's).
    static QApplication& EnsureApplication();

    // ---- mfc::Display -------------------------------------------------------------
    SIZE MeasureText(std::string_view text, const mfc::FontSpec& font, UINT format, int wrapWidth) override;
    mfc::FontMetrics GetFontMetrics(const mfc::FontSpec& font) override;
    int GetSystemMetrics(int index) override;
    mfc::InputWait WaitForInput(HWND modalWindow) override;
    int ShowMessageBox(const mfc::MessageBoxRequest& request) override;
    mfc::ChooserAnswer Choose(const mfc::ChooserRequest& request) override;
    void ShowHelp(HWND owner, const std::string& topic) override;
    void OnModalLoopStarted(HWND hWnd) override;
    void OnModalLoopEnded(HWND hWnd, int result) override;
    void OnWindowCreated(HWND hWnd) override;
    void OnWindowDestroyed(HWND hWnd) override;
    void OnWindowChanged(HWND hWnd, WindowChange what) override;

    // ---- Steps instead of a person ------------------------------------------------
    using Step = std::function<void()>;
    // From the first step on, waits run steps; with none left input ends (the
    // modal loop cancels, a message box takes its default button, a chooser cancels).
    void AddStep(Step step);
    bool IsScripted() const { return m_scripted; }
    std::size_t RemainingSteps() const { return m_steps.size(); }

    // The widget of a window of the model, and the window of a widget.
    QWidget* WidgetOf(HWND hWnd) const;
    HWND WindowOf(const QWidget* widget) const;
    // Brings every widget up to date (stacking, retired widgets) before a grab.
    void Flush();

private:
    // Runs a Qt dialog modally: exec() for a person, the next steps when scripted.
    void RunDialog(QDialog& dialog, const std::function<void(QDialog&)>& whenNoStepsLeft);
    QWidget* ParentFor(HWND owner) const;
    void GiveInputBack();

    std::unique_ptr<FontMapper> m_fonts;
    std::unique_ptr<WindowMirror> m_mirror;
    std::deque<Step> m_steps;
    bool m_scripted = false;
    bool m_quitting = false;
    QMetaObject::Connection m_quitConnection;
};

} // namespace tagprops::qt
