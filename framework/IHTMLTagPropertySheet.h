#pragma once
// What the pages and their controls ask of the sheet they are on. The property
// sheet (CHTMLTagPropertySheet) implements it; the framework, the controls and
// the pages know only this interface, so they build without the sheet above
// them. The members carry the sheet's own names and signatures, so a page calls
// GetSheet()->GetAttributeValue(...) as it would on the sheet itself.
//
// A new sheet operation that pages need: declare it here in its section, with
// the sheet's name, and mark the sheet's member `override`.

#include "framework/Forward.h"
#include "platform/com/Com.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Collections.h"
#include "platform/mshtml/Forward.h"

struct IQXHtmlItem;
struct IQXHtmlTreeExpert;
struct IQXTag;
struct IQXTagList;
struct IQXHTMLDoc;
struct IQXProject;

class IHTMLTagPropertySheet {
public:
    // How the sheet was opened, and its pages.
    virtual BOOL ForCreate() const = 0;
    virtual BOOL FromPageView() const = 0;
    virtual BOOL FromScriptEditor() const = 0;
    virtual CString GetFullPath() const = 0;
    virtual IQXProject* GetProject() const = 0;
    virtual CHTMLTagPropertyPageList* GetPropertyPageList() const = 0;
    // Enables and disables the tabs for the server-scriptable state.
    virtual void EnableTabCtrl() = 0;

    // Writing: asked before the pages write (FALSE stops the write), told after.
    virtual BOOL AboutToSave(BOOL bApply) = 0;
    virtual void Saved(BOOL bApply) = 0;
    // A page wrote its controls. OK and Apply are one pass over the pages, all
    // or nothing: within the pass the sheet holds the page's reload and its
    // Saved until every page has written (CHTMLTagPropertyPage::FinishWrite).
    virtual void PageWritten(CHTMLTagPropertyPage* pPage, BOOL bApply) = 0;

    // The element: a parse-tree item (source view), or a browser element and
    // its document (design view). Interface pointers without a new reference.
    virtual IQXHtmlItem* GetIQXHtmlItem() const = 0;
    virtual IQXHtmlItem* GetIQXHtmlItemFromTrident() = 0;
    virtual IHTMLElement* GetHTMLElement() const = 0;
    virtual IHTMLDocument2* GetHTMLDocument() const = 0;
    virtual IQXHtmlTreeExpert* GetHtmlTreeExpertFromSource() const = 0;

    // Attribute access and tag editing, in either view.
    virtual CString GetTagName() const = 0;
    virtual CString GetTagGUID() const = 0;
    virtual IQXTag* GetIQXTag() = 0;
    virtual HRESULT GetAttributeValue(const char* name, CString& value) = 0;
    virtual HRESULT GetAttributeDispatch(const char* name, IDispatch** ppDisp) = 0;
    virtual BOOL AttributeIsUsed(const char* name) = 0;
    virtual void AddAttribute(const char* name, const char* value) = 0;
    virtual void RemoveAttribute(const char* name) = 0;
    virtual CString GetInnerText() = 0;
    virtual void SetInnerText(const char* text) = 0;
    virtual void AppendToInnerText(const char* text) = 0;
    virtual BOOL CanSetTagName() = 0;
    virtual void SetTagName(const char* name) = 0;

    // The editor's current document.
    virtual HRESULT GetDocOfCurrentPage(IQXHTMLDoc** ppDoc) = 0;
    virtual CString GetTextOfCurrentPage() = 0;
    virtual HRESULT GetTreeExpertOfCurrentPage(IQXHtmlTreeExpert** ppTree, IQXTagList** ppTagList) = 0;
    virtual IQXTagList* GetIQXTagList() = 0;
    virtual bool IsJSPTarget() = 0;
    virtual void DirtyDocument() = 0;

    // The server-side page data: the server page object, scriptable state,
    // control names, the link destination, parameters and variables.
    virtual CComPtr<IDispatch> GetServerPageObject() = 0;
    virtual HRESULT CreateServerPageObject() = 0;
    virtual HRESULT RemoveServerPageObject() = 0;
    virtual HRESULT CacheServerPageData() = 0;
    virtual void SetServerScriptable(BOOL bServerScriptable) = 0;
    virtual BOOL GetServerScriptable() const = 0;
    virtual void SetCurrentControlName(const CString& name) = 0;
    virtual CString GetCurrentControlName() const = 0;
    virtual void SetDestination(const CString& destination) = 0;
    virtual CString GetDestination() const = 0;
    virtual CStringList* GetParametersList() = 0;
    virtual CStringList* GetVariablesList() = 0;
    virtual CStringList* GetKovObjectsList() = 0;
    virtual HRESULT GetIPageParams(IDispatch** ppParams) = 0;
    virtual HRESULT GetPageParams(IDispatch** ppParams) = 0;
    virtual HRESULT UpdateQXParams() = 0;
    virtual HRESULT RefreshStaticText() = 0;
    virtual BOOL IsValidCtrlNameValue(const CString& name, UINT* pMsgId) = 0;
    virtual BOOL IsUniqueCtrlNameValue(const CString& name, UINT* pMsgId) = 0;
    virtual BOOL GotoKovrinPage() = 0;

protected:
    // Nobody owns a sheet through this interface.
    ~IHTMLTagPropertySheet() = default;
};
