#pragma once
// The page classes the sheet chooses from, and one factory per class. A page
// class joins the sheet by existing: when pages/<Class without C>.h is there
// (for example pages/TablePropPage.h declaring CTablePropPage), its factory
// builds it; until then the factory gives nothing and page selection falls back
// to the generic page for a main page and leaves an additional page out.
// Every page class is default-constructible, except CFramePropPage, which takes
// its floating flag (BOOL). A new page header is picked up when PageFactory.cpp
// is compiled again (adding the class to pages/Forward.h does that).

#include "framework/Forward.h"
#include "platform/com/WinTypes.h"

#include <memory>

enum class PageClass {
    Generic, // the ID page of elements without a page of their own
    Table,
    TR,
    TD,
    TDColor,
    Param,
    Meta,
    Page,
    Body,
    FontTag,
    Basefont,
    Image,
    ImageLayout,
    Video,
    Marquee,
    MarqueeLayout,
    Applet,
    Area,
    Map,
    Paragraph,
    Div,
    Plugin,
    Form,
    Select,
    SelectOptions,
    TextArea,
    Option,
    HR,
    Base,
    ListItem,
    Frameset,
    Frame,
    Header,
    List,
    Input,
    Button,
    Radio,
    Checkbox,
    ImageButton,
    Text,
    IEButton,
    StaticText,
    Anchor,
    Link,
    LinkParam,
    Redirect,
    ActionDestination,
    PageParam,
    PageVar,
    KovrinParam,
    Errors,
    Bind,
    BindRadioButton,
    ActiveX,
    JSP,
    JSPUnk,
    JSPDir,
    InlineStyles,
    Count
};

// Builds a page of the class, or null when that class is not part of the
// build. bFloating is the frame page's flag and is ignored by the others.
std::unique_ptr<CHTMLTagPropertyPage> CreatePageOfClass(PageClass pageClass, BOOL bFloating = FALSE);
// Whether pages of the class are part of the build.
bool PageClassExists(PageClass pageClass);
// Whether the page is of the class (or derived from it); false when the class
// is not part of the build.
bool PageIsOfClass(const CHTMLTagPropertyPage* pPage, PageClass pageClass);
