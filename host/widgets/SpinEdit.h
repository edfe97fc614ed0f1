#pragma once
// An edit for whole numbers with an optional spin button beside it. The spin
// button is a sibling window placed right of the edit when the edit is attached;
// the arrow keys and the spin button step the number within LowRange..HighRange.

#include "platform/mfc/Edit.h"

#include <memory>

class CSpinEdit : public CEdit {
    DECLARE_DYNAMIC(CSpinEdit)

public:
    explicit CSpinEdit(int bHasSpin = 1);
    ~CSpinEdit() override;

    // Whether the spin button is created; takes effect when the edit is attached.
    void HasSpinCtrl(BOOL bHasSpin) { m_bHasSpin = bHasSpin; }
    BOOL GetHasSpinCtrl() const { return m_bHasSpin; }
    // The spin button, or nullptr without one.
    CWnd* GetSpinCtrl() const;

    virtual int LowRange();
    virtual int HighRange();
    virtual int GetSpinEditWidth();
    virtual int GetDefaultNumber();
    // What one click of the spin button or one arrow key adds or takes away.
    virtual int StepSize();

    // Adds delta to the number shown (the default number when the text is not a
    // number), kept within the range; sends EN_CHANGE as typing does.
    void Step(int delta);

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    class CSpinButton;
    BOOL m_bHasSpin;
    std::unique_ptr<CSpinButton> m_pSpin;
};

namespace tp::widgets {
// The window class of the spin button.
inline constexpr const char* kSpinClass = "msctls_updown32";
} // namespace tp::widgets
