#pragma once
// Combos that rename the element instead of writing an attribute: the level of
// a header (H1..H6) and the kind of a list (UL, OL, MENU, DIR). Where the sheet
// cannot rename the element (the design view) they are disabled, and so never
// written.

#include "controls/AttributeComboCtrl.h"

#include <array>

class CHeaderLevelComboCtrl : public CAttributeComboCtrl {
public:
    CHeaderLevelComboCtrl();

    CString GetAttributeName() override;
    BOOL EditsTagName() override { return TRUE; }
    void InitControl() override;
    void LoadFromTag(BOOL bUpdateControl) override;
    void SaveToTag() override;

protected:
    void PreSubclassWindow() override;
};

class CListTypeComboCtrl : public CAttributeComboCtrl {
public:
    CListTypeComboCtrl();

    CString GetAttributeName() override;
    BOOL EditsTagName() override { return TRUE; }
    void InitControl() override;
    void LoadFromTag(BOOL bUpdateControl) override;
    void SaveToTag() override;
    CString GetControlValue() override;
    // "UL", "OL", "MENU" or "DIR"; any other value raises a user exception.
    void SetControlValue(const char* value) override;

protected:
    void PreSubclassWindow() override;

private:
    // The list's index of each kind of list, in the order of the kinds' table.
    std::array<int, 4> m_nKindIndex{-1, -1, -1, -1};
};
