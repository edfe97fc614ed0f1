#pragma once
// Which pages an element's sheet gets: the main page by tag GUID (and, for a
// few tags, an attribute, the sheet's mode and the kind of site), the pages that
// follow it, and whether the Inline Styles and Advanced pages are added. The
// decision is separate from building the pages so it reads as a table.

#include "platform/com/WinTypes.h"
#include "platform/mfc/CString.h"
#include "sheet/PageFactory.h"

#include <functional>
#include <optional>
#include <vector>

struct PageSelectionContext {
    CString tagGUID;
    CString tagName;
    BOOL forCreate = FALSE;
    BOOL fromPageView = FALSE;
    BOOL fromScriptEditor = FALSE;
    // The sheet has a browser document (the design view).
    BOOL hasDocument = FALSE;
    std::function<bool()> isJSPTarget;
    // Reads an attribute of the element (the sheet's GetAttributeValue).
    std::function<HRESULT(const char* name, CString& value)> readAttribute;
};

struct MainPageChoice {
    PageClass pageClass = PageClass::Generic;
    BOOL floating = FALSE; // the frame page's flag
    // The link page sets the sheet's destination to this (the HREF).
    std::optional<CString> destination;
};

// The main page; nullopt when the element gets none.
std::optional<MainPageChoice> ChooseMainPage(const PageSelectionContext& context);

struct AdditionalPages {
    std::vector<PageClass> pages;
    // The sheet caches the server page's names after adding them.
    bool cacheServerPageData = false;
};

// The class the main page is built as: the chosen class when its page is
// written, else the generic ID page, which stands in for the page classes of
// pages/PageClasses.def that have no page yet. JSP directives, placeholders and
// static text have none until their own pages exist (nullopt): an ID written
// into them would corrupt the construct.
std::optional<PageClass> PageClassToBuild(PageClass chosen);

// The pages after the main page; firstPage is the class of the main page.
AdditionalPages ChooseAdditionalPages(const PageSelectionContext& context, PageClass firstPage);

// Whether the Inline Styles page (and, with the same answer, the Advanced
// page) is added.
bool HasInlineStylesPage(const PageSelectionContext& context);
