#pragma once
// The arguments a link, a form submission or a redirect passes to the
// parameters of its destination page (QXLINKARGS): parameter name, bind type
// and bind value. The destination's own parameters are listed too, bound to a
// page parameter, variable or control of the same name where there is one;
// those rows are protected: their name is fixed and they cannot be deleted.

#include "server/ParamBaseGrid.h"

class CLinkArgsGrid : public CParamBaseGrid {
    DECLARE_DYNAMIC(CLinkArgsGrid)

public:
    CLinkArgsGrid();

    // QXLINKARGS: the Advanced page leaves the stored text to this grid.
    CString GetAttributeName() override;
    void SaveToTag() override;
    void LoadFromTag(BOOL bUpdateControl) override;
    BOOL IsModified() override;
    BOOL CanDelete(int nRow) override;
    BOOL ColIsEditable(int nColumn) override;
    int GetColType(int nColumn) override;
    void GetComboboxStringsArray(int nRow, int nColumn, CStringArray& strings) override;

    BOOL IsNameUnique(int nRow) override;
    HRESULT ClearModel(IDispatch* pServerPage) override;
    HRESULT WriteModel(IDispatch* pServerPage) override;

    // The stored arguments of QXLINKARGS, one row each.
    virtual void LoadFromAttribute(BOOL bUpdate);
    // The destination page's parameters that no row names yet.
    virtual void AddTargetParameters(BOOL bUpdate);

    BOOL IsProtectedRow(int nRow) const;
    int GetBindTypeColumn() const { return m_nBindTypeColumn; }
    int GetBindValueColumn() const { return m_nBindValueColumn; }

protected:
    void PreSubclassWindow() override;

    // The names a bind type offers as bind values: the page's variables,
    // parameters or scriptable controls; empty for the other bind types.
    void BindValueChoices(const CString& bindType, CStringArray& strings);

    int m_nBindTypeColumn = -1;
    int m_nBindValueColumn = -1;
    // The stored text could not be read (the model keeps it as it is): the
    // rows loading made are no change, only the user's edits are.
    bool m_bStoredTextUnreadable = false;
    // Whether "Control" is offered as a bind type and matched.
    BOOL m_bControl = TRUE;
    CString m_strNone;
    CString m_strAttribute;
    CString m_strConstant;
    CString m_strVariable;
    CString m_strPageParameter;
    CString m_strExpression;
    CString m_strControl;
    CString m_strScriptable;
    CString m_strName;
};
