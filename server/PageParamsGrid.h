#pragma once
// The page parameters of the page being edited (QXPARAMS): name and default
// value, one row each. The page has parameters whether or not it is a server
// page; the default values can be edited only on a server page.

#include "server/ParamBaseGrid.h"

class CPageParamsGrid : public CParamBaseGrid {
    DECLARE_DYNAMIC(CPageParamsGrid)

public:
    CString GetAttributeName() override;
    void SaveToTag() override;
    void LoadFromTag(BOOL bUpdateControl) override;
    BOOL IsModified() override;
    BOOL ColIsEditable(int nColumn) override;

    CStringList* GetNamesList() override;
    HRESULT ClearModel(IDispatch* pServerPage) override;
    HRESULT WriteModel(IDispatch* pServerPage) override;

protected:
    void PreSubclassWindow() override;

private:
    int m_nDefaultColumn = -1;
};
