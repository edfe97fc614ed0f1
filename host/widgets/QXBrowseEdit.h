#pragma once
// An edit with a browse button ("...") at its right: pressing the button calls
// OnBrowse. The button is a sibling window created when the edit is attached,
// in the space the edit gives up, and follows the edit in tab order.

#include "platform/mfc/Edit.h"

#include <memory>

class CBrowseButton;
class CButton;

class CQXBrowseEdit : public CEdit {
    DECLARE_DYNAMIC(CQXBrowseEdit)

public:
    explicit CQXBrowseEdit(int bHasButton = 1);
    ~CQXBrowseEdit() override;

    virtual void OnBrowse() = 0;

    // The browse button, or nullptr before the edit is attached.
    CButton* GetBrowseButton() const;

protected:
    void PreSubclassWindow() override;
    // The button is enabled and disabled with the edit.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    BOOL m_bHasButton;
    std::unique_ptr<CBrowseButton> m_pButton;
};
