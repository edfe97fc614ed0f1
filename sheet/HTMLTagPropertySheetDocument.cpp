// The editor's current document as the pages reach it through the sheet: its
// text, a fresh tree of it, its modified flag, its server page object, and the
// sheet's own server-side state (server-scriptable, destination, control name).

#include "sheet/HTMLTagPropertySheet.h"

#include "framework/HostAccess.h"
#include "host/doc/IQXHTMLDoc.h"
#include "host/tags/IQXTagList.h"
#include "host/tree/IQXHtmlItem.h"
#include "platform/mfc/Exceptions.h"

HRESULT CHTMLTagPropertySheet::GetDocOfCurrentPage(IQXHTMLDoc** ppDoc) {
    if (!ppDoc)
        return E_POINTER;
    *ppDoc = nullptr;
    CComPtr<IQXHTMLDoc> doc;
    if (FAILED(hostaccess::CurrentDocument(doc)) || !doc)
        return E_FAIL;
    *ppDoc = doc.Detach();
    return S_OK;
}

CString CHTMLTagPropertySheet::GetTextOfCurrentPage() {
    CComPtr<IQXHTMLDoc> doc;
    HRESULT hr = GetDocOfCurrentPage(&doc);
    if (FAILED(hr))
        AfxThrowOleException(hr);
    CString text;
    hr = hostaccess::DocumentText(doc, text);
    if (FAILED(hr))
        AfxThrowOleException(hr);
    return text;
}

HRESULT CHTMLTagPropertySheet::GetTreeExpertOfCurrentPage(IQXHtmlTreeExpert** ppTree,
                                                          IQXTagList** ppTagList) {
    if (!ppTree)
        return E_POINTER;
    *ppTree = nullptr;
    if (ppTagList)
        *ppTagList = nullptr;
    // The host keeps one parsed tree per revision of the page, so asking again
    // without an edit costs nothing.
    CComPtr<IQXHtmlTreeExpert> tree;
    CComPtr<IQXTagList> tagList;
    HRESULT hr = hostaccess::CurrentTree(tree, tagList);
    if (FAILED(hr))
        return hr;
    *ppTree = tree.Detach();
    if (ppTagList)
        *ppTagList = tagList.Detach();
    return S_OK;
}

IQXTagList* CHTMLTagPropertySheet::GetIQXTagList() {
    // The sheet holds the list so that the pointer handed out stays valid for
    // the sheet's life.
    if (!m_pTagList && FAILED(hostaccess::TagServiceTagList(m_pTagList)))
        return nullptr;
    return m_pTagList;
}

bool CHTMLTagPropertySheet::IsJSPTarget() {
    return hostaccess::TargetTypeOfCurrentView() == "JSPTarget";
}

CComPtr<IDispatch> CHTMLTagPropertySheet::GetServerPageObject() {
    CComPtr<IQXHTMLDoc> doc;
    if (FAILED(GetDocOfCurrentPage(&doc)))
        return nullptr;
    CComPtr<IDispatch> object;
    if (FAILED(hostaccess::DocumentServerPageObject(doc, object)))
        return nullptr;
    return object;
}

void CHTMLTagPropertySheet::DirtyDocument() {
    CComPtr<IQXHTMLDoc> doc;
    if (SUCCEEDED(GetDocOfCurrentPage(&doc)))
        (void)hostaccess::DocumentSetModified(doc);
}

void CHTMLTagPropertySheet::SetServerScriptable(BOOL bServerScriptable) {
    if (bServerScriptable && !GetServerPageObject())
        return;
    m_bServerScriptable = bServerScriptable;
    EnableTabCtrl();
}

void CHTMLTagPropertySheet::SetCurrentControlName(const CString& name) {
    m_strCurrentControlName = name;
    EnableTabCtrl();
}
