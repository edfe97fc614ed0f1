// Page selection, as the sheet applies it: the pages are built from the
// choices of PageSelection, which puts the generic page in the place of a main
// page that is not written yet.

#include "sheet/HTMLTagPropertySheet.h"

#include "framework/AdvancedPropPage.h"
#include "framework/HTMLTagPropertyPage.h"
#include "platform/mfc/ResourceModule.h"
#include "sheet/PageFactory.h"
#include "sheet/PageSelection.h"

#include <memory>

PageSelectionContext CHTMLTagPropertySheet::GetPageSelectionContext() const {
    // The reads of page selection do not change what the sheet holds, but the
    // attribute operations are not const (the design view caches an item).
    auto* self = const_cast<CHTMLTagPropertySheet*>(this);
    PageSelectionContext context;
    context.tagGUID = m_strTagGUID;
    context.tagName = m_strTagName;
    context.forCreate = m_bForCreate;
    context.fromPageView = m_bFromPageView;
    context.fromScriptEditor = m_bFromScriptEditor;
    context.hasDocument = m_pDocument != nullptr;
    context.isJSPTarget = [self] { return self->IsJSPTarget(); };
    context.readAttribute = [self](const char* name, CString& value) {
        return self->GetAttributeValue(name, value);
    };
    return context;
}

BOOL CHTMLTagPropertySheet::GetCustomPage(CHTMLTagPropertyPage** ppPage) const {
    if (!ppPage)
        return FALSE;
    *ppPage = nullptr;
    std::optional<MainPageChoice> choice = ChooseMainPage(GetPageSelectionContext());
    if (!choice)
        return FALSE;
    if (choice->destination)
        m_strDestination = *choice->destination;
    std::optional<PageClass> built = PageClassToBuild(choice->pageClass);
    if (!built)
        return FALSE;
    std::unique_ptr<CHTMLTagPropertyPage> page = CreatePageOfClass(*built, choice->floating);
    page->SetSheet(const_cast<CHTMLTagPropertySheet*>(this));
    *ppPage = page.release();
    return TRUE;
}

void CHTMLTagPropertySheet::AddAdditionalPages(const CString& tagGUID) {
    PageSelectionContext context = GetPageSelectionContext();
    context.tagGUID = tagGUID;
    PageClass first = PageClass::Count;
    if (CHTMLTagPropertyPage* page = m_pPageList->GetPage(0); page && PageIsOfClass(page, PageClass::Link))
        first = PageClass::Link;
    AdditionalPages additional = ChooseAdditionalPages(context, first);
    // An additional page whose class is not built yet is left out: the generic
    // page stands in for main pages only.
    for (PageClass pageClass : additional.pages) {
        if (auto page = CreatePageOfClass(pageClass))
            AddPage(page.release());
    }
    if (additional.cacheServerPageData)
        CacheServerPageData();
}

void CHTMLTagPropertySheet::AddPage(CHTMLTagPropertyPage* pPage) {
    if (!pPage)
        return;
    m_pPageList->AddTail(pPage);
    CPropertySheetHelp::AddPage(pPage);
    pPage->SetSheet(this);
    // The tab shows the page's caption string, else its template's title (the
    // generic page: the tag name). A page may be added from outside the
    // constructor, so the strings are made current here too.
    mfc::ResourceModuleScope scope(tagprops::ResourceModule());
    pPage->SetCaption(pPage->GetTabCaption());
}

BOOL CHTMLTagPropertySheet::ItemHasPropertiesPage() const {
    mfc::ResourceModuleScope scope(tagprops::ResourceModule());
    CHTMLTagPropertyPage* page = nullptr;
    BOOL has = GetCustomPage(&page);
    std::unique_ptr<CHTMLTagPropertyPage> owned(page);
    return has;
}

BOOL CHTMLTagPropertySheet::ItemHasInlineStylesPropertiesPage() const {
    return HasInlineStylesPage(GetPageSelectionContext());
}

BOOL CHTMLTagPropertySheet::ItemHasAdvancedPropertiesPage() const {
    return ItemHasInlineStylesPropertiesPage();
}

CString CHTMLTagPropertySheet::GetItemTypeName() {
    mfc::ResourceModuleScope scope(tagprops::ResourceModule());
    CHTMLTagPropertyPage* page = nullptr;
    if (!GetCustomPage(&page) || !page)
        return m_strTagName;
    std::unique_ptr<CHTMLTagPropertyPage> owned(page);
    return owned->GetPageCaption();
}
