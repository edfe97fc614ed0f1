// Page selection: which pages the element's sheet gets, chosen by its tag GUID
// and, for a few tags, by an attribute, the sheet's mode and the current view.

#include "framework/AdvancedPropPage.h"
#include "framework/HTMLTagPropertyPage.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/ResourceModule.h"
#include "res/resource.h"
#include "sheet/HTMLTagPropertySheet.h"
#include "sheet/IDPropPage.h"
#include "sheet/PageFactory.h"
#include "sheet/TagGUIDs.h"

#include <array>
#include <memory>
#include <string_view>

namespace {

// The rows of the dispatch table that depend on the tag GUID alone.
struct GuidRow {
    const char* guid;
    PageClass pageClass;
};

constexpr std::array kGuidRows = {
    GuidRow{tagguid::kTable, PageClass::Table},
    GuidRow{tagguid::kTR, PageClass::TR},
    GuidRow{tagguid::kTD, PageClass::TD},
    GuidRow{tagguid::kTH, PageClass::TD},
    GuidRow{tagguid::kParam, PageClass::Param},
    GuidRow{tagguid::kMeta, PageClass::Meta},
    GuidRow{tagguid::kFont, PageClass::FontTag},
    GuidRow{tagguid::kBasefont, PageClass::Basefont},
    GuidRow{tagguid::kImg, PageClass::Image},
    GuidRow{tagguid::kMarquee, PageClass::Marquee},
    GuidRow{tagguid::kApplet, PageClass::Applet},
    GuidRow{tagguid::kArea, PageClass::Area},
    GuidRow{tagguid::kMap, PageClass::Map},
    GuidRow{tagguid::kP, PageClass::Paragraph},
    GuidRow{tagguid::kDiv, PageClass::Div},
    GuidRow{tagguid::kEmbed, PageClass::Plugin},
    GuidRow{tagguid::kForm, PageClass::Form},
    GuidRow{tagguid::kSelect, PageClass::Select},
    GuidRow{tagguid::kTextArea, PageClass::TextArea},
    GuidRow{tagguid::kOption, PageClass::Option},
    GuidRow{tagguid::kHR, PageClass::HR},
    GuidRow{tagguid::kBase, PageClass::Base},
    GuidRow{tagguid::kLI, PageClass::ListItem},
    GuidRow{tagguid::kFrameset, PageClass::Frameset},
    GuidRow{tagguid::kH1, PageClass::Header},
    GuidRow{tagguid::kH2, PageClass::Header},
    GuidRow{tagguid::kH3, PageClass::Header},
    GuidRow{tagguid::kH4, PageClass::Header},
    GuidRow{tagguid::kH5, PageClass::Header},
    GuidRow{tagguid::kH6, PageClass::Header},
    GuidRow{tagguid::kList1, PageClass::List},
    GuidRow{tagguid::kList2, PageClass::List},
    GuidRow{tagguid::kList3, PageClass::List},
    GuidRow{tagguid::kList4, PageClass::List},
    GuidRow{tagguid::kButton, PageClass::IEButton},
};

// The INPUT pages by upper-case TYPE, in ForCreate or FromPageView mode.
struct InputTypeRow {
    const char* type;
    PageClass pageClass;
};

constexpr std::array kInputTypeRows = {
    InputTypeRow{"BUTTON", PageClass::Button},     InputTypeRow{"SUBMIT", PageClass::Button},
    InputTypeRow{"RESET", PageClass::Button},      InputTypeRow{"RADIO", PageClass::Radio},
    InputTypeRow{"CHECKBOX", PageClass::Checkbox}, InputTypeRow{"IMAGE", PageClass::ImageButton},
    InputTypeRow{"TEXT", PageClass::Text},         InputTypeRow{"PASSWORD", PageClass::Text},
    InputTypeRow{"HIDDEN", PageClass::Text},
};

// The JSP placeholder pages by QXSERVER (compared exactly).
constexpr std::array kPlaceholderRows = {
    InputTypeRow{"JSP_STD", PageClass::JSP},
    InputTypeRow{"JSP_CTL", PageClass::JSP},
    InputTypeRow{"JSP_UNKNOWN", PageClass::JSPUnk},
    InputTypeRow{"JSP_DIR_PAGE", PageClass::JSPDir},
    InputTypeRow{"JSP_DIR_INCLUDE", PageClass::JSPDir},
    InputTypeRow{"JSP_DIR_TAGLIB", PageClass::JSPDir},
};

bool IsGuid(const CString& guid, const char* constant) {
    return guid == constant;
}

// A main page of the class, or the generic page while that class is not built.
CHTMLTagPropertyPage* MainPage(PageClass pageClass, BOOL bFloating = FALSE) {
    if (auto page = CreatePageOfClass(pageClass, bFloating))
        return page.release();
    return new CIDPropPage();
}

CString LoadStringOrThrow(UINT id) {
    CString text;
    if (!text.LoadString(id))
        AfxThrowResourceException();
    return text;
}

} // namespace

HRESULT CHTMLTagPropertySheet::ReadAttribute(const char* name, CString& value) const {
    // The reads of page selection do not change what the sheet holds, but the
    // attribute operations are not const (the design view caches an item).
    return const_cast<CHTMLTagPropertySheet*>(this)->GetAttributeValue(name, value);
}

CString CHTMLTagPropertySheet::ReadClassId() const {
    CString classId;
    if (FAILED(ReadAttribute("CLASSID", classId)))
        classId.Empty();
    return classId;
}

CHTMLTagPropertyPage* CHTMLTagPropertySheet::CreateInputPage() const {
    if (m_bForCreate || m_bFromPageView) {
        CString type;
        if (SUCCEEDED(ReadAttribute("TYPE", type)) && !type.IsEmpty()) {
            type.MakeUpper();
            for (const InputTypeRow& row : kInputTypeRows) {
                if (type == row.type)
                    return MainPage(row.pageClass);
            }
        }
    }
    return MainPage(PageClass::Input);
}

CHTMLTagPropertyPage* CHTMLTagPropertySheet::CreateAnchorPage() const {
    CString name;
    if (SUCCEEDED(ReadAttribute(LoadStringOrThrow(IDS_ATTR_NAME), name)) && !name.IsEmpty())
        return MainPage(PageClass::Anchor);
    CString href;
    if (FAILED(ReadAttribute(LoadStringOrThrow(IDS_ATTR_HREF), href)))
        href.Empty();
    m_strDestination = href;
    return MainPage(PageClass::Link);
}

CHTMLTagPropertyPage* CHTMLTagPropertySheet::CreateObjectPage(BOOL* pNoPage) const {
    *pNoPage = FALSE;
    CString classId = ReadClassId();
    if (classId == kStaticTextClassId)
        return MainPage(PageClass::StaticText);
    if (classId.CompareNoCase(kJSPPlaceholderClassId) == 0) {
        if (m_bFromScriptEditor)
            return MainPage(PageClass::Redirect);
        *pNoPage = TRUE;
        if (!const_cast<CHTMLTagPropertySheet*>(this)->IsJSPTarget())
            return nullptr;
        CString server;
        if (FAILED(ReadAttribute("QXSERVER", server)) || server.IsEmpty())
            return nullptr;
        for (const InputTypeRow& row : kPlaceholderRows) {
            if (server == row.type) {
                *pNoPage = FALSE;
                return MainPage(row.pageClass);
            }
        }
        return nullptr;
    }
    int colon = classId.Find(':');
    CString prefix = colon < 0 ? CString() : classId.Left(colon);
    prefix.MakeUpper();
    if (classId.IsEmpty() || prefix == "CLSID")
        return MainPage(PageClass::ActiveX);
    return new CIDPropPage();
}

BOOL CHTMLTagPropertySheet::GetCustomPage(CHTMLTagPropertyPage** ppPage) const {
    if (!ppPage)
        return FALSE;
    *ppPage = nullptr;
    const CString& guid = m_strTagGUID;
    CHTMLTagPropertyPage* page = nullptr;
    for (const GuidRow& row : kGuidRows) {
        if (IsGuid(guid, row.guid)) {
            page = MainPage(row.pageClass);
            break;
        }
    }
    if (page) {
        // found in the plain rows
    } else if (IsGuid(guid, tagguid::kBody)) {
        page = MainPage(m_pDocument ? PageClass::Page : PageClass::Body);
    } else if (IsGuid(guid, tagguid::kFrame)) {
        page = MainPage(PageClass::Frame, FALSE);
    } else if (IsGuid(guid, tagguid::kIFrame)) {
        page = MainPage(PageClass::Frame, TRUE);
    } else if (IsGuid(guid, tagguid::kInput)) {
        page = CreateInputPage();
    } else if (IsGuid(guid, tagguid::kA)) {
        page = CreateAnchorPage();
    } else if (IsGuid(guid, tagguid::kObject)) {
        BOOL noPage = FALSE;
        page = CreateObjectPage(&noPage);
        if (noPage)
            return FALSE;
    } else if (IsGuid(guid, tagguid::kDirective)) {
        if (!const_cast<CHTMLTagPropertySheet*>(this)->IsJSPTarget())
            return FALSE;
        page = MainPage(PageClass::JSPDir);
    } else {
        page = new CIDPropPage();
    }
    page->SetSheet(const_cast<CHTMLTagPropertySheet*>(this));
    *ppPage = page;
    return TRUE;
}

void CHTMLTagPropertySheet::AddAdditionalPages(const CString& tagGUID) {
    // An additional page whose class is not built yet is left out: the generic
    // page stands in for main pages only.
    auto add = [this](PageClass pageClass) {
        if (auto page = CreatePageOfClass(pageClass))
            AddPage(page.release());
    };
    const CString& g = tagGUID;
    if (IsGuid(g, tagguid::kImg)) {
        add(PageClass::ImageLayout);
        add(PageClass::Video);
    } else if (IsGuid(g, tagguid::kMarquee)) {
        add(PageClass::MarqueeLayout);
    } else if (IsGuid(g, tagguid::kTD) || IsGuid(g, tagguid::kTH)) {
        add(PageClass::TDColor);
    } else if (IsGuid(g, tagguid::kSelect)) {
        if (m_bFromPageView)
            add(PageClass::SelectOptions);
        add(PageClass::Bind);
        CacheServerPageData();
    } else if (IsGuid(g, tagguid::kBody)) {
        add(PageClass::ActionDestination);
        add(PageClass::PageParam);
        add(PageClass::PageVar);
        add(PageClass::KovrinParam);
        add(PageClass::Errors);
        CacheServerPageData();
        if (IsJSPTarget())
            add(PageClass::JSPDir);
    } else if (IsGuid(g, tagguid::kA)) {
        if (PageIsOfClass(m_pPageList->GetPage(0), PageClass::Link))
            add(PageClass::LinkParam);
    } else if (IsGuid(g, tagguid::kInput)) {
        CString type;
        bool radio = SUCCEEDED(GetAttributeValue("TYPE", type)) && type.CompareNoCase("RADIO") == 0;
        add(radio ? PageClass::BindRadioButton : PageClass::Bind);
        CacheServerPageData();
    } else if (IsGuid(g, tagguid::kTextArea) || IsGuid(g, tagguid::kOption)) {
        add(PageClass::Bind);
        CacheServerPageData();
    } else if (IsGuid(g, tagguid::kObject)) {
        if (ReadClassId() == kStaticTextClassId) {
            add(PageClass::Bind);
            CacheServerPageData();
        }
    }
}

void CHTMLTagPropertySheet::AddPage(CHTMLTagPropertyPage* pPage) {
    if (!pPage)
        return;
    m_pPageList->AddTail(pPage);
    CPropertySheetHelp::AddPage(pPage);
    pPage->SetSheet(this);
}

BOOL CHTMLTagPropertySheet::ItemHasPropertiesPage() const {
    mfc::ResourceModuleScope scope(tagprops::ResourceModule());
    CHTMLTagPropertyPage* page = nullptr;
    BOOL has = GetCustomPage(&page);
    delete page;
    return has;
}

BOOL CHTMLTagPropertySheet::ItemHasInlineStylesPropertiesPage() const {
    if (IsGuid(m_strTagGUID, tagguid::kDirective))
        return FALSE;
    if (IsGuid(m_strTagGUID, tagguid::kObject)) {
        CString classId = ReadClassId();
        if (classId.CompareNoCase(kJSPPlaceholderClassId) == 0 ||
            classId.CompareNoCase(kStaticTextClassId) == 0)
            return FALSE;
    }
    return TRUE;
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
