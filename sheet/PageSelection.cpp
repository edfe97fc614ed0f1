/*
 * Chooses the property pages of one element without building any of them. ChooseMainPage looks the
 * tag GUID up in a table first and turns to attributes, mode and site only for the tags the table
 * leaves out. Its result decides two further steps: PageClassToBuild replaces a class that has no
 * written page, and ChooseAdditionalPages needs the main page's class to pick what follows.
 * Nothing is kept between calls; attributes are read anew through the context's callback whenever
 * a rule needs them.
 */
#include "sheet/PageSelection.h"

#include "framework/ResourceStrings.h"
#include "res/resource.h"
#include "sheet/TagGUIDs.h"

#include <algorithm>
#include <array>

namespace {

// The rows of the dispatch table that depend on the tag GUID alone.
struct GuidRow {
    const char* guid;
    PageClass pageClass;
};

// ChooseMainPage scans this table before its own branches, so a GUID listed here never reaches
// them: a row for kInput, for example, would bypass ChooseInputPage. Several GUIDs may share a
// class, as TH does with TD.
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

// A value compared with a text, and the page it selects.
struct ValueRow {
    // The TYPE rows must be in upper case, because the attribute is upper-cased before the
    // comparison and a lower-case row would match nothing.
    const char* value;
    PageClass pageClass;
};

// INPUT in ForCreate or FromPageView mode, by upper-case TYPE.
constexpr std::array kInputTypeRows = {
    ValueRow{"BUTTON", PageClass::Button},     ValueRow{"SUBMIT", PageClass::Button},
    ValueRow{"RESET", PageClass::Button},      ValueRow{"RADIO", PageClass::Radio},
    ValueRow{"CHECKBOX", PageClass::Checkbox}, ValueRow{"IMAGE", PageClass::ImageButton},
    ValueRow{"TEXT", PageClass::Text},         ValueRow{"PASSWORD", PageClass::Text},
    ValueRow{"HIDDEN", PageClass::Text},
};

// A JSP placeholder in a JSP site, by QXSERVER (compared exactly).
constexpr std::array kPlaceholderRows = {
    ValueRow{"JSP_STD", PageClass::JSP},
    ValueRow{"JSP_CTL", PageClass::JSP},
    ValueRow{"JSP_UNKNOWN", PageClass::JSPUnk},
    ValueRow{"JSP_DIR_PAGE", PageClass::JSPDir},
    ValueRow{"JSP_DIR_INCLUDE", PageClass::JSPDir},
    ValueRow{"JSP_DIR_TAGLIB", PageClass::JSPDir},
};

// A scriptlet, expression, declaration or JSP comment of the source view
// ("%", "%=", "%!", "%--"): code, not an element with attributes.
bool IsJspScriptingConstruct(const PageSelectionContext& context) {
    // A directive's name may start with '%' too, so its GUID is excepted here; it has a page of
    // its own in a JSP site.
    return context.tagName.GetLength() > 0 && context.tagName[0] == '%' &&
           context.tagGUID != tagguid::kDirective;
}

// A failed read counts as an empty value.
CString Read(const PageSelectionContext& context, const char* name) {
    CString value;
    // An unset callback is tested first because calling an empty std::function throws. On failure
    // a new string is returned, so whatever the reader had already put into value is dropped.
    if (!context.readAttribute || FAILED(context.readAttribute(name, value)))
        return CString();
    return value;
}

bool IsJSPTarget(const PageSelectionContext& context) {
    // A context without the callback counts as not being a JSP target.
    return context.isJSPTarget && context.isJSPTarget();
}

// A standard action or tag-library tag opened from the source of a JSP page.
bool IsJSPActionTag(const PageSelectionContext& context) {
    // The colon needs a prefix before it: "jsp:include" gives 3 and passes, while ":x" gives 0 and
    // "table" gives -1. The site is asked only for names that pass.
    return context.tagName.Find(':') > 0 && IsJSPTarget(context);
}

bool IsObject(const PageSelectionContext& context) {
    return context.tagGUID == tagguid::kObject;
}

MainPageChoice Page(PageClass pageClass, BOOL floating = FALSE) {
    // The destination stays unset here; only the link branch of ChooseAnchorPage fills it in.
    return MainPageChoice{pageClass, floating, {}};
}

MainPageChoice ChooseInputPage(const PageSelectionContext& context) {
    // Outside these two modes TYPE is not looked at and the Input page is taken. Within them
    // "Submit" becomes "SUBMIT" and selects Button, while a missing TYPE or one without a row,
    // such as "file", falls through to Input as well.
    if (context.forCreate || context.fromPageView) {
        CString type = Read(context, "TYPE");
        type.MakeUpper();
        for (const ValueRow& row : kInputTypeRows) {
            if (!type.IsEmpty() && type == row.value)
                return Page(row.pageClass);
        }
    }
    return Page(PageClass::Input);
}

MainPageChoice ChooseAnchorPage(const PageSelectionContext& context) {
    // Declared ahead of the two loads so that it is in force for both of them.
    mfc::ResourceModuleScope scope(tagprops::ResourceModule());
    CString nameAttribute = tp::framework::LoadStringOrThrow(IDS_ATTR_NAME);
    CString hrefAttribute = tp::framework::LoadStringOrThrow(IDS_ATTR_HREF);
    // NAME wins over HREF: an A with both gets the Anchor page and no destination.
    if (!Read(context, nameAttribute).IsEmpty())
        return Page(PageClass::Anchor);
    MainPageChoice choice = Page(PageClass::Link);
    // Set even when there is no HREF, so a link choice carries an empty string rather than
    // nullopt.
    choice.destination = Read(context, hrefAttribute);
    return choice;
}

// The two known class ids are tested before the prefix, since both start with "clsid:" and would
// otherwise end up on the ActiveX page.
std::optional<MainPageChoice> ChooseObjectPage(const PageSelectionContext& context) {
    CString classId = Read(context, "CLASSID");
    if (classId == kStaticTextClassId)
        return Page(PageClass::StaticText);
    if (classId.CompareNoCase(kJSPPlaceholderClassId) == 0) {
        // The script editor's answer comes before the site and QXSERVER are looked at, so neither
        // can change it.
        if (context.fromScriptEditor)
            return Page(PageClass::Redirect);
        if (!IsJSPTarget(context))
            return std::nullopt;
        // A placeholder whose QXSERVER is missing or has no row gets no main page at all, not the
        // generic one.
        CString server = Read(context, "QXSERVER");
        for (const ValueRow& row : kPlaceholderRows) {
            if (!server.IsEmpty() && server == row.value)
                return Page(row.pageClass);
        }
        return std::nullopt;
    }
    // "clsid:1234" has its colon at 5, giving the prefix "CLSID" and the ActiveX page. "java:Foo"
    // gives "JAVA", and text without a colon gives an empty prefix; both get the generic page. An
    // object without a CLASSID is treated as ActiveX.
    int colon = classId.Find(':');
    CString prefix = colon < 0 ? CString() : classId.Left(colon);
    prefix.MakeUpper();
    if (classId.IsEmpty() || prefix == "CLSID")
        return Page(PageClass::ActiveX);
    return Page(PageClass::Generic);
}

} // namespace

std::optional<MainPageChoice> ChooseMainPage(const PageSelectionContext& context) {
    const CString& g = context.tagGUID;
    for (const GuidRow& row : kGuidRows) {
        if (g == row.guid)
            return Page(row.pageClass);
    }
    // BODY is not in the table because its page depends on whether the sheet has a browser
    // document.
    if (g == tagguid::kBody)
        return Page(context.hasDocument ? PageClass::Page : PageClass::Body);
    if (g == tagguid::kFrame)
        return Page(PageClass::Frame, FALSE);
    if (g == tagguid::kIFrame)
        return Page(PageClass::Frame, TRUE);
    if (g == tagguid::kInput)
        return ChooseInputPage(context);
    if (g == tagguid::kA)
        return ChooseAnchorPage(context);
    if (g == tagguid::kObject)
        return ChooseObjectPage(context);
    // Tested before the checks on the tag name below, so a directive is settled by its GUID alone.
    if (g == tagguid::kDirective) {
        if (!IsJSPTarget(context))
            return std::nullopt;
        return Page(PageClass::JSPDir);
    }
    if (IsJspScriptingConstruct(context))
        return std::nullopt;
    // The tag list gives a type to the tags it defines; the others are unknown tags.
    if (IsJSPActionTag(context))
        return Page(g.IsEmpty() ? PageClass::JSPUnk : PageClass::JSP);
    return Page(PageClass::Generic);
}

std::optional<PageClass> PageClassToBuild(PageClass chosen) {
    if (PageClassExists(chosen))
        return chosen;
    // Consulted only while a class has no written page; once it has one, the test above returns it
    // and its entry here has no effect. A class left out of this list falls back to the generic
    // page.
    static constexpr std::array kWithoutStandIn = {PageClass::JSP, PageClass::JSPUnk, PageClass::JSPDir,
                                                   PageClass::StaticText, PageClass::Redirect};
    if (std::find(kWithoutStandIn.begin(), kWithoutStandIn.end(), chosen) != kWithoutStandIn.end())
        return std::nullopt;
    return PageClass::Generic;
}

AdditionalPages ChooseAdditionalPages(const PageSelectionContext& context, PageClass firstPage) {
    AdditionalPages result;
    const CString& g = context.tagGUID;
    // Appends instead of assigning, so pages chosen earlier stay in front: SELECT ends up with
    // SelectOptions, then Bind. It also sets the cache flag, which the branches that fill the list
    // directly leave false.
    auto serverPages = [&result](std::initializer_list<PageClass> pages) {
        result.pages.insert(result.pages.end(), pages);
        result.cacheServerPageData = true;
    };
    if (g == tagguid::kImg) {
        result.pages = {PageClass::ImageLayout, PageClass::Video};
    } else if (g == tagguid::kMarquee) {
        result.pages = {PageClass::MarqueeLayout};
    } else if (g == tagguid::kTD || g == tagguid::kTH) {
        result.pages = {PageClass::TDColor};
    } else if (g == tagguid::kSelect) {
        // Both views edit the options: the design view through the engine's
        // option objects, the source view as the SELECT's OPTION markup.
        result.pages.push_back(PageClass::SelectOptions);
        serverPages({PageClass::Bind});
    } else if (g == tagguid::kBody) {
        serverPages({PageClass::ActionDestination, PageClass::PageParam, PageClass::PageVar,
                     PageClass::KovrinParam, PageClass::Errors});
        // Comes after the server pages, so BODY in a JSP site gets six pages with JSPDir last.
        if (IsJSPTarget(context))
            result.pages.push_back(PageClass::JSPDir);
    } else if (g == tagguid::kA) {
        // An A whose main page is Anchor gets no further pages.
        if (firstPage == PageClass::Link)
            result.pages = {PageClass::LinkParam};
    } else if (g == tagguid::kInput) {
        // TYPE is read here in every mode, unlike in ChooseInputPage, so a radio button shown on
        // the Input page still gets BindRadioButton. A missing TYPE gives Bind.
        bool radio = Read(context, "TYPE").CompareNoCase("RADIO") == 0;
        serverPages({radio ? PageClass::BindRadioButton : PageClass::Bind});
    } else if (g == tagguid::kTextArea || g == tagguid::kOption) {
        serverPages({PageClass::Bind});
    } else if (g == tagguid::kObject) {
        if (Read(context, "CLASSID") == kStaticTextClassId)
            serverPages({PageClass::Bind});
    }
    return result;
}

bool HasInlineStylesPage(const PageSelectionContext& context) {
    if (context.tagGUID == tagguid::kDirective || IsJspScriptingConstruct(context) || IsJSPActionTag(context))
        return false;
    // An object is recognised by its GUID or by its tag name in any case, so one that comes
    // without the GUID is still checked for the placeholder ids. Objects with another CLASSID, or
    // none, keep the page.
    if (IsObject(context) || context.tagName.CompareNoCase("OBJECT") == 0) {
        CString classId = Read(context, "CLASSID");
        if (classId.CompareNoCase(kJSPPlaceholderClassId) == 0 ||
            classId.CompareNoCase(kStaticTextClassId) == 0)
            return false;
    }
    return true;
}
