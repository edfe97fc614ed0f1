#pragma once

#include "platform/com/Unknown.h"
#include "platform/mfc/CString.h"

struct IHTMLElement;
struct IQXHtmlItem;

// Links between the design view's elements and the page tree's items.
class CQXParseUtils {
public:
    // The tree item of a design-view element. E_POINTER for null arguments; E_FAIL when the element stands
    // for no node of a COM tree, or its tag name is not pszTagName (ignoring case; null or "" accepts any).
    static HRESULT GetIQXHtmlItemFromIHTMLElement(IHTMLElement* pElement, LPCTSTR pszTagName,
                                                  IQXHtmlItem** ppItem);
};

// What server script knows of an element.
class CDynamicScriptObject {
public:
    // The name server script uses for the element: its NAME, else its ID; empty when it has neither.
    static CString GetElementName(IHTMLElement* pElement);
};
