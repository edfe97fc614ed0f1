#pragma once
// The property sheet of one element of a page: the one class the editor uses.
// Built for a parse-tree item (source view) or a browser element with its
// document (design view); chooses its pages by tag, shows them modally, and
// gives the pages the element's attributes and the editor's current document.

#include "framework/Forward.h"
#include "framework/HTMLTagPropertyPageList.h"
#include "framework/IHTMLTagPropertySheet.h"
#include "host/tags/IQXAttributeList.h"
#include "host/tags/IQXTag.h"
#include "host/tags/IQXTagList.h"
#include "host/tree/IQXHtmlItem.h"
#include "host/tree/IQXHtmlTreeExpert.h"
#include "host/ui/PropertySheetHelp.h"
#include "host/ui/TabCtrlEx.h"
#include "platform/com/Com.h"
#include "platform/mfc/Collections.h"
#include "platform/mshtml/IHTMLDocument2.h"
#include "platform/mshtml/IHTMLElement.h"
#include "sheet/Forward.h"
#include "sheet/PageSelection.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

struct IQXHTMLDoc;
struct IQXProject;

using TagSavedCallback = void (*)(int bApply, void* pContext);
using TagAboutToSaveCallback = int (*)(int bApply, void* pContext);
using ElementRenamedCallback = void (*)(IHTMLElement* pElement, const char* oldName, const char* newName,
                                        const char* oldId, const char* newId, void* pContext);

class CHTMLTagPropertySheet : public CPropertySheetHelp, public IHTMLTagPropertySheet {
    DECLARE_DYNAMIC(CHTMLTagPropertySheet)

public:
    // Source view: an item of the page's parse tree.
    CHTMLTagPropertySheet(IQXHtmlItem* pItem, const char* pszFullPath, int nButtons, HWND hParent,
                          TagSavedCallback pfnSaved, TagAboutToSaveCallback pfnAboutToSave, void* pContext,
                          int bForCreate, const char* pszInnerText, int bFromPageView, int bFromScriptEditor,
                          IQXHtmlTreeExpert* pTreeExpert);
    // Design view: an element of the browser document.
    CHTMLTagPropertySheet(IHTMLElement* pElement, IHTMLDocument2* pDocument, const char* pszFullPath,
                          int nButtons, HWND hParent, TagSavedCallback pfnSaved,
                          TagAboutToSaveCallback pfnAboutToSave, void* pContext, int bForCreate,
                          ElementRenamedCallback pfnElementRenamed);
    ~CHTMLTagPropertySheet() override;

    int DoModal() override;
    BOOL OnInitDialog() override;
    void CommonConstructor();
    void SetTagInfo();

    // A page wrote its controls: finished now outside a pass, else when the
    // pass has succeeded.
    void PageWritten(CHTMLTagPropertyPage* pPage, BOOL bApply) override;

    // How many OK or Apply passes failed (a page refused, or a write raised).
    int GetFailedPassCount() const { return m_nFailedPasses; }

    BOOL AboutToSave(BOOL bApply) override;
    void Saved(BOOL bApply) override;
    CString GetCaption();
    void EnableTabCtrl() override;

    // Accessors: the stored members; interface pointers without a new reference.
    CHTMLTagPropertyPageList* GetPropertyPageList() const override { return m_pPageList.get(); }
    BOOL ForCreate() const override { return m_bForCreate; }
    BOOL FromPageView() const override { return m_bFromPageView; }
    BOOL FromScriptEditor() const override { return m_bFromScriptEditor; }
    CString GetFullPath() const override { return m_strFullPath; }
    IQXHtmlItem* GetIQXHtmlItem() const override { return m_pItem; }
    IHTMLElement* GetHTMLElement() const override { return m_pElement; }
    IHTMLDocument2* GetHTMLDocument() const override { return m_pDocument; }
    IQXHtmlTreeExpert* GetHtmlTreeExpertFromSource() const override { return m_pTreeExpert; }
    IQXProject* GetProject() const override { return nullptr; }

    // Page selection.
    BOOL GetCustomPage(CHTMLTagPropertyPage** ppPage) const;
    void AddAdditionalPages(const CString& tagGUID);
    void AddPage(CHTMLTagPropertyPage* pPage);
    BOOL ItemHasPropertiesPage() const;
    BOOL ItemHasInlineStylesPropertiesPage() const;
    BOOL ItemHasAdvancedPropertiesPage() const;
    CString GetItemTypeName();

    // Attribute access and tag editing, in either view.
    CString GetTagName() const override { return m_strTagName; }
    CString GetTagGUID() const override { return m_strTagGUID; }
    IQXTag* GetIQXTag() override;
    IQXHtmlItem* GetIQXHtmlItemFromTrident() override;
    HRESULT GetAttributeValue(const char* name, CString& value) override;
    HRESULT GetAttributeDispatch(const char* name, IDispatch** ppDisp) override;
    BOOL AttributeIsUsed(const char* name) override;
    void AddAttribute(const char* name, const char* value) override;
    void RemoveAttribute(const char* name) override;
    CString GetInnerText() override;
    void SetInnerText(const char* text) override;
    void AppendToInnerText(const char* text) override;
    BOOL CanSetTagName() override;
    void SetTagName(const char* name) override;

    // The editor's current document and the server-side page data.
    HRESULT GetDocOfCurrentPage(IQXHTMLDoc** ppDoc) override;
    CString GetTextOfCurrentPage() override;
    HRESULT GetTreeExpertOfCurrentPage(IQXHtmlTreeExpert** ppTree, IQXTagList** ppTagList) override;
    IQXTagList* GetIQXTagList() override;
    bool IsJSPTarget() override;
    CComPtr<IDispatch> GetServerPageObject() override;
    void DirtyDocument() override;
    void SetServerScriptable(BOOL bServerScriptable) override;
    BOOL GetServerScriptable() const override { return m_bServerScriptable; }
    void SetCurrentControlName(const CString& name) override;
    CString GetCurrentControlName() const override { return m_strCurrentControlName; }
    void SetDestination(const CString& destination) override { m_strDestination = destination; }
    CString GetDestination() const override { return m_strDestination; }
    CStringList* GetParametersList() override { return &m_listParameters; }
    CStringList* GetVariablesList() override { return &m_listVariables; }
    CStringList* GetKovObjectsList() override { return &m_listKovObjects; }
    HRESULT CacheServerPageData() override;
    HRESULT CreateServerPageObject() override;
    HRESULT RemoveServerPageObject() override;
    HRESULT GetIPageParams(IDispatch** ppParams) override;
    HRESULT GetPageParams(IDispatch** ppParams) override;
    HRESULT UpdateQXParams() override;
    HRESULT RefreshStaticText() override;
    BOOL IsValidCtrlNameValue(const CString& name, UINT* pMsgId) override;
    BOOL IsUniqueCtrlNameValue(const CString& name, UINT* pMsgId) override;
    BOOL GotoKovrinPage() override;

protected:
    // OK and Apply are one pass over the pages, all or nothing: the document
    // rolls back what a pass that fails (a page refusing, a write raising)
    // wrote before.
    BOOL ApplyAll(BOOL bOK) override;
    BOOL AttributeValueIsEscaped(const char* name);
    void SetupEscapedAttributeLists();
    void AddAttributeToMap(const char* name, IQXAttributeList* pList);
    void SaveIDAndName();

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnNcDestroy();
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // What page selection needs to know of this sheet and its element.
    PageSelectionContext GetPageSelectionContext() const;

    CComPtr<IQXHtmlItem> m_pItem;
    CComPtr<IQXHtmlItem> m_pItemFromElement;
    CComPtr<IQXHtmlTreeExpert> m_pTreeExpert;
    CComPtr<IHTMLElement> m_pElement;
    CComPtr<IHTMLDocument2> m_pDocument;
    std::unique_ptr<CHTMLTagPropertyPageList> m_pPageList;
    int m_nButtons = 7;
    CString m_strTagName;
    CString m_strTagGUID;
    TagSavedCallback m_pfnSaved = nullptr;
    TagAboutToSaveCallback m_pfnAboutToSave = nullptr;
    ElementRenamedCallback m_pfnElementRenamed = nullptr;
    void* m_pContext = nullptr;
    BOOL m_bForCreate = FALSE;
    BOOL m_bFromPageView = FALSE;
    BOOL m_bFromScriptEditor = FALSE;
    CString m_strFullPath;
    CString m_strInnerText;
    CString m_strSavedName;
    CString m_strSavedID;
    CTabCtrlEx m_tabCtrl;
    CStringList m_listParameters;
    CStringList m_listVariables;
    CStringList m_listKovObjects;
    mutable CString m_strDestination; // page selection sets it for links
    CString m_strCurrentControlName;
    BOOL m_bServerScriptable = FALSE;
    int m_nStartPage = -1;
    CComPtr<IQXTagList> m_pTagList;
    bool m_bInPass = false;
    int m_nFailedPasses = 0;
    std::vector<CHTMLTagPropertyPage*> m_writtenInPass;
    // The names server-scriptable elements take (ID of links, NAME of others)
    // in the tree of the current page they were collected from.
    const std::unordered_set<std::string>* ScriptableNamesOfCurrentPage();
    CComPtr<IQXHtmlTreeExpert> m_pScriptableNamesTree;
    std::unordered_set<std::string> m_scriptableNames;

    static CMapStringToString m_mapEscapedAttributes;
    static CMapStringToString m_mapUnescapedAttributes;
    static BOOL m_bSetupListOfEscapedAttributes;
};
