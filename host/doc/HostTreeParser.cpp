#include "host/doc/CurrentPageTreeCache.h"

namespace tp::doc {

HRESULT ParseWithHostParser(IStream* stream, IQXTagList* tagList, IUnknown* hostObject, REFIID riid,
                            void** ppTree) {
    if (!ppTree)
        return E_POINTER;
    *ppTree = nullptr;
    // FIXME: create the host parser and tree once their interfaces are published.
    return REGDB_E_CLASSNOTREG;
}

bool HostTreeWasEdited(IUnknown* tree) {
    return false;
}

} // namespace tp::doc
