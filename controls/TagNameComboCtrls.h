#pragma once
// Combos that rename the element instead of writing an attribute: the level of
// a header (H1..H6) and the kind of a list (UL, OL, MENU, DIR).

#include "controls/AttributeComboCtrl.h"

class CHeaderLevelComboCtrl : public CAttributeComboCtrl {
public:
    CHeaderLevelComboCtrl();

    CString GetAttributeName() override;
    BOOL EditsTagName() override { return TRUE; }
    void InitControl() override;
    void LoadFromTag(BOOL bUpdateControl) override;
    void SaveToTag() override;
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

private:
    int m_nUnordered = -1;
    int m_nOrdered = -1;
    int m_nMenu = -1;
    int m_nDirectory = -1;
};
