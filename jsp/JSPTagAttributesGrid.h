#pragma once
// The attribute grid of a JSP action tag: one row per attribute that the tag's
// definition declares, sorted by name; only values are edited, with a URL
// picker for URL attributes and a list for attributes with allowed values.
// In the design view the element is the tag's placeholder and each attribute
// is read and written under its placeholder name; in the source view it is
// the tag itself, whose values carry JSP's quoting.

#include "framework/AttributeCtrl.h"
#include "host/ui/SimpleGrid.h"
#include "platform/mfc/Collections.h"

class CJSPAttribute;
class CHTMLTagPropertyPage;
struct IQXHtmlItem;
class IHTMLTagPropertySheet;

class CJSPTagAttributesGrid : public CSimpleGrid, public CAttributeCtrl {
public:
    CJSPTagAttributesGrid(CHTMLTagPropertyPage* pPage, int nButtons);
    ~CJSPTagAttributesGrid() override;

    CWnd* GetControlWnd() override { return this; }
    CString GetAttributeName() override { return CString(); }
    void LoadFromTag(BOOL bUpdateControl) override;
    void SaveToTag() override;
    BOOL CheckValid(CHTMLTagPropertyPage* page) override;
    BOOL IsModified() override;

    BOOL ColIsEditable(int nColumn) override;
    int GetColType(int nColumn) override;
    DWORD GetComboboxStyle(int nColumn) override;
    void GetComboboxStringsArray(int nRow, int nColumn, CStringArray& strings) override;
    std::unique_ptr<CWnd> NewGridCtrlEx(int nRow, int nColumn) override;

    // The tag's name: its placeholder's QXJSPTAG, or the tag itself in the source view.
    static CString JSPTagNameOf(IHTMLTagPropertySheet* sheet);

protected:
    void PreSubclassWindow() override;

    // The name an attribute is read and written under on the element.
    CString StoredName(const CString& jspName);
    // The value as typed; written values are quoted for the page.
    CString ReadValue(const CString& jspName);
    void WriteValue(const CString& jspName, const CString& value);
    BOOL IsPlaceholder();

    void ClearRecords();
    CJSPAttribute* RecordOf(int nRow) const;
    // Adds the records' rows sorted by name, ignoring case.
    void AddRowsSorted(const CPtrArray& records);
    // The attributes of the element's tag item, by their JSP names.
    IQXHtmlItem* TagItem();

    int m_nNameColumn = -1;
    int m_nValueColumn = -1;
    int m_nRequiredColumn = -1;
    CMapStringToPtr m_mapRecords;
    CHTMLTagPropertyPage* m_pPage;

private:
    int m_nEditorRow = -1;
};
