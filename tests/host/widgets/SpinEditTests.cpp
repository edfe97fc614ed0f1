// The spin edit's steps: an edit whose step is not 1 (the JSP page directive's
// buffer, 8 kb a step, never below 0) moves by its step on the arrow keys and
// stays within its range.

#include "jsp/JSPBufferEdit.h"
#include "platform/mfc/Edit.h"
#include "platform/mfc/HeadlessDisplay.h"

#include <gtest/gtest.h>

namespace {

TEST(SpinEdit, ArrowKeysStepByTheStepSizeWithinTheRange) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "", WS_POPUP, RECT{0, 0, 200, 200}, nullptr, 0));
    CEdit plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 60, 20}, &parent, 100));
    CJSPBufferEdit edit;
    ASSERT_TRUE(edit.SubclassWindow(plain.Detach()));
    struct Case {
        const char* text;
        WPARAM key;
        const char* expected;
    };
    const Case cases[] = {
        {"8", VK_UP, "16"},  {"16", VK_DOWN, "8"}, {"8", VK_DOWN, "0"},
        {"0", VK_DOWN, "0"}, {"4", VK_DOWN, "0"},  {"", VK_UP, "16"},
    };
    for (const Case& c : cases) {
        edit.SetWindowText(c.text);
        edit.SendMessage(WM_KEYDOWN, c.key, 0);
        CString shown;
        edit.GetWindowText(shown);
        EXPECT_STREQ(shown, c.expected) << c.text;
    }
}

} // namespace
