#pragma once
// The Options page's grid: one row per OPTION of a SELECT (text, value,
// selected), bound to the element as one control whose value is the whole
// option list. In the design view it reads and rewrites the engine's option
// objects; in the source view it reads the OPTION elements of the page tree and
// writes the SELECT's content anew as OPTION markup, the value and the text
// escaped so that what was typed is what the next open shows.

#include "framework/AttributeCtrl.h"
#include "host/ui/SimpleGrid.h"
#include "pages/SelectOption.h"
#include "platform/com/CComPtr.h"

#include <memory>
#include <vector>

struct IHTMLSelectElement;
struct IHTMLOptionElementFactory;
struct IQXHtmlItem;

class COptionsGrid : public CSimpleGrid, public CAttributeCtrl {
    DECLARE_DYNAMIC(COptionsGrid)

public:
    COptionsGrid();
    ~COptionsGrid() override;

    // The share of the list's width the Text and the Value column each take.
    static constexpr double kTextValueShare = 0.38;

    CString GetAttributeName() override { return CString(); }
    CWnd* GetControlWnd() override { return this; }
    BOOL IsValueValid(UINT* pMsgId) override;
    void SaveToTag() override;
    void LoadFromTag(BOOL bUpdateControl) override;
    BOOL IsModified() override;

    int GetColType(int nColumn) override;
    void GetComboboxStringsArray(int nRow, int nColumn, CStringArray& strings) override;

    // The OPTION markup of one row, the value and the text escaped.
    static CString OptionMarkup(const CString& text, const CString& value, bool selected);
    // The options of a SELECT of the page tree, as a browser reads them: text
    // with references decoded and blanks collapsed, a missing VALUE read as the
    // text, SELECTED as the initial selection.
    static std::vector<CSelectOption> OptionsOfItem(IQXHtmlItem* select);

protected:
    void PreSubclassWindow() override;

private:
    void AddRow(const CSelectOption& option);
    void LoadFromSelectElement();
    void SaveToSelectElement();
    IHTMLOptionElementFactory* OptionFactory();

    int m_nTextColumn = -1;
    int m_nValueColumn = -1;
    int m_nSelectedColumn = -1;
    CComPtr<IHTMLSelectElement> m_pSelect;
    CComPtr<IHTMLOptionElementFactory> m_pFactory;
    std::vector<std::unique_ptr<CSelectOption>> m_options;
    // The source view's markup was just written: the page tree takes it only
    // once the sheet has saved, so the reload after Apply keeps the rows
    // written rather than reading the tree's old options.
    bool m_bWrittenAsMarkup = false;
};
