#include "host/ui/WaitWithMessageLoop.h"
#include "platform/mfc/MessageLoop.h"
#include "platform/mfc/Wnd.h"
#include "tests/support/WindowTestSupport.h"

#include <gtest/gtest.h>

namespace {

class WaitWithMessageLoopTest : public wndtest::ModelTest {};

// The message that ends the wait is posted, so it arrives only because the wait delivers messages.
TEST_F(WaitWithMessageLoopTest, DeliversPostedMessagesUntilSignalled) {
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, mfc::kStaticClass, "waiting", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0));
    static const char kDone[] = "done";
    ASSERT_TRUE(::PostMessage(window.GetSafeHwnd(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kDone)));
    EXPECT_EQ(WaitWithMessageLoop([&] { return mfc::WindowText(window.GetSafeHwnd()) == "done"; }),
              WaitResult::Signalled);
    window.DestroyWindow();
}

// A party that never answers ends the wait at its limit; messages posted meanwhile were still delivered.
TEST_F(WaitWithMessageLoopTest, ANeverSignalledWaitEndsAtItsLimitAndStaysResponsive) {
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, mfc::kStaticClass, "waiting", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0));
    static const char kSeen[] = "seen";
    bool posted = false;
    WaitResult result = WaitWithMessageLoop(
        [&] {
            if (!posted)
                posted = ::PostMessage(window.GetSafeHwnd(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kSeen));
            return false;
        },
        std::chrono::milliseconds(30));
    EXPECT_EQ(result, WaitResult::TimedOut);
    EXPECT_EQ(mfc::WindowText(window.GetSafeHwnd()), "seen");
    window.DestroyWindow();
}

} // namespace
