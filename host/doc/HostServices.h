#pragma once

// The service library: which document is open in the editor and what kind of
// site its view targets. The program sets both up through HostContext; the
// component asks through the two functions.

#include "platform/com/Forward.h"
#include "platform/com/Unknown.h"

#include <filesystem>
#include <string>

struct IQXHTMLDoc;
struct IQXHtmlTreeExpert;
struct IQXTagList;

// The document of the current page, with a reference for the caller (ask it for
// IQXHTMLDoc); E_FAIL and null when no page is open.
HRESULT GetDocOfCurrentPage(IUnknown** ppDoc);
// "JSPTarget" for a JSP site; empty otherwise.
HRESULT GetTargetTypeOfCurrentView(BSTR* pTargetType);

namespace tp::doc {

inline constexpr const char* kJspTarget = "JSPTarget";

// What the editor has open. Set by the program; process-wide, one UI thread.
class HostContext {
public:
    static void SetCurrentDocument(IQXHTMLDoc* pDoc); // null: no page open
    static CComPtr<IQXHTMLDoc> CurrentDocument();
    static void SetTargetType(std::string targetType);
    static const std::string& TargetType();
    // The folder whose files make up the site; empty: the folder of the
    // current document's page.
    static void SetSiteRoot(std::filesystem::path root);
    static const std::filesystem::path& SiteRoot();
    // Forgets the document, the target type, the site root and the cached tree.
    static void Reset();
};

// A freshly parsed tree of the current page and the tag list it was parsed
// with, both with a reference for the caller: the page text goes into a memory
// stream that the host parser reads into a new empty tree. The tree is kept and
// handed out again while the page text stays the same, so asking twice without
// an edit parses once. E_FAIL without a current document.
HRESULT GetTreeExpertOfCurrentPage(IQXHtmlTreeExpert** ppTree, IQXTagList** ppTagList);
// How many times that function parsed, for tests and benchmarks.
long CurrentPageParseCount();

} // namespace tp::doc
