#pragma once
// The page classes the sheet chooses from, and one factory for them. The
// classes are the lines of pages/PageClasses.def: a written page is built by
// its factory row; a class whose page is not written yet builds nothing, and
// page selection puts the generic page in its place (PageClassToBuild).

#include "framework/Forward.h"
#include "platform/com/WinTypes.h"

#include <memory>

enum class PageClass {
    Generic, // the ID page of elements without a page of their own
#define PAGE(name, cls, header) name,
#define NO_PAGE_YET(name) name,
#include "pages/PageClasses.def"
    Count
};

// Builds a page of the class, or null when its page is not written yet.
// bFloating is the frame page's flag and is ignored by the others.
std::unique_ptr<CHTMLTagPropertyPage> CreatePageOfClass(PageClass pageClass, BOOL bFloating = FALSE);
// Whether the class has a written page.
bool PageClassExists(PageClass pageClass);
// Whether the page is of the class (or derived from it); false when the class
// has no written page.
bool PageIsOfClass(const CHTMLTagPropertyPage* pPage, PageClass pageClass);
