#pragma once
// Numbers with a unit list beside them: sizes in pixels or percent, font sizes
// on the 1-to-7 scale or relative to the base font. The unit list is a
// drop-down list the control creates right of its edit (and spin button) when
// it is attached; it follows the edit in tab order. Sizes take a whole number
// of pixels or percent; font sizes are written as typed.

#include "controls/NumberEditCtrls.h"
#include "framework/ResourceStrings.h"
#include "platform/mfc/ComboBox.h"

#include <map>
#include <memory>
#include <vector>

class CUnitEditCtrl : public CNumberEditCtrl {
    DECLARE_DYNAMIC(CUnitEditCtrl)

public:
    CUnitEditCtrl(UINT nAttributeID, int bSpin, int nDefault);
    ~CUnitEditCtrl() override;

    // The units' string ids, in list order, and the one selected at first.
    virtual const std::vector<UINT>& GetUnitStringIDs() = 0;
    virtual UINT GetDefaultUnitID() = 0;

    BOOL IsValueValid(UINT* pMsgId) override;

    // The unit list, or nullptr before the control is attached.
    CComboBox* GetUnitList() const;
    // The string id of the selected unit; -1 when none is.
    UINT GetSelectedUnitID() const;
    void SelectUnit(UINT nUnitID);

protected:
    void PreSubclassWindow() override;
    // A notification of the unit list (CBN_ codes), before the list's own handling.
    virtual void OnUnitListCommand(UINT nCode) {}
    // Right after the unit list was created and filled.
    virtual void OnUnitListCreated() {}

private:
    class CUnitList;
    void CreateUnitList();
    void MatchEditHeight();

    std::unique_ptr<CUnitList> m_pUnitList;
    std::map<UINT, int> m_mapUnitIndex;
};

// WIDTH or HEIGHT in pixels or percent ("% of window" or "% of table").
class CSizeEditCtrl : public CUnitEditCtrl {
public:
    const std::vector<UINT>& GetUnitStringIDs() override;
    UINT GetDefaultUnitID() override;
    CString GetControlValue() override;
    void SetControlValue(const char* value) override;
    CString GetTagValue() override;
    // A number of zero or more, optionally ended by "%" (which writes the
    // size in percent whatever unit is selected); empty removes the attribute.
    BOOL IsValueValid(UINT* pMsgId) override;

    // The percent unit's string id; -1 until the unit list is built.
    UINT GetPercentUnitID() const { return m_nPercentUnitID; }

    // The percent-of-window flag: percent of the window, or of the table.
    static constexpr BOOL kPercentOfWindow = TRUE;
    static constexpr BOOL kPercentOfTable = FALSE;

protected:
    CSizeEditCtrl(UINT nAttributeID, BOOL bPercentOfWindow, int nDefault);
    void OnUnitListCreated() override;
    // The sheet shows an existing image of the page view: sizes are the rendered ones.
    bool IsRenderedImage();
    CString GetRenderedImageSize();

private:
    BOOL m_bPercentOfWindow;
    UINT m_nPercentUnitID = tp::framework::kNoId;
    std::vector<UINT> m_unitIDs;
};

class CWidthEditCtrl : public CSizeEditCtrl {
public:
    CWidthEditCtrl(BOOL bPercentOfWindow, int nDefault);
};

class CHeightEditCtrl : public CSizeEditCtrl {
public:
    CHeightEditCtrl(BOOL bPercentOfWindow, int nDefault);
};

// A horizontal rule's WIDTH: an absent WIDTH is the full width, 100 %.
class CRuleWidthEditCtrl : public CSizeEditCtrl {
public:
    CRuleWidthEditCtrl();
    CString GetControlValue() override;
    void SetControlValue(const char* value) override;
    // "100%": a WIDTH="100%" left as it was is no change.
    CString GetDefaultValue() override;
};

// An image's WIDTH or HEIGHT: in the page view, the attribute as the browser reads it.
class CImageSizeEditCtrl : public CSizeEditCtrl {
public:
    CString GetTagValue() override;

protected:
    CImageSizeEditCtrl(UINT nAttributeID, BOOL bPercentOfWindow, int nDefault);
};

class CImageWidthEditCtrl : public CImageSizeEditCtrl {
public:
    CImageWidthEditCtrl(BOOL bPercentOfWindow, int nDefault);
};

class CImageHeightEditCtrl : public CImageSizeEditCtrl {
public:
    CImageHeightEditCtrl(BOOL bPercentOfWindow, int nDefault);
};

// SIZE of a font: 0..7 on the scale, or "+n" / "-n" relative to the base font.
class CFontSizeEditCtrl : public CUnitEditCtrl {
public:
    explicit CFontSizeEditCtrl(UINT nAttributeID);

    const std::vector<UINT>& GetUnitStringIDs() override;
    UINT GetDefaultUnitID() override;
    int LowRange() override { return 0; }
    int HighRange() override { return 7; }
    BOOL IsValueValid(UINT* pMsgId) override;
    CString GetControlValue() override;
    void SetControlValue(const char* value) override;
};
