#pragma once
// Whole-number edits with an optional spin button. A number equal to the
// control's default is never written: the attribute is removed instead, and an
// absent attribute shows the default.

#include "framework/AttributeCtrl.h"
#include "host/widgets/SpinEdit.h"

#include <climits>
#include <optional>

class CNumberEditCtrl : public CSpinEdit, public CAttributeCtrl {
    DECLARE_DYNAMIC(CNumberEditCtrl)

public:
    // What pages pass for a number without a default.
    static constexpr int kNoDefault = INT_MIN;
    // The spin flag: with a spin button, or without.
    static constexpr int kSpin = 1;
    static constexpr int kNoSpin = 0;

    CNumberEditCtrl(UINT nAttributeID, int bSpin, int nDefault);

    void SetDefaultNumber(int nDefault) { m_nDefault = nDefault; }
    int GetDefaultNumber() override { return m_nDefault; }

    CWnd* GetControlWnd() override { return this; }
    CString GetControlValue() override;
    void SetControlValue(const char* value) override;
    BOOL IsValueValid(UINT* pMsgId) override;
    CString GetDefaultValue() override;
    // The attribute without the blanks around it, as the field shows it.
    CString GetTagValue() override;

    // The number the text is: digits with an optional leading '-', of a size
    // an int holds; nullopt for anything else, an empty text included.
    static std::optional<long long> ParseWholeNumber(const char* text);

private:
    int m_nDefault;
};

class CBorderEditCtrl : public CNumberEditCtrl {
public:
    explicit CBorderEditCtrl(int nDefault);
};

class CHSpaceEditCtrl : public CNumberEditCtrl {
public:
    explicit CHSpaceEditCtrl(int nDefault);
};

class CVSpaceEditCtrl : public CNumberEditCtrl {
public:
    explicit CVSpaceEditCtrl(int nDefault);
};

// Spans count from 1: an absent span shows 1 and 1 is never written.
class CColSpanEditCtrl : public CNumberEditCtrl {
public:
    CColSpanEditCtrl();
    int LowRange() override { return 1; }
    int GetDefaultNumber() override { return 1; }
};

// A number of loops: -1 (the default) loops for ever, so it is in range.
class CLoopEditCtrl : public CNumberEditCtrl {
public:
    static constexpr int kForEver = -1;
    CLoopEditCtrl();
    int LowRange() override { return kForEver; }
};

class CRowSpanEditCtrl : public CNumberEditCtrl {
public:
    CRowSpanEditCtrl();
    int LowRange() override { return 1; }
    int GetDefaultNumber() override { return 1; }
};
