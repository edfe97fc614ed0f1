#pragma once
// The page variables of a server page: name, initial value, life time, client
// access and session name, and on JSP pages the data type, whose initial value
// is checked (and corrected) against it.

#include "server/ParamBaseGrid.h"

class CPageVarsGrid : public CParamBaseGrid {
    DECLARE_DYNAMIC(CPageVarsGrid)

public:
    BOOL CheckValid(CHTMLTagPropertyPage* page) override;
    void LoadFromTag(BOOL bUpdateControl) override;
    BOOL IsModified() override;
    int GetColType(int nColumn) override;
    void GetComboboxStringsArray(int nRow, int nColumn, CStringArray& strings) override;

    BOOL RowNeedsSessionName(int nRow) override;
    CStringList* GetNamesList() override;
    HRESULT ClearModel(IDispatch* pServerPage) override;
    HRESULT WriteModel(IDispatch* pServerPage) override;

    int GetDataTypeColumn() const { return m_nDataTypeColumn; }

protected:
    void PreSubclassWindow() override;

private:
    int m_nDataTypeColumn = -1;
    int m_nInitialValueColumn = -1;
    int m_nLifeTimeColumn = -1;
    int m_nClientAccessColumn = -1;
};
