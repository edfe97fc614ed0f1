#pragma once
// The Advanced page's grid of attribute names and values, bound to the element
// as one value control: it loads the attributes no other page claims, refuses
// claimed and blank names, and writes what was added, changed or deleted.

#include "framework/AttributeCtrl.h"
#include "host/ui/SimpleGrid.h"
#include "platform/mfc/Collections.h"

class CAdvancedPropPage;

class CAttributeGrid : public CSimpleGrid, public CAttributeCtrl {
public:
    explicit CAttributeGrid(CAdvancedPropPage* pOwnerPage);

    CWnd* GetControlWnd() override { return this; }
    BOOL CheckValid(CHTMLTagPropertyPage* page) override;
    void SaveToTag() override;
    void LoadFromTag(BOOL bUpdateControl) override;
    BOOL IsModified() override;

protected:
    void PreSubclassWindow() override;

private:
    // The row's name cell, upper-cased, when another page's control edits it.
    bool IsClaimed(const CString& upperName) const;
    bool IsUnchangedRow(int row);
    int EarlierRowNamed(int row, const CString& upperName);

    int m_nNameColumn = -1;
    int m_nValueColumn = -1;
    CMapStringToString m_mapLoaded;
    CAdvancedPropPage* m_pOwnerPage;
    CMapStringToPtr m_mapClaimed;
};
