#pragma once
// Check boxes bound to attributes: flag attributes (present without a value,
// optionally shown inverted), two-valued attributes, FRAMEBORDER, and the box
// that turns a table cell into a header cell by renaming it.

#include "framework/AttributeCtrl.h"
#include "platform/mfc/Button.h"

class CFlagCheckCtrl : public CButton, public CAttributeCtrl {
    DECLARE_DYNAMIC(CFlagCheckCtrl)

public:
    // The inverted flag: a checked box means the attribute is absent.
    static constexpr BOOL kInverted = TRUE;
    static constexpr BOOL kNotInverted = FALSE;

    CFlagCheckCtrl(UINT nAttributeID, BOOL bInverted);

    CWnd* GetControlWnd() override { return this; }
    BOOL HasValue() override { return FALSE; }
    void SetFlagState(BOOL present) override;
    BOOL GetFlagState() override;
    BOOL IsValueValid(UINT* pMsgId) override;

protected:
    // Shows the state without a click: nothing is sent when it is shown already.
    void ShowChecked(bool checked);

    BOOL m_bInverted;
};

class CCheckedCheckCtrl : public CFlagCheckCtrl {
public:
    CCheckedCheckCtrl();
};

// Two states that stand for two values; the default state stands for an
// absent attribute. A value that is neither stays in the tag until the box is
// changed.
class CValueCheckCtrl : public CFlagCheckCtrl {
public:
    explicit CValueCheckCtrl(UINT nAttributeID);

    virtual CString GetValueForState(int nState);
    virtual UINT GetValueStringID(int nState);
    virtual int GetDefaultState();

    BOOL HasValue() override { return TRUE; }
    CString GetControlValue() override;
    void SetControlValue(const char* value) override;
    void SetFlagState(BOOL present) override;
    BOOL GetFlagState() override;
};

// BGPROPERTIES=FIXED: "Scroll image" checked means the attribute is absent.
class CBgPropertiesCheckCtrl : public CValueCheckCtrl {
public:
    explicit CBgPropertiesCheckCtrl(int nDefaultState);
    UINT GetValueStringID(int nState) override;
    int GetDefaultState() override { return m_nDefaultState; }

private:
    int m_nDefaultState;
};

class CHiddenCheckCtrl : public CValueCheckCtrl {
public:
    CHiddenCheckCtrl();
    UINT GetValueStringID(int nState) override;
};

class CNoBorderCheckCtrl : public CValueCheckCtrl {
public:
    CNoBorderCheckCtrl();
    UINT GetValueStringID(int nState) override;
};

class CPasswordTypeCheckCtrl : public CValueCheckCtrl {
public:
    CPasswordTypeCheckCtrl();
    UINT GetValueStringID(int nState) override;
};

class CHiddenTypeCheckCtrl : public CValueCheckCtrl {
public:
    CHiddenTypeCheckCtrl();
    UINT GetValueStringID(int nState) override;
};

// QXJSPCLOSETAG: SELFCLOSE or START, and START is written rather than removed.
class CSelfCloseCheckCtrl : public CValueCheckCtrl {
public:
    CSelfCloseCheckCtrl();
    UINT GetValueStringID(int nState) override;
    CString GetDefaultValue() override;
    BOOL RemovesDefaultValue() override { return FALSE; }
    // "START" is kept as the baseline: the form is always written, so showing it is no change.
    CString GetTagValue() override;
};

// FRAMEBORDER of frames and framesets: YES/1 and NO/0; an unchanged box keeps
// the value as the tag writes it.
class CFrameBorderCheckCtrl : public CValueCheckCtrl {
public:
    CFrameBorderCheckCtrl(int nYesState, int nDefaultState);
    int GetDefaultState() override { return m_nDefaultState; }
    CString GetControlValue() override;
    void SetControlValue(const char* value) override;

private:
    // The words are read from the string table when first needed, so that the
    // control can be built before any resource module is current.
    void LoadWords();

    int m_nYesState;
    int m_nDefaultState;
    CString m_strZero;
    CString m_strOne;
    CString m_strYes;
    CString m_strNo;
};

// TD or TH: checked renames the cell to TH (to TD when bTHWhenChecked is 0).
// Disabled when the sheet cannot rename the element.
class CHeaderCellCheckCtrl : public CFlagCheckCtrl {
public:
    // Which tag a checked box means.
    static constexpr BOOL kTHWhenChecked = TRUE;

    explicit CHeaderCellCheckCtrl(BOOL bTHWhenChecked);

    CString GetAttributeName() override;
    BOOL EditsTagName() override { return TRUE; }
    void SaveToTag() override;
    void LoadFromTag(BOOL bUpdateControl) override;

protected:
    void PreSubclassWindow() override;

private:
    BOOL m_bTHWhenChecked;
};
