#pragma once
// The browse button ("...") of an edit: a push button at the edit's right end,
// in room the edit gives up. It is a window of the edit's parent (a dialog, or
// the grid of an in-cell editor) and follows the edit in tab order; its click,
// reflected from that parent, runs the handler it was made with.

#include "platform/mfc/Button.h"

#include <functional>

class CBrowseButton : public CButton {
public:
    explicit CBrowseButton(std::function<void()> onClick) : m_onClick(std::move(onClick)) {}

    // Narrows the edit by a square as high as the edit plus nGap, and creates
    // the button in that room with the edit's font, enabled as the edit is. An
    // edit too narrow for that keeps half its width. FALSE, with the edit left
    // as it was, when it has no parent or the button cannot be created.
    BOOL CreateBeside(CWnd& edit, int nGap);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    std::function<void()> m_onClick;
};
