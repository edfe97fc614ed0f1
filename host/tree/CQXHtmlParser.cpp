/*
 * Turns page bytes from a stream or a string into a filled page tree. Both entry points gather the
 * whole text first and pass it to Fill, which loads it into an empty tree of this host. The class
 * factories of the tree objects are registered here too.
 */
#include "host/tree/CQXHtmlParser.h"

#include "host/tree/CQXHtmlItem.h"
#include "host/tree/CQXHtmlTreeExpert.h"
#include "host/tree/CQXNewHtmlTag.h"
#include "platform/com/Bstr.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/Stream.h"

#include <stdexcept>

namespace {

HRESULT Fill(IQXHtmlTreeExpert* pTree, std::string text, IQXTagList* pTagList) {
    CQXHtmlTreeExpert* tree = CQXHtmlTreeExpert::FromInterface(pTree);
    if (!tree) {
        return E_INVALIDARG; // only our own trees hold our nodes
    }
    if (tree->IsFilled()) {
        return E_UNEXPECTED;
    }
    // Turns a text that is too long, or memory running out, into an HRESULT for the COM caller.
    try {
        tree->Fill(std::move(text), pTagList);
    } catch (const std::length_error&) {
        return E_OUTOFMEMORY;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

} // namespace

HRESULT CQXHtmlParser::ParseStream(IStream* pStream, IQXTagList* pTagList, IQXHtmlTreeExpert* pTree) {
    if (!pStream || !pTree) {
        return E_POINTER;
    }
    std::string bytes;
    constexpr ULONG kChunk = 1u << 16;
    while (true) {
        const std::size_t at = bytes.size();
        // Grows the buffer by 64 KiB, reads straight into it and cuts it back to what arrived.
        // After a read of 100 bytes the next one starts at 100; a short read does not end the
        // loop, only an empty one does.
        bytes.resize(at + kChunk);
        ULONG read = 0;
        const HRESULT hr = pStream->Read(bytes.data() + at, kChunk, &read);
        bytes.resize(at + read);
        if (FAILED(hr)) {
            return hr;
        }
        if (read == 0) {
            break;
        }
    }
    return Fill(pTree, std::move(bytes), pTagList);
}

HRESULT CQXHtmlParser::ParseText(BSTR text, IQXTagList* pTagList, IQXHtmlTreeExpert* pTree) {
    if (!pTree) {
        return E_POINTER;
    }
    return Fill(pTree, com::BstrToUtf8(text), pTagList);
}

namespace tp::tree {

void RegisterTreeClasses() {
    // The static's initializer runs once, however often and from whichever thread this is called.
    static const bool registered = [] {
        com::RegisterClassFactory(CLSID_QXHtmlParser, com::FactoryOf<CQXHtmlParser>());
        com::RegisterClassFactory(CLSID_QXHtmlTreeExpert, com::FactoryOf<CQXHtmlTreeExpert>());
        com::RegisterClassFactory(CLSID_QXHtmlTag, com::FactoryOf<CQXNewHtmlTag>());
        return true;
    }();
    (void)registered;
}

} // namespace tp::tree
