// The server page object of the current page and the control names in use:
// creating and removing the object, the page parameters, and the checks that a
// server-scriptable control's name is valid and unique on the page.

#include "sheet/HTMLTagPropertySheet.h"

#include "framework/HostAccess.h"
#include "framework/ResourceStrings.h"
#include "host/doc/IQXHTMLDoc.h"
#include "platform/mfc/ResourceModule.h"
#include "res/resource.h"
#include "sheet/PageFactory.h"

#include <vector>

namespace {

bool InList(CStringList& list, const CString& name) {
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        if (list.GetNext(pos) == name)
            return true;
    }
    return false;
}

CString ItemText(IQXHtmlItem* item, const char* name) {
    CString value;
    if (FAILED(hostaccess::ItemAttribute(item, name, value)))
        value.Empty();
    return value;
}

} // namespace

HRESULT CHTMLTagPropertySheet::CreateServerPageObject() {
    // FIXME: the server page model's own interface is not built yet; any object
    // the document holds counts as one.
    if (GetServerPageObject())
        return E_FAIL;
    CComPtr<IQXHTMLDoc> doc;
    if (FAILED(GetDocOfCurrentPage(&doc)))
        return E_FAIL;
    HRESULT hr = doc->CreateServerPageObject();
    if (SUCCEEDED(hr)) {
        DirtyDocument();
        SetServerScriptable(TRUE);
    }
    return hr;
}

HRESULT CHTMLTagPropertySheet::RemoveServerPageObject() {
    CComPtr<IQXHTMLDoc> doc;
    if (!GetServerPageObject() || FAILED(GetDocOfCurrentPage(&doc)))
        return E_FAIL;
    HRESULT hr = doc->RemoveServerPageObject();
    if (SUCCEEDED(hr)) {
        mfc::ResourceModuleScope scope(tagprops::ResourceModule());
        CString name = tp::framework::LoadStringOrThrow(IDS_ATTR_QXSSEVTMODEL);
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
    if (FAILED(hr) || !params)
        return E_FAIL;
    *ppParams = params.Detach();
    return S_OK;
}

HRESULT CHTMLTagPropertySheet::GetPageParams(IDispatch** ppParams) {
    if (!ppParams)
        return E_POINTER;
    *ppParams = nullptr;
    // FIXME: the parameter list is the page-parameters object's IQXPageParams
    // interface, which the server page model provides; until it exists there
    // is no list.
    return E_FAIL;
}

HRESULT CHTMLTagPropertySheet::UpdateQXParams() {
    if (m_bFromPageView)
        return S_OK;
    // FIXME: the text comes from the page-parameters object (IQXPageParams),
    // which the server page model provides; without it there is nothing to write.
    CComPtr<IDispatch> params;
    if (FAILED(GetPageParams(&params)))
        return S_OK;
    return S_OK;
}

HRESULT CHTMLTagPropertySheet::RefreshStaticText() {
    // The design view draws static-text objects from their attributes, so
    // there is no object to make draw itself again.
    return E_FAIL;
}

BOOL CHTMLTagPropertySheet::IsValidCtrlNameValue(const CString& name, UINT* pMsgId) {
    if (!GetServerPageObject())
        return TRUE;
    if (InList(m_listParameters, name) || InList(m_listVariables, name) || InList(m_listKovObjects, name)) {
        if (pMsgId)
            *pMsgId = IDS_NAME_NOT_UNIQUE;
        return FALSE;
    }
    return IsUniqueCtrlNameValue(name, pMsgId);
}

BOOL CHTMLTagPropertySheet::IsUniqueCtrlNameValue(const CString& name, UINT* pMsgId) {
    CComPtr<IQXHtmlTreeExpert> tree;
    if (FAILED(GetTreeExpertOfCurrentPage(&tree, nullptr)) || !tree)
        return TRUE;
    CComPtr<IQXHtmlItem> root;
    if (FAILED(tree->GetRootItem(&root)) || !root)
        return TRUE;
    // A walk over the whole tree with an explicit stack: pages nest deeply.
    std::vector<CComPtr<IQXHtmlItem>> pending{root};
    bool found = false;
    while (!pending.empty() && !found) {
        CComPtr<IQXHtmlItem> item = std::move(pending.back());
        pending.pop_back();
        CComPtr<IQXHtmlItem> next;
        if (item->GetNextSibling(&next) == S_OK && next)
            pending.push_back(next);
        CComPtr<IQXHtmlItem> child;
        if (item->GetFirstChild(&child) == S_OK && child)
            pending.push_back(child);
        BOOL scriptable = FALSE;
        if (FAILED(item->HasAttribute(CComBSTR("QXSERVERSCRIPTABLE"), &scriptable)) || !scriptable)
            continue;
        CString tagName;
        (void)hostaccess::ItemTagName(item, tagName);
        CString itemName = ItemText(item, tagName.CompareNoCase("A") == 0 ? "ID" : "NAME");
        if (itemName == name)
            found = true;
    }
    if (!found)
        return TRUE;
    if (pMsgId)
        *pMsgId = IDS_NAME_NOT_UNIQUE;
    return FALSE;
}

BOOL CHTMLTagPropertySheet::GotoKovrinPage() {
    for (int i = 0; i < static_cast<int>(m_pPageList->GetCount()); ++i) {
        if (PageIsOfClass(m_pPageList->GetPage(i), PageClass::KovrinParam)) {
            m_nStartPage = i;
            UpdateQXParams();
            DirtyDocument();
            return TRUE;
        }
    }
    return FALSE;
}
