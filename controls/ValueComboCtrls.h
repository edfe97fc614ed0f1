#pragma once
// Combo boxes whose values come from a fixed table: the default entry first
// (unless the table says otherwise), then the values in order.

#include "controls/AttributeComboCtrl.h"

#include <vector>

// A combo filled from a table of string ids.
class CValueListComboCtrl : public CAttributeComboCtrl {
public:
    UINT GetDefaultStringID() override { return m_nDefaultID; }
    void InitControl() override;

protected:
    // bAddDefault FALSE: the default entry is not added by the fill.
    CValueListComboCtrl(UINT nAttributeID, UINT nDefaultID, std::vector<UINT> values, BOOL bAddDefault = TRUE,
                        BOOL bAddMissing = FALSE);

private:
    UINT m_nDefaultID;
    std::vector<UINT> m_values;
    BOOL m_bAddDefault;
};

// ALIGN (or VALIGN for kind 1) with the values of its kind, after a blank entry.
class CAlignComboCtrl : public CValueListComboCtrl {
public:
    // The horizontal and the vertical list; the other kinds (2 to 7) are the
    // lists of the image, frame and object pages.
    static constexpr int kAlign = 0;
    static constexpr int kVAlign = 1;

    explicit CAlignComboCtrl(int nKind);
    // The value ids of a kind, in list order.
    static std::vector<UINT> ValuesOfKind(int nKind);
};

class CTableFrameComboCtrl : public CValueListComboCtrl {
public:
    CTableFrameComboCtrl();
};

class CTableRulesComboCtrl : public CValueListComboCtrl {
public:
    CTableRulesComboCtrl();
};

class CTargetComboCtrl : public CValueListComboCtrl {
public:
    CTargetComboCtrl();
};

class CScrollingComboCtrl : public CValueListComboCtrl {
public:
    CScrollingComboCtrl();
};

class CFormMethodComboCtrl : public CValueListComboCtrl {
public:
    CFormMethodComboCtrl();
};

class CFormEnctypeComboCtrl : public CValueListComboCtrl {
public:
    CFormEnctypeComboCtrl();
};

// SHAPE: the short forms RECT, CIRC and POLY are shown by their long forms and
// left in the tag unless the user picks another shape.
class CAreaShapeComboCtrl : public CValueListComboCtrl {
public:
    CAreaShapeComboCtrl();
    void SetControlValue(const char* value) override;
    BOOL IsValueValid(UINT* pMsgId) override;
};

class CMarqueeDirectionComboCtrl : public CValueListComboCtrl {
public:
    CMarqueeDirectionComboCtrl();
};

// BEHAVIOR, shown by descriptions; "scroll off the end and start over" is SCROLL,
// the default, and is written as SCROLL when chosen.
class CMarqueeBehaviorComboCtrl : public CValueListComboCtrl {
public:
    CMarqueeBehaviorComboCtrl();
    void InitControl() override;
    CString GetControlValue() override;
    void SetControlValue(const char* value) override;

private:
    int m_nAlternate = -1;
    int m_nScroll = -1;
    int m_nSlide = -1;
};

class CInputTypeComboCtrl : public CValueListComboCtrl {
public:
    CInputTypeComboCtrl();
};

class CButtonTypeComboCtrl : public CValueListComboCtrl {
public:
    CButtonTypeComboCtrl();
};

class CTextAreaWrapComboCtrl : public CValueListComboCtrl {
public:
    CTextAreaWrapComboCtrl();
};

// TYPE of a list or list item, shown by descriptions ("Capital Letters" is "A").
// Mode 0 lists numbering and bullets, 1 numbering, 2 bullets, 3 and 4 nothing.
class CListStyleComboCtrl : public CAttributeComboCtrl {
public:
    // The list modes: which styles the list offers.
    static constexpr int kAllStyles = 0;
    static constexpr int kNumberingStyles = 1; // ordered lists
    static constexpr int kBulletStyles = 2;    // unordered lists
    static constexpr int kNoStylesDir = 3;     // directory lists
    static constexpr int kNoStylesMenu = 4;    // menus

    explicit CListStyleComboCtrl(BOOL bNumbered);

    void SetListMode(int nMode) { m_nMode = nMode; }
    int GetListMode() const { return m_nMode; }

    UINT GetDefaultStringID() override;
    void InitControl() override;
    CString GetControlValue() override;
    void SetControlValue(const char* value) override;
    // The value the default entry stands for: "1" for "Numbers", so that a
    // TYPE="1" left as it was is no change.
    CString GetDefaultValue() override;
    BOOL IsCaseSensitive() override { return TRUE; }

private:
    // The TYPE value of a style's description; the text itself for any other.
    static CString StyleValueOf(const CString& text);

    BOOL m_bNumbered;
    int m_nMode = 0;
};
