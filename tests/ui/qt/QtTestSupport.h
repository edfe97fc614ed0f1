#pragma once
// Helpers of the Qt display's tests: an offscreen QApplication, the window of
// the open dialog by label, and synthetic clicks and typing on its widget.

#include "platform/mfc/HeadlessDisplay.h"
#include "platform/mfc/MessageLoop.h"
#include "ui/qt/QtDisplay.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace qttest {

// Tests draw offscreen whatever desktop they run on.
inline QApplication& OffscreenApplication() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return tagprops::qt::QtDisplay::EnsureApplication();
}

// The control of the innermost modal window as a script names it.
inline HWND Control(mfc::ControlRef ref) {
    std::string reason;
    mfc::HeadlessDisplay resolver;
    HWND h = resolver.ResolveControl(ref, reason);
    EXPECT_NE(h, nullptr) << reason;
    return h;
}
// A sheet button: OK, Cancel, Apply or Help.
inline HWND Button(mfc::ControlRef::Kind kind) {
    mfc::ControlRef ref;
    ref.kind = kind;
    return Control(ref);
}
inline HWND Labelled(const char* label) {
    return Control(mfc::ControlRef::ByLabel(label));
}

inline QWidget* WidgetOf(const tagprops::qt::QtDisplay& display, HWND h) {
    QWidget* widget = display.WidgetOf(h);
    EXPECT_NE(widget, nullptr) << "no widget for window " << mfc::WindowText(h);
    return widget;
}

// A person's click in the middle of a widget.
inline void ClickOn(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Clicks into a line edit, selects what it holds and types over it, key by key.
inline void TypeInto(QWidget* widget, const QString& text) {
    ASSERT_NE(widget, nullptr);
    QWidget* target = widget;
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit()) {
        target = combo->lineEdit();
    }
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Delete);
    QTest::keyClicks(target, text);
}

// Picks an item of a combo box as a person does: a click opens its list, the
// arrow keys go to the item and Enter picks it and closes the list.
inline void PickItem(QWidget* widget, const QString& text) {
    auto* combo = qobject_cast<QComboBox*>(widget);
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << "no item " << text.toStdString();
    QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, combo->rect().center());
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(view->isVisible()) << "the list did not open";
    QTest::keyClick(view, Qt::Key_Home);
    for (int i = 0; i < index; ++i) {
        QTest::keyClick(view, Qt::Key_Down);
    }
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_FALSE(view->isVisible()) << "the list stayed open";
}

// The message box that is open, for a step that answers it.
inline QMessageBox* OpenMessageBox() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

} // namespace qttest
