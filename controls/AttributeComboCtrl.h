#pragma once
// The base of the combo boxes bound to one attribute: a default entry stands
// for an absent attribute, subclasses fill the list, and a value the list does
// not have is either added (add-missing), kept in the edit part of a drop-down
// combo, or, in a drop-down list, shown as the default entry and left in the
// tag until the user picks another entry.

#include "framework/AttributeCtrl.h"
#include "platform/mfc/ComboBox.h"

class CAttributeComboCtrl : public CComboBox, public CAttributeCtrl {
    DECLARE_DYNAMIC(CAttributeComboCtrl)

public:
    CAttributeComboCtrl(UINT nAttributeID, BOOL bAddMissing);

    // The string id of the default entry; -1 means "(default)".
    virtual UINT GetDefaultStringID();

    void SetDefaultEntry(const char* text);
    void SetDefaultEntryID(UINT id);
    // The text of the default entry: the explicit one, else the string of
    // GetDefaultStringID, else "(default)".
    CString GetDefaultEntryText();

    CWnd* GetControlWnd() override { return this; }
    CString GetControlValue() override;
    void SetControlValue(const char* value) override;
    BOOL IsValueValid(UINT* pMsgId) override;
    CString GetDefaultValue() override { return GetDefaultEntryText(); }

protected:
    // Add an item unless one matches it exactly (ignoring case); nInsertAt -1
    // appends. Answers the item's index. A failing list raises a resource exception.
    int AddText(const char* text, int nInsertAt = -1);
    int AddText(const char* text, int nInsertAt, DWORD_PTR data);
    int AddStringID(UINT id, int nInsertAt = -1);
    bool IsDropDownList() const;
    bool HasItem(const char* text) const { return FindStringExact(-1, text) != CB_ERR; }
    // Selects an item found by index; CB_ERR raises a resource exception.
    void SelectIndex(int index);

    BOOL m_bAddMissing;
    BOOL m_bFirstValueSet = FALSE;

private:
    BOOL m_bHasExplicitDefault = FALSE;
    CString m_strExplicitDefault;
};
