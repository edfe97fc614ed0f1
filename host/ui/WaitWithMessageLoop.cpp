/*
 * Tests the condition first, then the deadline, then delivers messages on the calling thread, and
 * repeats; a condition that already holds gives Signalled even with a limit of zero.
 */
#include "host/ui/WaitWithMessageLoop.h"

#include "platform/mfc/MessageLoop.h"

#include <thread>

WaitResult WaitWithMessageLoop(const std::function<bool()>& signalled, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!signalled()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return WaitResult::TimedOut;
        // An idle queue is checked again shortly rather than spun on.
        if (mfc::PumpPendingMessages() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return WaitResult::Signalled;
}
