/*
 * Holds one parsed tree in process-wide state, together with the document, text and tag list it
 * came from. Get reads the page text first, compares it with the stored state, parses only on a
 * mismatch, and then hands out the requested interface from the stored tree. The parser and the
 * edited check are replaceable function pointers, and changing them drops the stored tree.
 */
#include "host/doc/CurrentPageTreeCache.h"

#include "host/doc/CQXHTMLDoc.h"
#include "host/doc/IQXHTMLDoc.h"
#include "host/tags/IQXTagList.h"
#include "host/tags/IQXTagService.h"
#include "platform/com/Bstr.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/Stream.h"
#include "platform/com/Utf.h"

namespace tp::doc {
namespace {

// docRef keeps the document alive while its tree is stored, so a new document cannot appear at the
// same address and pass the comparison with doc.
struct CacheState {
    IQXHTMLDoc* doc = nullptr; // identity only; the reference is in docRef
    CComPtr<IQXHTMLDoc> docRef;
    std::string text;
    CComPtr<IUnknown> tree;
    CComPtr<IQXTagList> tagList;
    long parses = 0;
    PageTreeParser parser = ParseWithHostParser;
    PageTreeEditedCheck editedCheck = HostTreeWasEdited;
};

CacheState& State() {
    static CacheState state;
    return state;
}

// The page text of a document. Our own documents give their tree's text
// without a detour through UTF-16, and an unedited tree without a copy.
class PageText {
public:
    // The view points into m_storage or straight into the document's tree, so it is good only
    // while this object lives and that tree stays unchanged.
    HRESULT Read(IQXHTMLDoc* pDoc) {
        if (CQXHTMLDoc* own = CQXHTMLDoc::FromInterface(pDoc)) {
            if (!own->Tree().isEdited()) {
                m_view = own->Tree().sourceText();
                return S_OK;
            }
            m_storage = own->CurrentText();
            m_view = m_storage;
            return S_OK;
        }
        CComBSTR text;
        HRESULT hr = pDoc->GetText(&text, TRUE);
        if (FAILED(hr))
            return hr;
        m_storage = text.ToUtf8();
        m_view = m_storage;
        return S_OK;
    }
    std::string_view View() const { return m_view; }

private:
    std::string m_storage;
    std::string_view m_view;
};

// The tag classes are registered before the service is created by its class id.
HRESULT ServiceTagList(CComPtr<IQXTagList>& tagList) {
    tp::tags::RegisterTagClasses();
    CComPtr<IQXTagService> service;
    HRESULT hr = service.CoCreateInstance(CLSID_QXTagService);
    if (FAILED(hr))
        return hr;
    if (FAILED(hr = OleRun(service)))
        return hr;
    return service->GetTagList(&tagList);
}

// The cheap pointer test comes before the text comparison. With no edited check set, a matching
// document and text are enough for reuse.
bool CanReuse(CacheState& state, IQXHTMLDoc* pDoc, std::string_view text) {
    if (!state.tree || state.doc != pDoc || state.text != text)
        return false;
    return !(state.editedCheck && state.editedCheck(state.tree));
}

} // namespace

HRESULT CurrentPageTreeCache::Get(IQXHTMLDoc* pDoc, REFIID riid, void** ppTree, IQXTagList** ppTagList) {
    if (!ppTree)
        return E_POINTER;
    *ppTree = nullptr;
    if (ppTagList)
        *ppTagList = nullptr;
    if (!pDoc)
        return E_FAIL;
    CacheState& state = State();
    PageText page;
    HRESULT hr = page.Read(pDoc);
    if (FAILED(hr))
        return hr;
    std::string_view text = page.View();

    if (!CanReuse(state, pDoc, text)) {
        CComPtr<IQXTagList> tagList;
        if (FAILED(hr = ServiceTagList(tagList)))
            return hr;
        CComPtr<IStream> stream;
        if (FAILED(hr = com::CreateMemoryStreamOf(text, stream)))
            return hr;
        CComPtr<IUnknown> hostObject;
        pDoc->GetTreeHostObject(&hostObject);
        CComPtr<IUnknown> tree;
        hr = state.parser(stream, tagList, hostObject, IUnknown::iid, reinterpret_cast<void**>(&tree));
        if (FAILED(hr))
            return hr;
        // The state changes only after a successful parse, so a failure on the way leaves the
        // former tree and its text together. The text is copied because the view ends with this
        // call.
        ++state.parses;
        state.doc = pDoc;
        state.docRef = pDoc;
        state.text.assign(text);
        state.tree = tree;
        state.tagList = tagList;
    }

    // An unsupported riid fails here, but the tree stays stored for the next call.
    if (FAILED(hr = state.tree->QueryInterface(riid, ppTree)))
        return hr;
    if (ppTagList)
        state.tagList.CopyTo(ppTagList);
    return S_OK;
}

// The parse count and the chosen parser survive; only the tree and what belongs to it are
// released.
void CurrentPageTreeCache::Clear() {
    CacheState& state = State();
    state.doc = nullptr;
    state.docRef = nullptr;
    state.text.clear();
    state.text.shrink_to_fit();
    state.tree = nullptr;
    state.tagList = nullptr;
}

long CurrentPageTreeCache::ParseCount() {
    return State().parses;
}

// The check is replaced along with the parser: a custom parser given without one runs with no
// edited check, and a null parser ignores the check passed in.
void CurrentPageTreeCache::SetParser(PageTreeParser parser, PageTreeEditedCheck editedCheck) {
    Clear();
    State().parser = parser ? parser : ParseWithHostParser;
    State().editedCheck = parser ? editedCheck : HostTreeWasEdited;
}

} // namespace tp::doc
