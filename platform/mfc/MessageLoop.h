#pragma once
// The model's message queue and modal loops. SendMessage delivers at once;
// PostMessage queues. A modal loop delivers posted messages; when the queue is
// empty it is idle: it sends WM_KICKIDLE (wParam MSGF_DIALOGBOX) to the modal
// window once, then asks the display for the next input. End of input cancels
// the window (IDCANCEL, as Escape does). An exception that escapes a handler
// ends that user action only: the loop shows it in a message box and goes on.

#include "platform/mfc/Wnd.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace mfc {

// Runs until EndModalLoop(hWnd) or the window is destroyed; answers the result.
int RunModalLoop(HWND hWnd);
void EndModalLoop(HWND hWnd, int result);
bool IsInModalLoop(HWND hWnd);
// The windows with a running modal loop, outermost first.
std::vector<HWND> ModalWindows();
// The innermost modal window, or nullptr.
HWND ActiveModalWindow();

// Delivers queued messages until the queue is empty; answers how many.
int PumpPendingMessages();
std::size_t PendingMessageCount();
// Drops every queued message (tests start clean).
void DiscardPendingMessages();

// Runs one user action the way the loop does: an exception that escapes it is
// shown in a message box (owned by `owner`) and goes no further.
void RunGuarded(HWND owner, const std::function<void()>& action);

// The text the loop shows for an exception that escaped a handler.
std::string DescribeEscapedException(const std::exception& e);
std::string DescribeEscapedException(std::exception_ptr e);

} // namespace mfc
