/*
 * Keeps a Qt-side mirror for the model's windows and turns the model's notifications into work on
 * widgets. Ensure builds a missing mirror, its parent or owner first, and Register files it and
 * gives it a first full sync; OnChanged passes later changes on. Stacking and naming are only
 * noted in m_restack and dead widgets are set aside, so that Flush can do both later, holding
 * deletion back while input is being delivered. Deliver runs a person's input on the model and
 * turns an escaping exception into a message box.
 */
#include "ui/qt/WindowMirror.h"

#include "platform/mfc/Dialog.h"
#include "platform/mfc/MessageLoop.h"
#include "platform/mfc/Wnd.h"
#include "ui/qt/AccessibleNames.h"
#include "ui/qt/ButtonMirror.h"
#include "ui/qt/ComboBoxMirror.h"
#include "ui/qt/DialogMirror.h"
#include "ui/qt/EditMirror.h"
#include "ui/qt/InputRouter.h"
#include "ui/qt/ListBoxMirror.h"
#include "ui/qt/ListViewMirror.h"
#include "ui/qt/MirroredWindow.h"
#include "ui/qt/StaticMirror.h"
#include "ui/qt/TabMirror.h"
#include "ui/qt/TreeViewMirror.h"

#include <QApplication>
#include <algorithm>
#include <optional>

namespace tagprops::qt {
namespace {

// A window of a class the display has no widget for: an empty, transparent area
// that still holds its children.
class GenericMirror : public MirroredWindow {
public:
    GenericMirror(WindowMirror& mirror, HWND hWnd, QWidget* parent) : MirroredWindow(mirror, hWnd) {
        auto* widget = new QWidget(parent);
        widget->setFocusPolicy(Qt::NoFocus);
        SetWidget(widget);
    }
};

bool IsClass(HWND hWnd, const char* name) {
    return mfc::WindowClassName(hWnd) == name;
}

} // namespace

WindowMirror::WindowMirror(FontMapper& fonts)
    : m_fonts(fonts), m_router(std::make_unique<InputRouter>(*this)) {
    // The filter sits on the application and so sees events before the widgets do. The
    // QApplication must exist before this object and outlive it, as the destructor takes the
    // filter off again.
    qApp->installEventFilter(m_router.get());
}

WindowMirror::~WindowMirror() {
    qApp->removeEventFilter(m_router.get());
    // Qt deletes child widgets with their parent, so the live windows are deleted only at top
    // level. One owned by another goes with its owner; its QPointer is then null and the delete
    // does nothing. The mirrors go last, since the widgets' handlers refer to them.
    std::vector<QPointer<QWidget>> widgets;
    for (auto& [hWnd, mirror] : m_windows) {
        mirror->MarkDead();
        if (mirror->Widget() && mirror->IsTopLevel()) {
            widgets.emplace_back(mirror->Widget());
        }
    }
    for (auto& widget : m_retiredWidgets) {
        widgets.push_back(widget);
    }
    for (auto& widget : widgets) {
        delete widget.data();
    }
    m_windows.clear();
    m_retired.clear();
}

MirroredWindow* WindowMirror::Find(HWND hWnd) const {
    auto it = m_windows.find(hWnd);
    return it == m_windows.end() ? nullptr : it->second.get();
}

QWidget* WindowMirror::WidgetOf(HWND hWnd) const {
    MirroredWindow* mirror = Find(hWnd);
    return mirror ? mirror->Widget() : nullptr;
}

// Starts at any object, such as the bar inside a tab control, and climbs to the nearest widget
// that is registered.
HWND WindowMirror::WindowOf(const QObject* object) const {
    for (const QObject* o = object; o; o = o->parent()) {
        if (auto it = m_widgets.find(o); it != m_widgets.end()) {
            return it.value();
        }
        // A window of Qt's own (a file dialog, a combo box's list) is no window of the model.
        if (o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow()) {
            return nullptr;
        }
    }
    return nullptr;
}

// Null means that the handle is no window, or that a child's parent could not be mirrored. The
// recursion runs upwards, so a new label in a new dialog has the dialog built and registered
// before the label.
MirroredWindow* WindowMirror::Ensure(HWND hWnd) {
    if (MirroredWindow* found = Find(hWnd)) {
        return found;
    }
    if (!::IsWindow(hWnd)) {
        return nullptr;
    }
    const bool child = (::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD) != 0;
    if (child) {
        HWND parent = ::GetParent(hWnd);
        MirroredWindow* parentMirror = Ensure(parent);
        if (!parentMirror) {
            return nullptr;
        }
        // A parent may supply the mirror itself, for a child that is part of its own widget;
        // otherwise a widget is built inside the parent's host.
        std::unique_ptr<MirroredWindow> mirror = parentMirror->MakeChildPart(hWnd);
        if (!mirror) {
            mirror = Build(hWnd, parentMirror->ChildHost(), parentMirror);
        }
        // OnChanged compares this parent with the model's to notice that a window has moved.
        mirror->SetBuiltParent(parent);
        MirroredWindow* raw = mirror.get();
        Register(std::move(mirror));
        // Qt puts a new child widget above its siblings, so the order must be set again. The set
        // holds a parent once, so thirty new children cost one restack.
        m_restack.insert(parent);
        return raw;
    }
    QWidget* ownerWidget = nullptr;
    // The owner's window becomes the Qt parent, which keeps an owned dialog above it. A window
    // named as its own owner would make the recursion endless.
    if (HWND owner = ::GetWindow(hWnd, GW_OWNER); owner && owner != hWnd) {
        if (MirroredWindow* ownerMirror = Ensure(owner); ownerMirror && ownerMirror->Widget()) {
            ownerWidget = ownerMirror->Widget()->window();
        }
    }
    std::unique_ptr<MirroredWindow> mirror = Build(hWnd, ownerWidget, nullptr);
    MirroredWindow* raw = mirror.get();
    Register(std::move(mirror));
    return raw;
}

std::unique_ptr<MirroredWindow> WindowMirror::Build(HWND hWnd, QWidget* parent,
                                                    MirroredWindow* parentMirror) {
    ApplyScope scope(*this);
    if (IsClass(hWnd, mfc::kDialogClass)) {
        return std::make_unique<DialogMirror>(*this, hWnd, parent);
    }
    if (IsClass(hWnd, mfc::kStaticClass)) {
        return std::make_unique<StaticMirror>(*this, hWnd, parent);
    }
    if (IsClass(hWnd, mfc::kButtonClass)) {
        return std::make_unique<ButtonMirror>(*this, hWnd, parent);
    }
    if (IsClass(hWnd, mfc::kEditClass)) {
        return std::make_unique<EditMirror>(*this, hWnd, parent);
    }
    if (IsClass(hWnd, mfc::kComboBoxClass)) {
        return std::make_unique<ComboBoxMirror>(*this, hWnd, parent);
    }
    if (IsClass(hWnd, mfc::kListBoxClass)) {
        return std::make_unique<ListBoxMirror>(*this, hWnd, parent);
    }
    if (IsClass(hWnd, mfc::kListViewClass)) {
        return std::make_unique<ListViewMirror>(*this, hWnd, parent);
    }
    if (IsClass(hWnd, mfc::kTabControlClass)) {
        return std::make_unique<TabMirror>(*this, hWnd, parent);
    }
    if (IsClass(hWnd, mfc::kTreeViewClass)) {
        return std::make_unique<TreeViewMirror>(*this, hWnd, parent);
    }
    // With this fallback Build never returns null, and Ensure uses the result without a check.
    return std::make_unique<GenericMirror>(*this, hWnd, parent);
}

// Both maps are filled before the first sync, so a lookup made during it finds this mirror and
// Ensure does not build a second one.
void WindowMirror::Register(std::unique_ptr<MirroredWindow> mirror) {
    MirroredWindow* raw = mirror.get();
    const HWND hWnd = raw->Handle();
    m_windows[hWnd] = std::move(mirror);
    if (QWidget* widget = raw->Widget()) {
        m_widgets.insert(widget, hWnd);
    }
    raw->SyncAll();
}

void WindowMirror::OnCreated(HWND hWnd) {
    Ensure(hWnd);
}

void WindowMirror::OnDestroyed(HWND hWnd) {
    Retire(hWnd);
}

void WindowMirror::Retire(HWND hWnd) {
    // The children go with their parent; the model tells about them later, when
    // they no longer have a widget to lose.
    for (HWND child : mfc::ChildWindows(hWnd)) {
        Retire(child);
    }
    auto it = m_windows.find(hWnd);
    if (it == m_windows.end()) {
        return;
    }
    // The mirror leaves the map first, so from here on Find no longer returns it, and a second
    // Retire for the same handle ends at the lookup above.
    std::unique_ptr<MirroredWindow> mirror = std::move(it->second);
    m_windows.erase(it);
    mirror->MarkDead();
    m_restack.erase(hWnd);
    if (QWidget* widget = mirror->Widget()) {
        m_widgets.remove(widget);
        ApplyScope scope(*this);
        widget->hide();
        // Only hidden and set aside: the model may be destroying this window in answer to an event
        // its widget is still handling.
        m_retiredWidgets.emplace_back(widget);
    }
    m_retired.push_back(std::move(mirror));
}

void WindowMirror::OnChanged(HWND hWnd, WindowChange what) {
    MirroredWindow* mirror = Ensure(hWnd);
    if (!mirror) {
        return;
    }
    if (what == WindowChange::Order) {
        // For a window that is not a child GetParent can answer the owner, so a top-level window
        // counts as having no parent.
        HWND parent = mirror->IsTopLevel() ? nullptr : ::GetParent(hWnd);
        if (parent != mirror->BuiltParent()) {
            // Moved to another parent: its widget is built again under the new one.
            Retire(hWnd);
            Ensure(hWnd);
            for (HWND child : mfc::ChildWindows(hWnd)) {
                Ensure(child);
            }
            return;
        }
        if (parent) {
            m_restack.insert(parent);
        }
        return;
    }
    // A label's text names the control after it; a group's title its members.
    if (what == WindowChange::Text && !mirror->IsTopLevel() &&
        (IsClass(hWnd, mfc::kStaticClass) || IsClass(hWnd, mfc::kButtonClass))) {
        // Names are given at the end of a restack, so the parent is noted although the order has
        // not changed. The new text itself is still synced below.
        m_restack.insert(::GetParent(hWnd));
    }
    mirror->Sync(what);
}

// An action may run a modal dialog in which more input is delivered, so calls nest: the depth is
// counted, and the outer target is put back instead of cleared.
void WindowMirror::Deliver(HWND target, const std::function<mfc::InputResult()>& action) {
    m_delivered = true;
    ++m_inputDepth;
    HWND previous = m_inputTarget;
    m_inputTarget = target;
    std::optional<std::string> failure;
    try {
        mfc::InputResult result = action();
        // A false result is answered with a beep; it is no error and shows no box.
        if (!result) {
            QApplication::beep();
        }
    } catch (const std::exception& e) {
        failure = mfc::DescribeEscapedException(e);
    } catch (...) {
        failure = mfc::DescribeEscapedException(std::current_exception());
    }
    m_inputTarget = previous;
    --m_inputDepth;
    // The box waits until depth and target are restored, so that the person's answer to it is not
    // counted as part of the failed input.
    if (failure) {
        mfc::MessageBoxRequest request;
        request.owner = mfc::ActiveModalWindow();
        request.text = *failure;
        request.caption = mfc::MessageBoxCaption(request.owner);
        request.style = MB_OK | MB_ICONEXCLAMATION;
        mfc::GetDisplay().ShowMessageBox(request);
    }
    // Looked up again by handle, because the action may have destroyed the window or had its
    // mirror rebuilt.
    if (MirroredWindow* mirror = Find(target)) {
        mirror->AfterInput();
    }
}

bool WindowMirror::TakeDelivered() {
    // Reading clears the flag, so several deliveries since the last call are reported once.
    return std::exchange(m_delivered, false);
}

void WindowMirror::Flush() {
    std::set<HWND> parents;
    // The loop works on its own copy; a parent noted while it runs is kept for the next Flush.
    parents.swap(m_restack);
    for (HWND parent : parents) {
        Restack(parent);
    }
    // At a greater depth an action is still running, and the widget that started it, such as the
    // button that closed its dialog, may be among the retired ones.
    if (m_inputDepth == 0) {
        DeleteRetired();
    }
}

void WindowMirror::Restack(HWND parent) {
    std::vector<HWND> children = mfc::ChildWindows(parent);
    // The model's first child is on top: raising from the last one leaves it there.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (QWidget* widget = WidgetOf(*it)) {
            widget->raise();
        }
    }
    // Frames such as tab panes and group boxes are drawn behind the controls they hold.
    for (HWND child : children) {
        // This has to follow the raising, which would lift the frames again. Going forwards puts
        // the model's last frame lowest, so frames keep their order among themselves.
        if (MirroredWindow* mirror = Find(child); mirror && mirror->IsBackdrop() && mirror->Widget()) {
            mirror->Widget()->lower();
        }
    }
    NameControls(*this, parent);
}

void WindowMirror::DeleteRetired() {
    std::vector<QPointer<QWidget>> widgets;
    // The list is emptied before anything is deleted, so a widget retired meanwhile goes into a
    // fresh one. A widget already deleted with its parent is null here, and the mirrors outlive
    // their widgets.
    widgets.swap(m_retiredWidgets);
    for (auto& widget : widgets) {
        delete widget.data();
    }
    m_retired.clear();
}

} // namespace tagprops::qt
