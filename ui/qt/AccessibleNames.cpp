#include "ui/qt/AccessibleNames.h"

#include "platform/mfc/Button.h"
#include "platform/mfc/Wnd.h"
#include "ui/qt/FontMapper.h"
#include "ui/qt/Mnemonics.h"
#include "ui/qt/WindowMirror.h"

#include <QLabel>
#include <QRect>
#include <algorithm>
#include <map>

namespace tagprops::qt {
namespace {

QRect RectOf(HWND h) {
    RECT r{};
    ::GetWindowRect(h, &r);
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

bool IsGroupBox(HWND h) {
    return mfc::WindowClassName(h) == mfc::kButtonClass &&
           mfc::IsGroupBoxStyle(static_cast<DWORD>(::GetWindowLong(h, GWL_STYLE)));
}

QString Spoken(HWND h) {
    return WithoutMnemonic(FromModel(mfc::WindowText(h)));
}

} // namespace

void NameControls(const WindowMirror& mirror, HWND container) {
    std::map<HWND, HWND> labels;
    for (const LabelledControl& pair : LabelledControls(container)) {
        labels[pair.control] = pair.label;
    }
    const std::vector<HWND> children = mfc::ChildWindows(container);
    HWND previousLabel = nullptr;
    for (HWND child : children) {
        QWidget* control = mirror.WidgetOf(child);
        const std::string cls = mfc::WindowClassName(child);
        if (cls == mfc::kStaticClass || IsGroupBox(child)) {
            previousLabel = nullptr;
            continue;
        }
        // A control with no label of its own right after a labelled one (the
        // unit list after a size) is its part and takes the same name.
        auto found = labels.find(child);
        HWND label = found != labels.end() ? found->second : previousLabel;
        previousLabel = label;
        // A button, check box or radio button says its own text.
        if (!control || !label || cls == mfc::kButtonClass) {
            continue;
        }
        const QString name = Spoken(label);
        if (control->accessibleName() != name) {
            control->setAccessibleName(name);
        }
        if (auto* widget = qobject_cast<QLabel*>(mirror.WidgetOf(label));
            widget && found != labels.end() && widget->buddy() != control) {
            widget->setBuddy(control);
        }
    }
    std::vector<HWND> groups;
    for (HWND child : children) {
        if (IsGroupBox(child)) {
            groups.push_back(child);
        }
    }
    for (HWND child : children) {
        QWidget* widget = mirror.WidgetOf(child);
        if (!widget || IsGroupBox(child) || mfc::WindowClassName(child) == mfc::kStaticClass) {
            continue;
        }
        // A combo box's rectangle holds its dropped list: its top row places it.
        const QRect rect = RectOf(child);
        const QRect top(rect.topLeft(), QSize(rect.width(), std::min(rect.height(), 8)));
        QString group;
        for (HWND box : groups) {
            if (RectOf(box).contains(top)) {
                group = Spoken(box);
            }
        }
        if (widget->accessibleDescription() != group) {
            widget->setAccessibleDescription(group);
        }
    }
}

} // namespace tagprops::qt
