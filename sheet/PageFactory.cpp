/*
 * Turns a PageClass value into a new property page, tells whether the build has that page, and
 * tests whether a given page is of that kind. The choice of pages is made at compile time: a
 * header found by __has_include brings in a PageTraits specialisation, and a missing one leaves
 * the primary template in force. Row packs the three members of PageTraits into an entry of the
 * constant table kRows. The three public functions reach that entry through FindRow, with the
 * enumeration value as index. Nothing here changes at run time, so they can be called in any
 * order.
 */
#include "sheet/PageFactory.h"

#include "framework/HTMLTagPropertyPage.h"
#include "sheet/IDPropPage.h"

#include <array>

// The page classes that are part of the build, each by its header. The headers
// come first, outside any namespace, so their classes keep their own names.
// The pages folder's Forward.h lists its classes: including it makes this file
// build again whenever a page class is added to that list.
#if __has_include("pages/Forward.h")
#include "pages/Forward.h"
#endif
#if __has_include("pages/TablePropPage.h")
#include "pages/TablePropPage.h"
#endif
#if __has_include("pages/TRPropPage.h")
#include "pages/TRPropPage.h"
#endif
#if __has_include("pages/TDPropPage.h")
#include "pages/TDPropPage.h"
#endif
#if __has_include("pages/TDColorPropPage.h")
#include "pages/TDColorPropPage.h"
#endif
#if __has_include("pages/ParamPropPage.h")
#include "pages/ParamPropPage.h"
#endif
#if __has_include("pages/MetaPropPage.h")
#include "pages/MetaPropPage.h"
#endif
#if __has_include("pages/PagePropPage.h")
#include "pages/PagePropPage.h"
#endif
#if __has_include("pages/BodyPropPage.h")
#include "pages/BodyPropPage.h"
#endif
#if __has_include("pages/FontTagPropPage.h")
#include "pages/FontTagPropPage.h"
#endif
#if __has_include("pages/BasefontPropPage.h")
#include "pages/BasefontPropPage.h"
#endif
#if __has_include("pages/ImagePropPage.h")
#include "pages/ImagePropPage.h"
#endif
#if __has_include("pages/ImageLayoutPropPage.h")
#include "pages/ImageLayoutPropPage.h"
#endif
#if __has_include("pages/VideoPropPage.h")
#include "pages/VideoPropPage.h"
#endif
#if __has_include("pages/MarqueePropPage.h")
#include "pages/MarqueePropPage.h"
#endif
#if __has_include("pages/MarqueeLayoutPropPage.h")
#include "pages/MarqueeLayoutPropPage.h"
#endif
#if __has_include("pages/AppletPropPage.h")
#include "pages/AppletPropPage.h"
#endif
#if __has_include("pages/AreaPropPage.h")
#include "pages/AreaPropPage.h"
#endif
#if __has_include("pages/MapPropPage.h")
#include "pages/MapPropPage.h"
#endif
#if __has_include("pages/ParagraphPropPage.h")
#include "pages/ParagraphPropPage.h"
#endif
#if __has_include("pages/DivPropPage.h")
#include "pages/DivPropPage.h"
#endif
#if __has_include("pages/PluginPropPage.h")
#include "pages/PluginPropPage.h"
#endif
#if __has_include("pages/FormPropPage.h")
#include "pages/FormPropPage.h"
#endif
#if __has_include("pages/SelectPropPage.h")
#include "pages/SelectPropPage.h"
#endif
#if __has_include("pages/SelectOptionsPropPage.h")
#include "pages/SelectOptionsPropPage.h"
#endif
#if __has_include("pages/TextAreaPropPage.h")
#include "pages/TextAreaPropPage.h"
#endif
#if __has_include("pages/OptionPropPage.h")
#include "pages/OptionPropPage.h"
#endif
#if __has_include("pages/HRPropPage.h")
#include "pages/HRPropPage.h"
#endif
#if __has_include("pages/BasePropPage.h")
#include "pages/BasePropPage.h"
#endif
#if __has_include("pages/ListItemPropPage.h")
#include "pages/ListItemPropPage.h"
#endif
#if __has_include("pages/FramesetPropPage.h")
#include "pages/FramesetPropPage.h"
#endif
#if __has_include("pages/FramePropPage.h")
#include "pages/FramePropPage.h"
#endif
#if __has_include("pages/HeaderPropPage.h")
#include "pages/HeaderPropPage.h"
#endif
#if __has_include("pages/ListPropPage.h")
#include "pages/ListPropPage.h"
#endif
#if __has_include("pages/InputPropPage.h")
#include "pages/InputPropPage.h"
#endif
#if __has_include("pages/ButtonPropPage.h")
#include "pages/ButtonPropPage.h"
#endif
#if __has_include("pages/RadioPropPage.h")
#include "pages/RadioPropPage.h"
#endif
#if __has_include("pages/CheckboxPropPage.h")
#include "pages/CheckboxPropPage.h"
#endif
#if __has_include("pages/ImageButtonPropPage.h")
#include "pages/ImageButtonPropPage.h"
#endif
#if __has_include("pages/TextPropPage.h")
#include "pages/TextPropPage.h"
#endif
#if __has_include("pages/IEButtonPropPage.h")
#include "pages/IEButtonPropPage.h"
#endif
#if __has_include("pages/StaticTextPropPage.h")
#include "pages/StaticTextPropPage.h"
#endif
#if __has_include("pages/AnchorPropPage.h")
#include "pages/AnchorPropPage.h"
#endif
#if __has_include("pages/LinkPropPage.h")
#include "pages/LinkPropPage.h"
#endif
#if __has_include("pages/LinkParamPropPage.h")
#include "pages/LinkParamPropPage.h"
#endif
#if __has_include("pages/RedirectPropPage.h")
#include "pages/RedirectPropPage.h"
#endif
#if __has_include("pages/ActionDestinationPropPage.h")
#include "pages/ActionDestinationPropPage.h"
#endif
#if __has_include("pages/PageParamPropPage.h")
#include "pages/PageParamPropPage.h"
#endif
#if __has_include("pages/PageVarPropPage.h")
#include "pages/PageVarPropPage.h"
#endif
#if __has_include("pages/KovrinParamPropPage.h")
#include "pages/KovrinParamPropPage.h"
#endif
#if __has_include("pages/ErrorsPropPage.h")
#include "pages/ErrorsPropPage.h"
#endif
#if __has_include("pages/BindPropPage.h")
#include "pages/BindPropPage.h"
#endif
#if __has_include("pages/BindRadioButtonPropPage.h")
#include "pages/BindRadioButtonPropPage.h"
#endif
#if __has_include("pages/ActiveXPropPage.h")
#include "pages/ActiveXPropPage.h"
#endif
#if __has_include("pages/JSPPropPage.h")
#include "pages/JSPPropPage.h"
#endif
#if __has_include("pages/JSPUnkPropPage.h")
#include "pages/JSPUnkPropPage.h"
#endif
#if __has_include("pages/JSPDirPropPage.h")
#include "pages/JSPDirPropPage.h"
#endif
#if __has_include("pages/InlineStylesPropPage.h")
#include "pages/InlineStylesPropPage.h"
#endif

namespace {

// A page class without its header in the build: no page, no kind.
template <PageClass C> struct PageTraits {
    // A compile-time constant, so the table can report that a class is absent without trying to
    // create a page and looking for null.
    static constexpr bool kExists = false;
    // Returns an empty pointer but is still a real function. The row of an absent class therefore
    // holds a valid address, and CreatePageOfClass can call through it without testing kExists
    // first.
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL) { return nullptr; }
    // Answers false for a live page as well as for null. With the class out of the build no object
    // of it can exist, and there is no type to name in a cast.
    static bool Is(const CHTMLTagPropertyPage*) { return false; }
};

// The one specialisation without an #if around it, since sheet/IDPropPage.h is included
// unconditionally. Generic can be created in any build, even one with no pages folder at all, so a
// caller can fall back on it when PageClassExists says no for a more specific class.
template <> struct PageTraits<PageClass::Generic> {
    static constexpr bool kExists = true;
    // The unique_ptr to the derived page converts to one to the base class, and ownership goes to
    // the caller. The page is later deleted through the base pointer, which relies on a virtual
    // destructor in the base.
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL) { return std::make_unique<CIDPropPage>(); }
    // dynamic_cast looks at the run-time type, so a class derived from CIDPropPage would also
    // count as Generic. A null p casts to null and gives false.
    static bool Is(const CHTMLTagPropertyPage* p) { return dynamic_cast<const CIDPropPage*>(p) != nullptr; }
};

// How each page class that is built is made and recognised.
#if __has_include("pages/TablePropPage.h")
template <> struct PageTraits<PageClass::Table> {
    // The #if around a specialisation tests the same path as the one around its #include at the
    // top. Keep the two in step: a header included without its specialisation compiles, yet the
    // class is then reported as absent and never created.
    static constexpr bool kExists = true;
    // Each Create has the same signature, because its address is stored in the single pointer type
    // PageClassRow::create. bFloating is part of that signature even where, as here, the
    // constructor takes no argument.
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CTablePropPage>();
    }
    // The cast needs the full definition of CTablePropPage, not just a forward declaration. That
    // is why a page header must be included, and why the list in pages/Forward.h cannot stand in
    // for it.
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CTablePropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/TRPropPage.h")
// A specialisation has to be declared before the first use that would instantiate the primary
// template for the same value. Here that use is Row<PageClass::TR>() in kRows, so these blocks
// must stay above the table.
template <> struct PageTraits<PageClass::TR> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CTRPropPage>();
    }
    // The test depends on run-time type information being enabled for the build. It compares C++
    // types and does not look at the tag being edited, so a page keeps its kind whatever element
    // it is showing.
    static bool Is(const CHTMLTagPropertyPage* p) { return dynamic_cast<const CTRPropPage*>(p) != nullptr; }
};
#endif
#if __has_include("pages/TDPropPage.h")
// The enumerator and the C++ class are tied together in this block alone: TD leads to CTDPropPage
// in both Create and Is. Change both together, or a page made for TD would not be recognised as
// TD.
template <> struct PageTraits<PageClass::TD> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CTDPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) { return dynamic_cast<const CTDPropPage*>(p) != nullptr; }
};
#endif
#if __has_include("pages/TDColorPropPage.h")
// TD and TDColor depend on separate headers. A build with TDPropPage.h but without
// TDColorPropPage.h answers true for PageClassExists(PageClass::TD) and false for
// PageClass::TDColor, and CreatePageOfClass returns null for the second.
template <> struct PageTraits<PageClass::TDColor> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CTDColorPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CTDColorPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/ParamPropPage.h")
// Param, LinkParam, PageParam and KovrinParam are four separate kinds with a class each. Similar
// names give no link between them here: a page made for one matches another only if their classes
// are related by inheritance.
template <> struct PageTraits<PageClass::Param> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CParamPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CParamPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/MetaPropPage.h")
template <> struct PageTraits<PageClass::Meta> {
    static constexpr bool kExists = true;
    // Each call makes a new object. Nothing is cached or shared, so two requests for the same kind
    // yield two independent pages, each with its own owner.
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CMetaPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) { return dynamic_cast<const CMetaPropPage*>(p) != nullptr; }
};
#endif
#if __has_include("pages/PagePropPage.h")
// PageClass::Page is one kind among the others, served by CPagePropPage. It is not a wildcard for
// any property page, and Is returns false for pages of unrelated classes.
template <> struct PageTraits<PageClass::Page> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CPagePropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) { return dynamic_cast<const CPagePropPage*>(p) != nullptr; }
};
#endif
#if __has_include("pages/BodyPropPage.h")
template <> struct PageTraits<PageClass::Body> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        // Construction is all that happens here. The page gets no tag, sheet or window from the
        // factory, so connecting it to those is left to the code that receives it.
        return std::make_unique<CBodyPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) { return dynamic_cast<const CBodyPropPage*>(p) != nullptr; }
};
#endif
#if __has_include("pages/FontTagPropPage.h")
// FontTag and Basefont are kept apart although both names speak of fonts: each has its own
// enumerator, header and table row, and one can be built without the other.
template <> struct PageTraits<PageClass::FontTag> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CFontTagPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CFontTagPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/BasefontPropPage.h")
template <> struct PageTraits<PageClass::Basefont> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CBasefontPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CBasefontPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/ImagePropPage.h")
template <> struct PageTraits<PageClass::Image> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        // make_unique throws if memory runs out or the constructor throws; it does not return
        // null. A null result from CreatePageOfClass therefore means that the class is not built
        // or the value is out of range, not that construction failed.
        return std::make_unique<CImagePropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CImagePropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/ImageLayoutPropPage.h")
// Image and ImageLayout give two pages from two separate calls. Creating the first does not bring
// the second along, so a caller that wants both has to ask for both and handle a null for either
// one.
template <> struct PageTraits<PageClass::ImageLayout> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CImageLayoutPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CImageLayoutPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/VideoPropPage.h")
template <> struct PageTraits<PageClass::Video> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CVideoPropPage>();
    }
    // The parameter is a pointer to const and the cast keeps that const, so asking about a page
    // cannot change it. The pointer is borrowed for the length of the call and is not stored.
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CVideoPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/MarqueePropPage.h")
template <> struct PageTraits<PageClass::Marquee> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CMarqueePropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CMarqueePropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/MarqueeLayoutPropPage.h")
// Marquee and MarqueeLayout follow the same split as Image and ImageLayout: two enumerators, two
// headers, and presence in the build decided for each on its own.
template <> struct PageTraits<PageClass::MarqueeLayout> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CMarqueeLayoutPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CMarqueeLayoutPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/AppletPropPage.h")
// When pages/AppletPropPage.h is absent this whole block disappears, and the name CAppletPropPage
// with it. Row<PageClass::Applet>() still compiles, because the primary template then supplies its
// three members.
template <> struct PageTraits<PageClass::Applet> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CAppletPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CAppletPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/AreaPropPage.h")
template <> struct PageTraits<PageClass::Area> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CAreaPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) { return dynamic_cast<const CAreaPropPage*>(p) != nullptr; }
};
#endif
#if __has_include("pages/MapPropPage.h")
// Defining the specialisation inside the unnamed namespace keeps it local to this source file.
// Another file that needs to know about Map has to go through the public functions instead of
// PageTraits.
template <> struct PageTraits<PageClass::Map> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CMapPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) { return dynamic_cast<const CMapPropPage*>(p) != nullptr; }
};
#endif
#if __has_include("pages/ParagraphPropPage.h")
// A new page class follows this pattern in three places: a guarded #include at the top, a guarded
// specialisation like this one, and a Row entry in kRows at the position of its enumerator.
template <> struct PageTraits<PageClass::Paragraph> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CParagraphPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CParagraphPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/DivPropPage.h")
template <> struct PageTraits<PageClass::Div> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CDivPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) { return dynamic_cast<const CDivPropPage*>(p) != nullptr; }
};
#endif
#if __has_include("pages/PluginPropPage.h")
// An explicit specialisation inherits nothing from the primary template. It has to define kExists,
// Create and Is itself, since Row names all three; leaving one out stops the build at the Plugin
// row.
template <> struct PageTraits<PageClass::Plugin> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CPluginPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CPluginPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/FormPropPage.h")
template <> struct PageTraits<PageClass::Form> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CFormPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) { return dynamic_cast<const CFormPropPage*>(p) != nullptr; }
};
#endif
#if __has_include("pages/SelectPropPage.h")
// Select and SelectOptions are asked for separately, and Option is a third kind with its own
// class. A false answer for one says nothing about the other two.
template <> struct PageTraits<PageClass::Select> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CSelectPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CSelectPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/SelectOptionsPropPage.h")
template <> struct PageTraits<PageClass::SelectOptions> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CSelectOptionsPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CSelectOptionsPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/TextAreaPropPage.h")
template <> struct PageTraits<PageClass::TextArea> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CTextAreaPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CTextAreaPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/OptionPropPage.h")
// The order of these blocks among themselves has no effect, because each is found by its
// enumerator. The position of the entries in kRows is what counts, as that table is read by index.
template <> struct PageTraits<PageClass::Option> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<COptionPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const COptionPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/HRPropPage.h")
template <> struct PageTraits<PageClass::HR> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CHRPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) { return dynamic_cast<const CHRPropPage*>(p) != nullptr; }
};
#endif
#if __has_include("pages/BasePropPage.h")
// PageClass::Base means the page class CBasePropPage. It is not the common base class
// CHTMLTagPropertyPage, so a page of another kind does not match merely by being a property page.
template <> struct PageTraits<PageClass::Base> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CBasePropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) { return dynamic_cast<const CBasePropPage*>(p) != nullptr; }
};
#endif
#if __has_include("pages/ListItemPropPage.h")
template <> struct PageTraits<PageClass::ListItem> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CListItemPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CListItemPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/FramesetPropPage.h")
// Frameset and Frame differ in how they are created: CFramesetPropPage is built without arguments,
// while the Frame block passes bFloating on to its constructor.
template <> struct PageTraits<PageClass::Frameset> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CFramesetPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CFramesetPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/FramePropPage.h")
// The one kind for which the second argument of CreatePageOfClass matters. The other Create
// functions drop it, so passing TRUE or FALSE for them gives the same construction.
template <> struct PageTraits<PageClass::Frame> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        // bFloating goes to the constructor, so the choice is made before the page exists.
        // PageIsOfClass cannot tell the two variants apart afterwards, as both are CFramePropPage
        // objects and match PageClass::Frame.
        return std::make_unique<CFramePropPage>(bFloating);
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CFramePropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/HeaderPropPage.h")
// PageClass::Header is served by CHeaderPropPage from pages/HeaderPropPage.h. The word has nothing
// to do with the C++ headers that decide which blocks are compiled.
template <> struct PageTraits<PageClass::Header> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CHeaderPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CHeaderPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/ListPropPage.h")
template <> struct PageTraits<PageClass::List> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CListPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) { return dynamic_cast<const CListPropPage*>(p) != nullptr; }
};
#endif
#if __has_include("pages/InputPropPage.h")
// Is accepts derived classes too. If a more specific form page were derived from CInputPropPage,
// it would match both Input and its own kind, so code that tests several kinds in turn should ask
// for the more derived one first.
template <> struct PageTraits<PageClass::Input> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CInputPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CInputPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/ButtonPropPage.h")
template <> struct PageTraits<PageClass::Button> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CButtonPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CButtonPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/RadioPropPage.h")
// Radio and BindRadioButton are distinct kinds with distinct classes, and the answer for one is
// not taken from the other. The same holds for Button, ImageButton and IEButton.
template <> struct PageTraits<PageClass::Radio> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CRadioPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CRadioPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/CheckboxPropPage.h")
template <> struct PageTraits<PageClass::Checkbox> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CCheckboxPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CCheckboxPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/ImageButtonPropPage.h")
// ImageButton has its own page class and does not reuse the block for Image. Removing
// ImagePropPage.h from the build would not by itself make this kind unavailable in the table.
template <> struct PageTraits<PageClass::ImageButton> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CImageButtonPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CImageButtonPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/TextPropPage.h")
// Text, TextArea and StaticText are three kinds. Mixing up the enumerators still compiles, since
// all Create functions return the same base type, so the mistake would show only as the wrong page
// at run time.
template <> struct PageTraits<PageClass::Text> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CTextPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) { return dynamic_cast<const CTextPropPage*>(p) != nullptr; }
};
#endif
#if __has_include("pages/IEButtonPropPage.h")
template <> struct PageTraits<PageClass::IEButton> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CIEButtonPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CIEButtonPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/StaticTextPropPage.h")
template <> struct PageTraits<PageClass::StaticText> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CStaticTextPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CStaticTextPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/AnchorPropPage.h")
// Anchor and Link are looked up independently, and nothing here treats one as a substitute for the
// other. If one is missing, its row yields null and the caller decides what to show.
template <> struct PageTraits<PageClass::Anchor> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CAnchorPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CAnchorPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/LinkPropPage.h")
template <> struct PageTraits<PageClass::Link> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CLinkPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) { return dynamic_cast<const CLinkPropPage*>(p) != nullptr; }
};
#endif
#if __has_include("pages/LinkParamPropPage.h")
template <> struct PageTraits<PageClass::LinkParam> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CLinkParamPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CLinkParamPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/RedirectPropPage.h")
// Because presence is decided by __has_include, adding or removing a page header changes the
// result only when this source file is compiled again. A stale object file keeps the earlier set
// of pages.
template <> struct PageTraits<PageClass::Redirect> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CRedirectPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CRedirectPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/ActionDestinationPropPage.h")
template <> struct PageTraits<PageClass::ActionDestination> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CActionDestinationPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CActionDestinationPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/PageParamPropPage.h")
// PageParam and PageVar have separate rows even though both names start with Page. Neither is a
// variant of PageClass::Page as far as this table is concerned.
template <> struct PageTraits<PageClass::PageParam> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CPageParamPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CPageParamPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/PageVarPropPage.h")
template <> struct PageTraits<PageClass::PageVar> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CPageVarPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CPageVarPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/KovrinParamPropPage.h")
template <> struct PageTraits<PageClass::KovrinParam> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CKovrinParamPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CKovrinParamPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/ErrorsPropPage.h")
// The class name inside Create and Is must match the one the header declares in the global
// namespace. The headers are included outside any namespace, so CErrorsPropPage is found from
// within this unnamed one.
template <> struct PageTraits<PageClass::Errors> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CErrorsPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CErrorsPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/BindPropPage.h")
template <> struct PageTraits<PageClass::Bind> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CBindPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) { return dynamic_cast<const CBindPropPage*>(p) != nullptr; }
};
#endif
#if __has_include("pages/BindRadioButtonPropPage.h")
template <> struct PageTraits<PageClass::BindRadioButton> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CBindRadioButtonPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CBindRadioButtonPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/ActiveXPropPage.h")
// ActiveX is created like the others, by a constructor without arguments. Any data about a
// particular control has to reach the page after CreatePageOfClass has returned it.
template <> struct PageTraits<PageClass::ActiveX> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CActiveXPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CActiveXPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/JSPPropPage.h")
template <> struct PageTraits<PageClass::JSP> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CJSPPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) { return dynamic_cast<const CJSPPropPage*>(p) != nullptr; }
};
#endif
#if __has_include("pages/JSPUnkPropPage.h")
// JSP, JSPUnk and JSPDir are three kinds with no fallback between them here. Asking for JSP in a
// build that has just JSPUnkPropPage.h returns null, not a CJSPUnkPropPage.
template <> struct PageTraits<PageClass::JSPUnk> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CJSPUnkPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CJSPUnkPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/JSPDirPropPage.h")
template <> struct PageTraits<PageClass::JSPDir> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CJSPDirPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CJSPDirPropPage*>(p) != nullptr;
    }
};
#endif
#if __has_include("pages/InlineStylesPropPage.h")
// The last specialisation, and its row is also the last in kRows, at index 57 when counting
// Generic as 0.
template <> struct PageTraits<PageClass::InlineStyles> {
    static constexpr bool kExists = true;
    static std::unique_ptr<CHTMLTagPropertyPage> Create(BOOL bFloating) {
        return std::make_unique<CInlineStylesPropPage>();
    }
    static bool Is(const CHTMLTagPropertyPage* p) {
        return dynamic_cast<const CInlineStylesPropPage*>(p) != nullptr;
    }
};
#endif

// One table entry, holding a flag and two plain function pointers. It owns nothing and needs no
// set-up at run time, which lets the whole table be a compile-time constant. The order of the
// members matters, because Row fills them by position.
struct PageClassRow {
    // Kept beside create so that the presence of a page can be asked for without building one and
    // throwing it away.
    bool exists;
    // Non-null in any row made by Row, even for an absent class. An enumerator added before Count
    // without a matching Row entry would leave the last array element zeroed, with a null pointer
    // here that CreatePageOfClass would call, so the table must grow with the enumeration.
    std::unique_ptr<CHTMLTagPropertyPage> (*create)(BOOL);
    // Takes the page as a base pointer, so that one pointer type serves the checks for all kinds;
    // the concrete type is named inside the Is function it points to.
    bool (*is)(const CHTMLTagPropertyPage*);
};

// Turns a compile-time enumerator into run-time data. The enumerator is a template argument and so
// must be a constant, while the public functions receive theirs as a variable; the table filled by
// Row bridges the two without a long switch.
template <PageClass C> constexpr PageClassRow Row() {
    // Reading these members picks the specialisation if one has been declared and the primary
    // template if not. With pages/TRPropPage.h absent, the TR row becomes false plus the two stub
    // functions.
    return {PageTraits<C>::kExists, &PageTraits<C>::Create, &PageTraits<C>::Is};
}

// In the order of the PageClass enumeration.
constexpr std::array<PageClassRow, static_cast<size_t>(PageClass::Count)> kRows = {{
    Row<PageClass::Generic>(),
    Row<PageClass::Table>(),
    Row<PageClass::TR>(),
    Row<PageClass::TD>(),
    Row<PageClass::TDColor>(),
    Row<PageClass::Param>(),
    Row<PageClass::Meta>(),
    Row<PageClass::Page>(),
    Row<PageClass::Body>(),
    Row<PageClass::FontTag>(),
    Row<PageClass::Basefont>(),
    Row<PageClass::Image>(),
    Row<PageClass::ImageLayout>(),
    Row<PageClass::Video>(),
    Row<PageClass::Marquee>(),
    Row<PageClass::MarqueeLayout>(),
    Row<PageClass::Applet>(),
    Row<PageClass::Area>(),
    Row<PageClass::Map>(),
    Row<PageClass::Paragraph>(),
    Row<PageClass::Div>(),
    Row<PageClass::Plugin>(),
    Row<PageClass::Form>(),
    Row<PageClass::Select>(),
    Row<PageClass::SelectOptions>(),
    Row<PageClass::TextArea>(),
    Row<PageClass::Option>(),
    Row<PageClass::HR>(),
    Row<PageClass::Base>(),
    Row<PageClass::ListItem>(),
    Row<PageClass::Frameset>(),
    Row<PageClass::Frame>(),
    Row<PageClass::Header>(),
    Row<PageClass::List>(),
    Row<PageClass::Input>(),
    Row<PageClass::Button>(),
    Row<PageClass::Radio>(),
    Row<PageClass::Checkbox>(),
    Row<PageClass::ImageButton>(),
    Row<PageClass::Text>(),
    Row<PageClass::IEButton>(),
    Row<PageClass::StaticText>(),
    Row<PageClass::Anchor>(),
    Row<PageClass::Link>(),
    Row<PageClass::LinkParam>(),
    Row<PageClass::Redirect>(),
    Row<PageClass::ActionDestination>(),
    Row<PageClass::PageParam>(),
    Row<PageClass::PageVar>(),
    Row<PageClass::KovrinParam>(),
    Row<PageClass::Errors>(),
    Row<PageClass::Bind>(),
    Row<PageClass::BindRadioButton>(),
    Row<PageClass::ActiveX>(),
    Row<PageClass::JSP>(),
    Row<PageClass::JSPUnk>(),
    Row<PageClass::JSPDir>(),
    Row<PageClass::InlineStyles>(),
}};

// Returns a pointer into the constant table, valid for the life of the program and not to be
// freed. A row is found for an absent class too, so a non-null result means that the value is in
// range, not that the page can be created.
const PageClassRow* FindRow(PageClass pageClass) {
    // The conversion to an unsigned type lets one comparison cover both ends: a negative value
    // cast to PageClass becomes a very large index and fails the check below.
    auto index = static_cast<size_t>(pageClass);
    // The index is the position in kRows and is not checked against the enumerator, so the two
    // orders must agree. Index 4 reads the TDColor row and index 31 the Frame row; swapping two
    // entries would silently create the wrong pages. PageClass::Count equals the table size and
    // gives null.
    return index < kRows.size() ? &kRows[index] : nullptr;
}

} // namespace

// The caller owns the returned page and has to test it before use. It is empty for a value outside
// the table and for a class that is not built; PageClassExists returns false in the same two
// cases.
std::unique_ptr<CHTMLTagPropertyPage> CreatePageOfClass(PageClass pageClass, BOOL bFloating) {
    const PageClassRow* row = FindRow(pageClass);
    // The row test guards against a value out of range, and an absent class is handled by its stub
    // Create. Both paths end in an empty unique_ptr, so the caller cannot tell them apart from the
    // result.
    return row ? row->create(bFloating) : nullptr;
}

// Answers from the table and constructs nothing, so it suits code that has to choose between a
// specific page and Generic before creating either. The answer for a given value stays the same
// for the whole run.
bool PageClassExists(PageClass pageClass) {
    const PageClassRow* row = FindRow(pageClass);
    // The null test comes first and short-circuits, so a value such as PageClass::Count gives
    // false without reading a row.
    return row && row->exists;
}

// Works on a page from any source, not just one made by CreatePageOfClass, because it goes by the
// object's run-time type. The page must still be alive, as the cast reads its type information.
bool PageIsOfClass(const CHTMLTagPropertyPage* pPage, PageClass pageClass) {
    const PageClassRow* row = FindRow(pageClass);
    // A null page, a value out of range and a class that is not built all give false. So a false
    // answer does not prove that the page is of some other known kind, and a true one may also
    // come from a derived class.
    return pPage && row && row->is(pPage);
}
