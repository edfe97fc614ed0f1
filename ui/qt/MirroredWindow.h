#pragma once
// One window of the model as the Qt display shows it: the widget that stands
// for it, kept in step with the window's state, and the way a person's input on
// that widget reaches the model. Each window class has a subclass; the base
// mirrors what every window has (rectangle, visibility, enabled state, font,
// focus).

#include "platform/mfc/Display.h"
#include "platform/mfc/UserInput.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

namespace tagprops::qt {

class WindowMirror;

class MirroredWindow {
public:
    MirroredWindow(WindowMirror& mirror, HWND hWnd);
    virtual ~MirroredWindow();
    MirroredWindow(const MirroredWindow&) = delete;
    MirroredWindow& operator=(const MirroredWindow&) = delete;

    HWND Handle() const { return m_hWnd; }
    // The widget shown for the window; null for a part drawn by its parent's widget.
    QWidget* Widget() const { return m_widget; }
    // The widget that takes Qt's focus when the window has the model's focus.
    virtual QWidget* FocusWidget() const { return m_widget; }
    // Where the widgets of child windows go, and how a child's rectangle (in
    // this window's client coordinates) maps onto that widget.
    virtual QWidget* ChildHost() const { return m_widget; }
    virtual QRect MapChildRect(const QRect& modelRect) const { return modelRect; }
    // A mirror for a child window that this widget draws itself (a combo box's
    // edit part); null when the child gets a widget of its own.
    virtual std::unique_ptr<MirroredWindow> MakeChildPart(HWND child) { return nullptr; }
    // Frames drawn behind their siblings (tab panes, group boxes).
    virtual bool IsBackdrop() const { return false; }
    bool IsTopLevel() const;
    // The parent the widget was built under; a window moved to another parent is rebuilt.
    HWND BuiltParent() const { return m_builtParent; }
    void SetBuiltParent(HWND parent) { m_builtParent = parent; }

    // Reads every state of the window.
    void SyncAll();
    // Reads the state that changed.
    void Sync(WindowChange what);
    // Puts the model's focus into Qt's focus when this window has it.
    void SyncFocus();
    // After a person's input on this window: the widget shows what the model made of it.
    virtual void AfterInput() { SyncAll(); }

    // The window is gone from the model: input on its widget is ignored.
    void MarkDead() { m_dead = true; }
    bool IsDead() const { return m_dead; }

protected:
    virtual void SyncText() {}
    virtual void SyncContent() {}
    virtual void SyncSelection() {}
    virtual void SyncCheck() {}
    // Style bits beyond visibility and enabled state (read-only, alignment...).
    virtual void SyncStyleDetails() {}
    virtual void SyncGeometry();
    virtual void SyncVisibility();
    void SyncFont();

    void SetWidget(QWidget* widget);
    DWORD Style() const;
    QString Text() const;
    // The model rectangle in the parent's client coordinates.
    QRect ModelRect() const;
    // Runs a person's action on the model (see WindowMirror::Deliver).
    void Deliver(const std::function<mfc::InputResult()>& action);
    // True while the display writes the model's state into the widgets: the
    // widgets' signals then are not a person's input.
    bool Applying() const;
    // True when a Qt signal should become the model's input.
    bool AcceptsInput() const { return !m_dead && !Applying(); }

    WindowMirror& m_mirror;
    HWND m_hWnd;
    HWND m_builtParent = nullptr;
    QPointer<QWidget> m_widget;
    bool m_dead = false;
};

} // namespace tagprops::qt
