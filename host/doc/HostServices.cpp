/*
 * Keeps the current document, target type and site root in one process-wide context, which the
 * global functions at the end read for callers that need COM types. The page tree cache follows
 * this context: switching documents or resetting clears it.
 */
#include "host/doc/HostServices.h"

#include "host/doc/CurrentPageTreeCache.h"
#include "host/doc/IQXHTMLDoc.h"
#include "platform/com/Bstr.h"

namespace tp::doc {
namespace {

struct Context {
    CComPtr<IQXHTMLDoc> document;
    std::string targetType;
    std::filesystem::path siteRoot;
};

Context& TheContext() {
    static Context context;
    return context;
}

} // namespace

void HostContext::SetCurrentDocument(IQXHTMLDoc* pDoc) {
    // Setting the same document again returns early, so its parsed tree stays available.
    if (TheContext().document.Get() == pDoc)
        return;
    // A tree of another page must never be handed out for this one.
    CurrentPageTreeCache::Clear();
    TheContext().document = pDoc;
}

CComPtr<IQXHTMLDoc> HostContext::CurrentDocument() {
    return TheContext().document;
}

void HostContext::SetTargetType(std::string targetType) {
    TheContext().targetType = std::move(targetType);
}

// The reference is to the shared string itself, so a later SetTargetType or Reset changes what the
// caller sees.
const std::string& HostContext::TargetType() {
    return TheContext().targetType;
}

void HostContext::SetSiteRoot(std::filesystem::path root) {
    TheContext().siteRoot = std::move(root);
}

const std::filesystem::path& HostContext::SiteRoot() {
    return TheContext().siteRoot;
}

// The parse count is not reset, so callers should compare counts before and after.
void HostContext::Reset() {
    CurrentPageTreeCache::Clear();
    TheContext().document = nullptr;
    TheContext().targetType.clear();
    TheContext().siteRoot.clear();
}

long CurrentPageParseCount() {
    return CurrentPageTreeCache::ParseCount();
}

} // namespace tp::doc

HRESULT GetDocOfCurrentPage(IUnknown** ppDoc) {
    if (!ppDoc)
        return E_POINTER;
    *ppDoc = nullptr;
    CComPtr<IQXHTMLDoc> document = tp::doc::HostContext::CurrentDocument();
    if (!document)
        return E_FAIL;
    // QueryInterface adds the caller's own reference; the local one ends with this function.
    return document->QueryInterface(IUnknown::iid, reinterpret_cast<void**>(ppDoc));
}

HRESULT GetTargetTypeOfCurrentView(BSTR* pTargetType) {
    if (!pTargetType)
        return E_POINTER;
    *pTargetType = com::AllocBstr(std::string_view(tp::doc::HostContext::TargetType()));
    return S_OK;
}
