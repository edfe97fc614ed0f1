/*
 * Lets a test describe a dialog in a few calls, watch what its controls send and check that no
 * window outlives the test. The control helpers all go through Item, and Template gathers their
 * results, whose order becomes the dialog's tab order. A RecordingDialog notes a control's
 * notification before passing it on, and Take hands over what has gathered since the last call.
 * ModelTest brackets a test with a count of the live windows.
 */
#pragma once
// Helpers for the window model's tests: dialog templates built in code, a
// window that records the notifications it receives, and a clean model.

#include "platform/mfc/DataExchange.h"
#include "platform/mfc/Dialog.h"
#include "platform/mfc/Display.h"
#include "platform/mfc/HeadlessDisplay.h"
#include "platform/mfc/MessageLoop.h"
#include "platform/mfc/ResourceModule.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wndtest {

// The child and visible bits are added to whatever style holds, so a control hidden from the start
// cannot be asked for here.
inline mfc::DialogItemTemplate Item(int id, const char* cls, const char* text, DWORD style, int x, int y,
                                    int cx, int cy) {
    mfc::DialogItemTemplate item;
    item.id = id;
    item.windowClass = cls;
    item.text = text;
    item.style = WS_CHILD | WS_VISIBLE | style;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    return item;
}

// Labels share IDC_STATIC, so an id does not tell them apart. A label's mnemonic moves the focus
// to the next tab stop, so it belongs just before its control.
inline mfc::DialogItemTemplate Label(const char* text, int y) {
    return Item(IDC_STATIC, "STATIC", text, SS_LEFT, 7, y, 60, 8);
}
inline mfc::DialogItemTemplate Edit(int id, int y, DWORD extra = 0) {
    return Item(id, "EDIT", "", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | extra, 70, y, 100, 12);
}
// kind has no default and must carry the CBS_ type. For the drop-down types the height of 60
// includes the opened list.
inline mfc::DialogItemTemplate Combo(int id, int y, DWORD kind, DWORD extra = 0) {
    return Item(id, "COMBOBOX", "", WS_TABSTOP | WS_VSCROLL | kind | extra, 70, y, 100, 60);
}
inline mfc::DialogItemTemplate Check(int id, const char* text, int y, DWORD kind = BS_AUTOCHECKBOX) {
    return Item(id, "BUTTON", text, WS_TABSTOP | kind, 7, y, 100, 10);
}
// A radio group runs from one WS_GROUP control to the next, so pass first as true for just one
// button of a group. The other helpers add no WS_GROUP, so controls after the buttons stay in that
// group unless given it.
inline mfc::DialogItemTemplate Radio(int id, const char* text, int y, bool first) {
    return Item(id, "BUTTON", text, BS_AUTORADIOBUTTON | (first ? WS_GROUP | WS_TABSTOP : 0), 7, y, 100, 10);
}
inline mfc::DialogItemTemplate Button(int id, const char* text, int x, int y, DWORD kind = BS_PUSHBUTTON) {
    return Item(id, "BUTTON", text, WS_TABSTOP | kind, x, y, 50, 14);
}

inline mfc::DialogTemplate Template(std::vector<mfc::DialogItemTemplate> items, int cx = 200, int cy = 120,
                                    const char* caption = "Test", int id = 100) {
    mfc::DialogTemplate t;
    t.id = id;
    t.caption = caption;
    t.fontFace = "MS Sans Serif";
    t.fontPointSize = 8;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    t.cx = cx;
    t.cy = cy;
    t.items = std::move(items);
    return t;
}

// Records the WM_COMMAND and WM_NOTIFY notifications a dialog receives, as
// "id:code" strings, for checking what a user's input sent.
class RecordingDialog : public CDialog {
public:
    using CDialog::CDialog;
    std::vector<std::string> notifications;
    std::vector<std::string> Take() { return std::exchange(notifications, {}); }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // A control's notification carries its window in lParam; menu and accelerator commands
        // have zero there and are not recorded. Recording comes before the base call, so
        // notifications raised while handling this one follow it in the list.
        if (lParam) {
            notifications.push_back(std::to_string(LOWORD(wParam)) + ":" + CodeName(HIWORD(wParam)));
        }
        return CDialog::OnCommand(wParam, lParam);
    }

    // Goes by the number alone; a code without a case here is written in decimal.
    static std::string CodeName(UINT code) {
        switch (code) {
        case EN_CHANGE:
            return "EN_CHANGE";
        case EN_UPDATE:
            return "EN_UPDATE";
        case EN_SETFOCUS:
            return "EN_SETFOCUS";
        case EN_KILLFOCUS:
            return "EN_KILLFOCUS";
        case CBN_SELCHANGE:
            return "CBN_SELCHANGE";
        case CBN_EDITCHANGE:
            return "CBN_EDITCHANGE";
        case CBN_EDITUPDATE:
            return "CBN_EDITUPDATE";
        case CBN_SETFOCUS:
            return "CBN_SETFOCUS";
        case CBN_KILLFOCUS:
            return "CBN_KILLFOCUS";
        case CBN_DROPDOWN:
            return "CBN_DROPDOWN";
        case CBN_CLOSEUP:
            return "CBN_CLOSEUP";
        case CBN_SELENDOK:
            return "CBN_SELENDOK";
        case CBN_SELENDCANCEL:
            return "CBN_SELENDCANCEL";
        case BN_CLICKED:
            return "BN_CLICKED";
        default:
            return std::to_string(code);
        }
    }
};

// A control without a C++ object of its own, as a dialog template makes them.
inline HWND CreateChild(const char* cls, const char* text, DWORD style, HWND parent, int id,
                        RECT rect = RECT{0, 0, 10, 10}) {
    CWnd creator;
    if (!creator.CreateEx(0, cls, text, style | WS_CHILD, rect, CWnd::FromHandle(parent),
                          static_cast<UINT>(id))) {
        return nullptr;
    }
    // Without Detach, the destructor of creator would destroy the window. Once detached, it lives
    // until its parent is destroyed or the caller destroys it.
    return creator.Detach();
}

// Every test starts and ends with an empty model and the default display.
class ModelTest : public ::testing::Test {
protected:
    // A derived fixture with its own SetUp or TearDown must call these too, or the leak check has
    // no valid starting count.
    void SetUp() override {
        mfc::DiscardPendingMessages();
        m_windowsBefore = mfc::LiveWindowCount();
    }
    void TearDown() override {
        mfc::DiscardPendingMessages();
        // Compares with the count at the start, not with zero. Locals of the test body are gone by
        // now, but members of a fixture are not, so their windows must be destroyed earlier.
        EXPECT_EQ(mfc::LiveWindowCount(), m_windowsBefore) << "windows leaked";
    }
    std::size_t m_windowsBefore = 0;
};

} // namespace wndtest
