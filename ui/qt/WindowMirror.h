#pragma once
// The widgets of the window model: one MirroredWindow per live window, built
// when the model creates the window, told about each change, and retired when
// the window is destroyed. Widgets that die while one of their own signals may
// still be on the stack are hidden at once and deleted when the person's action
// that killed them has finished.

#include "platform/mfc/Display.h"
#include "platform/mfc/UserInput.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace tagprops::qt {

class FontMapper;
class InputRouter;
class MirroredWindow;

class WindowMirror {
public:
    explicit WindowMirror(FontMapper& fonts);
    ~WindowMirror();
    WindowMirror(const WindowMirror&) = delete;
    WindowMirror& operator=(const WindowMirror&) = delete;

    // The model's notifications.
    void OnCreated(HWND hWnd);
    void OnDestroyed(HWND hWnd);
    void OnChanged(HWND hWnd, WindowChange what);

    // The mirror of a window, built (with its ancestors) when the window was
    // created before the display was there; null for a stale handle.
    MirroredWindow* Ensure(HWND hWnd);
    MirroredWindow* Find(HWND hWnd) const;
    QWidget* WidgetOf(HWND hWnd) const;
    // The window a widget (or one of its inner widgets) stands for.
    HWND WindowOf(const QObject* object) const;

    // Runs a person's action on the model: an exception that escapes it is shown
    // in a message box, as the modal loop shows it, and never reaches Qt.
    void Deliver(HWND target, const std::function<mfc::InputResult()>& action);
    // Whether input reached the model since the last call.
    bool TakeDelivered();
    bool Applying() const { return m_applying > 0; }
    // The window whose widget the person is changing right now (its widget is
    // not overwritten mid-edit), or null.
    HWND InputTarget() const { return m_inputTarget; }

    // Orders sibling widgets as the model orders its windows and deletes retired
    // widgets; run before Qt paints.
    void Flush();

    FontMapper& Fonts() { return m_fonts; }

    // Scope in which the widgets are written from the model.
    class ApplyScope {
    public:
        explicit ApplyScope(WindowMirror& mirror) : m_mirror(mirror) { ++m_mirror.m_applying; }
        ~ApplyScope() { --m_mirror.m_applying; }
        ApplyScope(const ApplyScope&) = delete;
        ApplyScope& operator=(const ApplyScope&) = delete;

    private:
        WindowMirror& m_mirror;
    };

private:
    std::unique_ptr<MirroredWindow> Build(HWND hWnd, QWidget* parent, MirroredWindow* parentMirror);
    void Register(std::unique_ptr<MirroredWindow> mirror);
    void Retire(HWND hWnd);
    void Restack(HWND parent);
    void DeleteRetired();

    FontMapper& m_fonts;
    std::unique_ptr<InputRouter> m_router;
    std::unordered_map<HWND, std::unique_ptr<MirroredWindow>> m_windows;
    QHash<const QObject*, HWND> m_widgets;
    std::vector<std::unique_ptr<MirroredWindow>> m_retired;
    std::vector<QPointer<QWidget>> m_retiredWidgets;
    std::set<HWND> m_restack;
    int m_applying = 0;
    int m_inputDepth = 0;
    HWND m_inputTarget = nullptr;
    bool m_delivered = false;
};

} // namespace tagprops::qt
