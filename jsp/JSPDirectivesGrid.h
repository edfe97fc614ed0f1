#pragma once
// The grid of a JSP page's directives (page, include, taglib): one row per
// directive, its type and its attributes. In the source view the rows are the
// page's directive tags; in the design view their placeholders. Writing edits
// each changed directive in place, attribute by attribute, so the rest of the
// page keeps its bytes; new directives go before the page's HTML element (the
// start of the body in the design view), deleted ones are removed.

#include "framework/AttributeCtrl.h"
#include "host/ui/SimpleGrid.h"
#include "platform/com/CComPtr.h"

#include <memory>
#include <vector>

class CHTMLTagPropertyPage;
class CJSPDirective;
struct IHTMLDocument2;
struct IQXHtmlTreeExpert;

class CJSPDirectivesGrid : public CSimpleGrid, public CAttributeCtrl {
public:
    CJSPDirectivesGrid(CHTMLTagPropertyPage* pPage, int nButtons);
    ~CJSPDirectivesGrid() override;

    CWnd* GetControlWnd() override { return this; }
    CString GetAttributeName() override { return CString(); }
    void LoadFromTag(BOOL bUpdateControl) override;
    void SaveToTag() override;
    BOOL IsModified() override;
    // Any directive text is accepted; an edited directive the page ends in is refused.
    BOOL CheckValid(CHTMLTagPropertyPage* page) override;

    BOOL DeleteItem(int nRow) override;
    void SwitchItems(int nRow1, int nRow2) override;
    BOOL ColIsEditable(int nColumn) override;
    int GetColType(int nColumn) override;
    void GetComboboxStringsArray(int nRow, int nColumn, CStringArray& strings) override;
    void RecalcLayout(int nColumn) override;
    std::unique_ptr<CWnd> NewGridCtrlEx(int nRow, int nColumn) override;
    BOOL OnBrowseCell(int nRow, int nColumn, CString& text) override;
    void OnCellChanged(int nRow, int nColumn) override;

    // "name="value" " for each attribute with a value, as the Value cell shows it.
    static CString AttributeText(const CJSPDirective& record);
    // The directive's markup, its values in JSP's quoting.
    static CString DirectiveMarkup(const CJSPDirective& record);

protected:
    void PreSubclassWindow() override;

private:
    void LoadFromSource();
    void LoadFromDocument();
    void AddRecordRow(std::unique_ptr<CJSPDirective> record);
    CJSPDirective* RecordOf(int nRow) const;
    // Edits the directive's attributes that differ from those loaded; removes
    // it when none is left.
    void WriteInPlace(CJSPDirective& record);
    void Remove(CJSPDirective& record);
    void InsertNew(const std::vector<CJSPDirective*>& records);

    int m_nTypeColumn = -1;
    int m_nValueColumn = -1;
    int m_nEditorRow = -1;
    CHTMLTagPropertyPage* m_pPage;
    std::vector<std::unique_ptr<CJSPDirective>> m_records;
    CComPtr<IQXHtmlTreeExpert> m_pTree;
    CComPtr<IHTMLDocument2> m_pDocument;
};
