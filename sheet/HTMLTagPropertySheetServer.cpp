// The server page object of the current page and the control names in use:
// creating and removing the object, the page parameters, and the checks that a
// server-scriptable control's name is valid and unique on the page.

#include "sheet/HTMLTagPropertySheet.h"

#include "framework/HostAccess.h"
#include "framework/ResourceStrings.h"
#include "host/doc/IQXHTMLDoc.h"
#include "host/server/IQXServerPage.h"
#include "platform/com/QuickActivate.h"
#include "platform/mfc/ResourceModule.h"
#include "res/resource.h"
#include "server/ServerModelAccess.h"
#include "sheet/PageFactory.h"

#include <vector>

namespace {

// Whether the document's object is a server page (the document may hold
// another kind of object in its slot).
bool HasServerPage(const CComPtr<IDispatch>& object) {
    // A null object converts to a null pointer and gives false, which covers a page that has no
    // object at all.
    return static_cast<bool>(CComQIPtr<IQXServerPage>(object.Get()));
}

// The match is exact and case-sensitive. GetNext advances pos, which becomes null after the last
// entry.
bool InList(CStringList& list, const CString& name) {
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        if (list.GetNext(pos) == name)
            return true;
    }
    return false;
}

// A failed read gives an empty string, so callers need no error path.
CString ItemText(IQXHtmlItem* item, const char* name) {
    CString value;
    if (FAILED(hostaccess::ItemAttribute(item, name, value)))
        value.Empty();
    return value;
}

} // namespace

HRESULT CHTMLTagPropertySheet::CreateServerPageObject() {
    if (HasServerPage(GetServerPageObject()))
        return E_FAIL;
    CComPtr<IQXHTMLDoc> doc;
    if (FAILED(GetDocOfCurrentPage(&doc)))
        return E_FAIL;
    HRESULT hr = doc->CreateServerPageObject();
    if (SUCCEEDED(hr)) {
        // SetServerScriptable ignores TRUE while the page has no server page object, so it can
        // only follow a successful creation.
        DirtyDocument();
        SetServerScriptable(TRUE);
    }
    return hr;
}

HRESULT CHTMLTagPropertySheet::RemoveServerPageObject() {
    CComPtr<IQXHTMLDoc> doc;
    if (!HasServerPage(GetServerPageObject()) || FAILED(GetDocOfCurrentPage(&doc)))
        return E_FAIL;
    HRESULT hr = doc->RemoveServerPageObject();
    if (SUCCEEDED(hr)) {
        // The scope has to be open before the string is loaded.
        mfc::ResourceModuleScope scope(tagprops::ResourceModule());
        CString name = tp::framework::LoadStringOrThrow(IDS_ATTR_QXSSEVTMODEL);
        // AttributeIsUsed answers FALSE for a sheet with neither item nor element, where
        // RemoveAttribute would raise.
        if (AttributeIsUsed(name))
            RemoveAttribute(name);
        DirtyDocument();
        SetServerScriptable(FALSE);
    }
    return hr;
}

HRESULT CHTMLTagPropertySheet::GetIPageParams(IDispatch** ppParams) {
    if (!ppParams)
        return E_POINTER;
    *ppParams = nullptr;
    CComPtr<IQXHTMLDoc> doc;
    if (FAILED(GetDocOfCurrentPage(&doc)))
        return E_FAIL;
    CComPtr<IDispatch> params;
    HRESULT hr = doc->GetPageParams(&params);
    // Success with a null pointer is turned into E_FAIL, so S_OK promises the caller an object,
    // which it then owns.
    if (FAILED(hr) || !params)
        return E_FAIL;
    *ppParams = params.Detach();
    return S_OK;
}

HRESULT CHTMLTagPropertySheet::GetPageParams(IDispatch** ppParams) {
    if (!ppParams)
        return E_POINTER;
    *ppParams = nullptr;
    CComPtr<IDispatch> object;
    if (FAILED(GetIPageParams(&object)))
        return E_FAIL;
    // Narrows GetIPageParams: an object that does not support IQXPageParams is refused, even
    // though the result travels as IDispatch.
    CComQIPtr<IQXPageParams> params(object);
    if (!params)
        return E_FAIL;
    *ppParams = params.Detach();
    return S_OK;
}

HRESULT CHTMLTagPropertySheet::CacheServerPageData() {
    // The lists are emptied first, so a part that cannot be read ends up empty and not with names
    // of an earlier call. IsValidCtrlNameValue checks new names against these lists.
    m_listParameters.RemoveAll();
    m_listVariables.RemoveAll();
    m_listKovObjects.RemoveAll();
    if (CComQIPtr<IQXServerPage> page(GetServerPageObject()); page) {
        CComPtr<IDispatch> components;
        if (SUCCEEDED(page->GetComponents(&components)))
            (void)tp::server::AppendRecordNames(components, m_listKovObjects);
        CComPtr<IDispatch> variables;
        if (SUCCEEDED(page->GetVariables(&variables)))
            (void)tp::server::AppendRecordNames(variables, m_listVariables);
    }
    CComPtr<IDispatch> object;
    // A page without parameters is no error: the parameter list stays empty and the result is
    // S_OK.
    if (FAILED(GetPageParams(&object)))
        return S_OK;
    CComQIPtr<IQXPageParams> params(object);
    CComPtr<IDispatch> parameters;
    if (params && SUCCEEDED(params->GetParameters(&parameters)))
        (void)tp::server::AppendRecordNames(parameters, m_listParameters);
    return S_OK;
}

HRESULT CHTMLTagPropertySheet::UpdateQXParams() {
    // The page view stores the model in the page itself when the page is saved.
    if (m_bFromPageView)
        return S_OK;
    CComPtr<IDispatch> params;
    HRESULT hr = GetPageParams(&params);
    if (FAILED(hr))
        return hr;
    CString text;
    hr = tp::server::PageParamsText(params, text);
    if (FAILED(hr))
        return hr;
    mfc::ResourceModuleScope scope(tagprops::ResourceModule());
    CString name = tp::framework::LoadStringOrThrow(IDS_ATTR_QXPARAMS);
    // Empty parameter text removes the attribute instead of writing an empty one, and a tag that
    // never had it is left untouched.
    if (!text.IsEmpty())
        AddAttribute(name, text);
    else if (AttributeIsUsed(name))
        RemoveAttribute(name);
    return S_OK;
}

HRESULT CHTMLTagPropertySheet::RefreshStaticText() {
    CComQIPtr<IQuickActivate> activate(m_pElement.Get());
    if (!activate)
        return E_FAIL;
    // The extent just read is set again unchanged, so the call does not alter the size. An element
    // without IQuickActivate has already ended in E_FAIL.
    SIZEL extent{};
    HRESULT hr = activate->GetContentExtent(&extent);
    if (FAILED(hr))
        return hr;
    (void)activate->SetContentExtent(&extent);
    return S_OK;
}

BOOL CHTMLTagPropertySheet::IsValidCtrlNameValue(const CString& name, UINT* pMsgId) {
    // Without a server page object any name is accepted. Otherwise the cached lists are asked
    // first and the page's tree last. pMsgId may be null and is written only when the name is
    // refused.
    if (!GetServerPageObject())
        return TRUE;
    if (InList(m_listParameters, name) || InList(m_listVariables, name) || InList(m_listKovObjects, name)) {
        if (pMsgId)
            *pMsgId = IDS_NAME_NOT_UNIQUE;
        return FALSE;
    }
    return IsUniqueCtrlNameValue(name, pMsgId);
}

// Returns null when the page has no tree or root to read, which IsUniqueCtrlNameValue takes as no
// clash. The set belongs to the sheet and is refilled when the tree changes, so callers must not
// keep the pointer.
const std::unordered_set<std::string>* CHTMLTagPropertySheet::ScriptableNamesOfCurrentPage() {
    CComPtr<IQXHtmlTreeExpert> tree;
    if (FAILED(GetTreeExpertOfCurrentPage(&tree, nullptr)) || !tree)
        return nullptr;
    // The host hands out the same tree while the page is unchanged, so the
    // names are collected once per revision of the page, not once per name asked.
    if (tree == m_pScriptableNamesTree)
        return &m_scriptableNames;
    CComPtr<IQXHtmlItem> root;
    if (FAILED(tree->GetRootItem(&root)) || !root)
        return nullptr;
    m_scriptableNames.clear();
    hostaccess::ForEachItemFrom(root, [this](IQXHtmlItem* item) {
        BOOL scriptable = FALSE;
        if (FAILED(item->HasAttribute(CComBSTR("QXSERVERSCRIPTABLE"), &scriptable)) || !scriptable)
            return true;
        CString tagName;
        (void)hostaccess::ItemTagName(item, tagName);
        // An anchor is known by its ID, other tags by their NAME: an A tag with ID x and NAME y
        // adds x.
        CString itemName = ItemText(item, tagName.CompareNoCase("A") == 0 ? "ID" : "NAME");
        m_scriptableNames.insert(
            std::string(itemName.GetString(), static_cast<std::size_t>(itemName.GetLength())));
        return true;
    });
    // The tree is recorded only after the walk, when the set is complete for it.
    m_pScriptableNamesTree = tree;
    return &m_scriptableNames;
}

BOOL CHTMLTagPropertySheet::IsUniqueCtrlNameValue(const CString& name, UINT* pMsgId) {
    const std::unordered_set<std::string>* names = ScriptableNamesOfCurrentPage();
    // The key is built with its length just as in the collecting walk, and the comparison is
    // case-sensitive: btnOK does not clash with btnok.
    if (!names || !names->contains(std::string(name.GetString(), static_cast<std::size_t>(name.GetLength()))))
        return TRUE;
    if (pMsgId)
        *pMsgId = IDS_NAME_NOT_UNIQUE;
    return FALSE;
}

BOOL CHTMLTagPropertySheet::GotoKovrinPage() {
    for (int i = 0; i < static_cast<int>(m_pPageList->GetCount()); ++i) {
        if (PageIsOfClass(m_pPageList->GetPage(i), PageClass::KovrinParam)) {
            // The index in m_pPageList becomes the start page, and the first match ends the
            // search. From the page view UpdateQXParams writes nothing, so there the modified flag
            // set next is what leads to the model being saved with the page.
            m_nStartPage = i;
            UpdateQXParams();
            DirtyDocument();
            return TRUE;
        }
    }
    return FALSE;
}
