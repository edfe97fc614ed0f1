#include "host/doc/CurrentPageTreeCache.h"
#include "host/doc/HostServices.h"
#include "host/doc/IQXHTMLDoc.h"
#include "host/tags/IQXTagList.h"
#include "host/tree/IQXHtmlParser.h"
#include "host/tree/IQXHtmlTreeExpert.h"
#include "platform/com/ClassRegistry.h"

namespace tp::doc {

HRESULT ParseWithHostParser(IStream* stream, IQXTagList* tagList, IUnknown* hostObject, REFIID riid,
                            void** ppTree) {
    if (!ppTree)
        return E_POINTER;
    *ppTree = nullptr;
    // The program registers no classes of its own: the host's parser and tree
    // are made known on first use, as the tag classes are.
    tp::tree::RegisterTreeClasses();
    CComPtr<IQXHtmlParser> parser;
    HRESULT hr = parser.CoCreateInstance(CLSID_QXHtmlParser);
    if (FAILED(hr) || FAILED(hr = OleRun(parser)))
        return hr;
    CComPtr<IQXHtmlTreeExpert> tree;
    if (FAILED(hr = tree.CoCreateInstance(CLSID_QXHtmlTreeExpert)) || FAILED(hr = OleRun(tree)))
        return hr;
    if (hostObject && FAILED(hr = tree->putref_HostObject(hostObject)))
        return hr;
    if (FAILED(hr = parser->ParseStream(stream, tagList, tree)))
        return hr;
    return tree->QueryInterface(riid, ppTree);
}

bool HostTreeWasEdited(IUnknown* tree) {
    CComQIPtr<IQXHtmlTreeExpert> expert(tree);
    BOOL edited = FALSE;
    // A tree that cannot say is not trusted to be unchanged.
    if (!expert || FAILED(expert->get_IsEdited(&edited)))
        return true;
    return edited != FALSE;
}

HRESULT GetTreeExpertOfCurrentPage(IQXHtmlTreeExpert** ppTree, IQXTagList** ppTagList) {
    if (!ppTree)
        return E_POINTER;
    *ppTree = nullptr;
    if (ppTagList)
        *ppTagList = nullptr;
    CComPtr<IQXHTMLDoc> doc = HostContext::CurrentDocument();
    if (!doc)
        return E_FAIL;
    return CurrentPageTreeCache::Get(doc, IQXHtmlTreeExpert::iid, reinterpret_cast<void**>(ppTree),
                                     ppTagList);
}

} // namespace tp::doc
