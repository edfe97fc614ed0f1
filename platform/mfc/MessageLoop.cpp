/*
 * Keeps a queue of posted messages and a list of running modal loops, and drives dialogs from
 * both. PostMessage appends to the queue; RunModalLoop takes messages from its front, sends them
 * through Dispatch, and asks the display for input once nothing is left. Loops nest on the call
 * stack, so an inner one must return before the outer goes on. EndModalLoop merely marks a frame,
 * and the loop that owns it notices at its next turn. The shared state has no lock: calls are
 * expected on one thread.
 */
#include "platform/mfc/MessageLoop.h"

#include "platform/mfc/Dialog.h"
#include "platform/mfc/Display.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/WndTable.h"

#include <algorithm>
#include <deque>

namespace mfc {
namespace {

struct ModalFrame {
    HWND hWnd;
    bool ended = false;
    // Stays -1 when the window is destroyed before EndModalLoop sets a result.
    int result = -1;
};

std::vector<ModalFrame*>& Frames() {
    static std::vector<ModalFrame*> frames;
    return frames;
}

std::deque<MSG>& Queue() {
    static std::deque<MSG> queue;
    return queue;
}

ModalFrame* FindFrame(HWND hWnd) {
    auto& frames = Frames();
    // Searched from the back, so if one window has two frames the innermost loop is found.
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
        if ((*it)->hWnd == hWnd) {
            return *it;
        }
    }
    return nullptr;
}

void Dispatch(const MSG& m) {
    if (!::IsWindow(m.hwnd)) {
        return; // the window went away while its message waited
    }
    MSG copy = m;
    if (CWnd* wnd = CWnd::FromHandlePermanent(m.hwnd); wnd && wnd->PreTranslateMessage(&copy)) {
        return;
    }
    ::SendMessage(copy.hwnd, copy.message, copy.wParam, copy.lParam);
}

// Runs one user action; an exception that escapes it is shown and swallowed,
// so that it ends this action only.
template <class F> void Guarded(HWND owner, F&& f) {
    std::string text;
    try {
        f();
        return;
    } catch (const std::exception& e) {
        text = DescribeEscapedException(e);
    } catch (...) {
        text = DescribeEscapedException(std::current_exception());
    }
    MessageBoxRequest request;
    // Checked here because the action may have destroyed its own window; the box then has no
    // owner.
    request.owner = ::IsWindow(owner) ? owner : nullptr;
    request.text = text;
    request.caption = MessageBoxCaption(request.owner);
    request.style = MB_OK | MB_ICONEXCLAMATION;
    GetDisplay().ShowMessageBox(request);
}

} // namespace

void RunGuarded(HWND owner, const std::function<void()>& action) {
    Guarded(owner, action);
}

int RunModalLoop(HWND hWnd) {
    if (!::IsWindow(hWnd)) {
        return -1;
    }
    ModalFrame frame{hWnd};
    Frames().push_back(&frame);
    struct Pop {
        ModalFrame* frame;
        // The list points into this function's stack, so the frame has to leave it on every way
        // out, an exception included.
        ~Pop() { std::erase(Frames(), frame); }
    } pop{&frame};
    GetDisplay().OnModalLoopStarted(hWnd);

    LPARAM idleCount = 0;
    bool idleSent = false;
    bool cancelled = false;
    while (!frame.ended && ::IsWindow(hWnd)) {
        if (!Queue().empty()) {
            // Copied and removed before dispatch: a handler may run a nested loop or pump the
            // queue and must not meet this message again.
            MSG m = Queue().front();
            Queue().pop_front();
            idleSent = false;
            Guarded(hWnd, [&] { Dispatch(m); });
            continue;
        }
        if (!idleSent) {
            // The queue is empty: the modal window gets its idle time once per pause.
            idleSent = true;
            Guarded(hWnd, [&] { ::SendMessage(hWnd, WM_KICKIDLE, MSGF_DIALOGBOX, idleCount++); });
            continue;
        }
        // Delivered is the starting value, so a wait that throws counts as input and the loop
        // carries on after the message box.
        InputWait wait = InputWait::Delivered;
        Guarded(hWnd, [&] { wait = GetDisplay().WaitForInput(hWnd); });
        idleSent = false;
        if (wait == InputWait::Delivered) {
            continue;
        }
        if (cancelled) {
            // The window ignored Cancel at the end of input: close it anyway.
            frame.ended = true;
            frame.result = IDCANCEL;
            break;
        }
        // Stays set for the rest of this loop: the first end of input sends Cancel, a second one
        // forces IDCANCEL.
        cancelled = true;
        Guarded(hWnd, [&] { ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); });
    }
    GetDisplay().OnModalLoopEnded(hWnd, frame.result);
    return frame.result;
}

void EndModalLoop(HWND hWnd, int result) {
    // The first result wins; ending the same loop twice doesn't replace it.
    if (ModalFrame* frame = FindFrame(hWnd); frame && !frame->ended) {
        frame->ended = true;
        frame->result = result;
    }
}

bool IsInModalLoop(HWND hWnd) {
    ModalFrame* frame = FindFrame(hWnd);
    return frame && !frame->ended;
}

std::vector<HWND> ModalWindows() {
    std::vector<HWND> result;
    for (ModalFrame* f : Frames()) {
        if (!f->ended && ::IsWindow(f->hWnd)) {
            result.push_back(f->hWnd);
        }
    }
    return result;
}

HWND ActiveModalWindow() {
    auto windows = ModalWindows();
    return windows.empty() ? nullptr : windows.back();
}

int PumpPendingMessages() {
    int count = 0;
    while (!Queue().empty()) {
        MSG m = Queue().front();
        Queue().pop_front();
        // Not guarded: an exception goes to the caller, with this message already removed and
        // later ones still queued.
        Dispatch(m);
        ++count;
    }
    return count;
}

std::size_t PendingMessageCount() {
    return Queue().size();
}
void DiscardPendingMessages() {
    Queue().clear();
}

std::string DescribeEscapedException(const std::exception& e) {
    std::string detail;
    if (auto* mfcException = dynamic_cast<const CException*>(&e)) {
        detail = mfcException->ErrorText();
    } else {
        detail = e.what();
    }
    if (detail.empty()) {
        detail = "an unknown error occurred";
    }
    return "The action could not be completed: " + detail;
}

std::string DescribeEscapedException(std::exception_ptr e) {
    try {
        if (e) {
            // Rethrown to recover the type; a null pointer or a type outside std::exception gets
            // the generic text below.
            std::rethrow_exception(e);
        }
    } catch (const std::exception& ex) {
        return DescribeEscapedException(ex);
    } catch (...) {
    }
    return "The action could not be completed: an unknown error occurred";
}

} // namespace mfc

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!::IsWindow(hWnd)) {
        return FALSE;
    }
    mfc::Queue().push_back(MSG{hWnd, message, wParam, lParam});
    return TRUE;
}
