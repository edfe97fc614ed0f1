#pragma once

// Keeps the freshly parsed tree of the current page: the tree is parsed again
// only when the page text differs from the text it was parsed from, or when the
// document changed or the tree handed out was edited.

#include "platform/com/Forward.h"
#include "platform/com/Unknown.h"

#include <string>

struct IQXHTMLDoc;
struct IQXTagList;

namespace tp::doc {

// Parses the page bytes in stream into a new tree and stores that tree's riid
// interface in *ppTree. The default creates the host parser and an empty tree
// by class and hands the document's tree host object to the tree.
using PageTreeParser = HRESULT (*)(IStream* stream, IQXTagList* tagList, IUnknown* hostObject, REFIID riid,
                                   void** ppTree);
// Tells whether a tree handed out earlier was edited since (then it is not reused).
using PageTreeEditedCheck = bool (*)(IUnknown* tree);

class CurrentPageTreeCache {
public:
    // The tree of the page text of pDoc, as interface riid, and the tag list it
    // was parsed with; both with a reference for the caller.
    static HRESULT Get(IQXHTMLDoc* pDoc, REFIID riid, void** ppTree, IQXTagList** ppTagList);
    static void Clear();
    static long ParseCount();

    // For tests: another parser (null restores the default).
    static void SetParser(PageTreeParser parser, PageTreeEditedCheck editedCheck = nullptr);
};

// The default parser and check, over the host parser and tree classes.
HRESULT ParseWithHostParser(IStream* stream, IQXTagList* tagList, IUnknown* hostObject, REFIID riid,
                            void** ppTree);
bool HostTreeWasEdited(IUnknown* tree);

} // namespace tp::doc
