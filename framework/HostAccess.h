#pragma once
// The editor-side calls of the sheet and the page framework, in one place:
// parse-tree items, tag definitions, the parser library's escaping, the current
// document and the design view's links. Each call keeps the host's HRESULT so
// the sheet can follow its own failure rules (reads return it, writes raise it).

#include "platform/com/Com.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Collections.h"
#include "platform/mshtml/Forward.h"

#include <functional>

struct IQXHtmlItem;
struct IQXHtmlTreeExpert;
struct IQXTag;
struct IQXTagList;
struct IQXAttributeList;
struct IQXHTMLDoc;

namespace hostaccess {

// Parse-tree items (source view).
HRESULT ItemTagName(IQXHtmlItem* item, CString& name);
HRESULT ItemTag(IQXHtmlItem* item, CComPtr<IQXTag>& tag);
HRESULT ItemSetTag(IQXHtmlItem* item, IQXTag* tag);
HRESULT ItemAttribute(IQXHtmlItem* item, const char* name, CString& value);
HRESULT ItemSetAttribute(IQXHtmlItem* item, const char* name, const char* value);
HRESULT ItemRemoveAttribute(IQXHtmlItem* item, const char* name);
HRESULT ItemHasAttribute(IQXHtmlItem* item, const char* name, BOOL& has);
// The names of the item's attributes in source order.
HRESULT ItemAttributeNames(IQXHtmlItem* item, CStringArray& names);
// Calls visit for the item and every item after it in document order: its
// descendants, then its following siblings and theirs (from a tree's root: the
// whole page). visit answers false to end the walk. The walk keeps its own
// stack, so deeply nested pages do not exhaust the call stack.
void ForEachItemFrom(IQXHtmlItem* first, const std::function<bool(IQXHtmlItem*)>& visit);

// Tag definitions.
HRESULT TagName(IQXTag* tag, CString& name);
HRESULT TagGUID(IQXTag* tag, CString& guid);
// The tag-definition service, created and running.
HRESULT TagServiceGUIDForName(const char* tagName, CString& guid);
HRESULT TagServiceTagList(CComPtr<IQXTagList>& list);
HRESULT TagServiceAttributeList(CComPtr<IQXAttributeList>& list);
HRESULT TagListFind(IQXTagList* list, const char* name, CComPtr<IQXTag>& tag);
HRESULT AttributeListReset(IQXAttributeList* list);
// S_FALSE when the list has no more entries.
HRESULT AttributeListNext(IQXAttributeList* list, CString& name);

// The parser library's escaping of attribute values in the design view.
HRESULT EscapeValue(CString& value);
HRESULT UnescapeValue(CString& value);
BOOL NeedsEscape(const char* name, IQXAttributeList* list);

// The document open in the editor and the kind of site.
HRESULT CurrentDocument(CComPtr<IQXHTMLDoc>& doc);
HRESULT DocumentSetModified(IQXHTMLDoc* doc);
HRESULT DocumentText(IQXHTMLDoc* doc, CString& text);
HRESULT DocumentServerPageObject(IQXHTMLDoc* doc, CComPtr<IDispatch>& object);
HRESULT CurrentTree(CComPtr<IQXHtmlTreeExpert>& tree, CComPtr<IQXTagList>& tagList);
// The non-empty values of one attribute over the current page's elements of a
// tag, in page order (the NAMEs of its maps, of its anchors).
HRESULT CurrentPageAttributeValues(const char* tagName, const char* attribute, CStringArray& values);
CString TargetTypeOfCurrentView();

// The design view's links.
HRESULT ItemFromElement(IHTMLElement* element, const char* tagName, CComPtr<IQXHtmlItem>& item);
CString ElementName(IHTMLElement* element);

} // namespace hostaccess
