#pragma once
// The keys and focus changes of a person as the dialog manager sees them: an
// application-wide event filter that hands Tab and Shift+Tab (the model's tab
// order), Ctrl+Tab (the sheet's tabs), Enter (the default button, or an in-cell
// editor), Escape (Cancel), Alt+mnemonic, the arrows of a tab control and F4
// and Alt+Down in an edit (a grid's browse cell) to the model instead of Qt,
// and tells the model when a click moved the focus.

#include <QObject>

class QFocusEvent;
class QKeyEvent;

namespace tagprops::qt {

class WindowMirror;

class InputRouter : public QObject {
public:
    explicit InputRouter(WindowMirror& mirror) : m_mirror(mirror) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnKeyPress(QObject* watched, QKeyEvent* event);
    void OnFocusIn(QObject* watched, QFocusEvent* event);

    WindowMirror& m_mirror;
};

} // namespace tagprops::qt
