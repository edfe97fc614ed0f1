#pragma once
// The attribute grid of a tag that no tag library defines: whatever
// attributes the tag carries, rows added, renamed and deleted freely.

#include "jsp/JSPTagAttributesGrid.h"

class CJSPUnknownTagGrid : public CJSPTagAttributesGrid {
public:
    explicit CJSPUnknownTagGrid(CHTMLTagPropertyPage* pPage);

    void LoadFromTag(BOOL bUpdateControl) override;
    void SaveToTag() override;
    BOOL ColIsEditable(int nColumn) override;
    int GetColType(int nColumn) override;
    std::unique_ptr<CWnd> NewGridCtrlEx(int nRow, int nColumn) override;

protected:
    void PreSubclassWindow() override;
};
