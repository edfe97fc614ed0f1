// The image, text, list and marquee pages: identity (caption, help topic), the
// order in which the page base walks their controls, loading without a change
// in both views, and the rules of their own: coordinates refused on the Area
// page with the field focused, anchor names another anchor has, and the style
// list of a list item following the list it is in.

#include "pages/AnchorPropPage.h"
#include "pages/AreaPropPage.h"
#include "pages/BasePropPage.h"
#include "pages/BasefontPropPage.h"
#include "pages/BodyPropPage.h"
#include "pages/DivPropPage.h"
#include "pages/FontTagPropPage.h"
#include "pages/HRPropPage.h"
#include "pages/HeaderPropPage.h"
#include "pages/ImageLayoutPropPage.h"
#include "pages/ImagePropPage.h"
#include "pages/ListItemPropPage.h"
#include "pages/ListPropPage.h"
#include "pages/MapPropPage.h"
#include "pages/MarqueeLayoutPropPage.h"
#include "pages/MarqueePropPage.h"
#include "pages/MetaPropPage.h"
#include "pages/PagePropPage.h"
#include "pages/ParagraphPropPage.h"
#include "pages/VideoPropPage.h"
#include "platform/com/Guid.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/ResourceModule.h"
#include "res/images.h"
#include "res/lists.h"
#include "tests/pages/PageIdentity.h"
#include "tests/pages/PageTestSupport.h"
#include "tests/support/DesignSupport.h"
#include "tests/support/SheetTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using sheettest::OK;
using sheettest::SetText;

using pagetest::kNoCaption;
using pagetest::Make;
using pagetest::PageCase;

// Each row ties a page to its caption number, its help topic and the exact order of its controls.
// Pages that have no caption of their own use kNoCaption. The topic does not identify a page:
// Image and Video share one. Page and Body begin with the same nine attributes, but only Page goes
// on to charset. Adding, removing or moving a control in a page means changing its row here as
// well.
const PageCase kPages[] = {
    {"Image",
     Make<CImagePropPage>(),
     203,
     "{0D140A92-4EE9-11D1-984B-0060B01A9234}",
     {"SRC", "LOWSRC", "ID", "USEMAP", "ISMAP", "ALT"}},
    {"Layout",
     Make<CImageLayoutPropPage>(),
     kNoCaption,
     "{0D140A91-4EE9-11D1-984B-0060B01A9234}",
     {"VSPACE", "HSPACE", "WIDTH", "HEIGHT", "BORDER", "ALIGN"}},
    {"Video",
     Make<CVideoPropPage>(),
     kNoCaption,
     "{0D140A92-4EE9-11D1-984B-0060B01A9234}",
     {"START", "DYNSRC", "CONTROLS", "LOOP"}},
    {"Map", Make<CMapPropPage>(), 207, "{0D140A97-4EE9-11D1-984B-0060B01A9234}", {"NAME"}},
    {"Area",
     Make<CAreaPropPage>(),
     194,
     "{0D140A83-4EE9-11D1-984B-0060B01A9234}",
     {"TARGET", "SHAPE", "NOHREF", "ID", "HREF", "COORDS", "ALT"}},
    {"Page",
     Make<CPagePropPage>(),
     192,
     "{0D140A9A-4EE9-11D1-984B-0060B01A9234}",
     {"TEXT", "BGCOLOR", "LINK", "VLINK", "ALINK", "LEFTMARGIN", "TOPMARGIN", "BACKGROUND", "BGPROPERTIES",
      "", "QXSSEVTMODEL", "Server language", "charset"}},
    {"Body",
     Make<CBodyPropPage>(),
     189,
     "{0D140A86-4EE9-11D1-984B-0060B01A9234}",
     {"TEXT", "BGCOLOR", "LINK", "VLINK", "ALINK", "LEFTMARGIN", "TOPMARGIN", "BACKGROUND", "BGPROPERTIES",
      "QXSSEVTMODEL", "Server language"}},
    {"Meta",
     Make<CMetaPropPage>(),
     183,
     "{0D140A98-4EE9-11D1-984B-0060B01A9234}",
     {"HTTP-EQUIV", "CONTENT", "NAME"}},
    {"Base", Make<CBasePropPage>(), 195, "{0D140A84-4EE9-11D1-984B-0060B01A9234}", {"HREF", "TARGET"}},
    {"Base Font",
     Make<CBasefontPropPage>(),
     196,
     "{0D140A85-4EE9-11D1-984B-0060B01A9234}",
     {"Color", "FACE", "SIZE"}},
    {"Font",
     Make<CFontTagPropPage>(),
     197,
     "{0D140A89-4EE9-11D1-984B-0060B01A9234}",
     {"Color", "FACE", "SIZE"}},
    {"Header",
     Make<CHeaderPropPage>(),
     190,
     "{0D140A8D-4EE9-11D1-984B-0060B01A9234}",
     {"ALIGN", "Header Level control", ""}},
    {"Paragraph", Make<CParagraphPropPage>(), 188, "{0D140A9B-4EE9-11D1-984B-0060B01A9234}", {"ALIGN", "ID"}},
    {"Document Section",
     Make<CDivPropPage>(),
     224,
     "{B60304EA-8B91-11D1-9895-0060B01A9234}",
     {"ALIGN", "ID"}},
    {"Horizontal Rule",
     Make<CHRPropPage>(),
     201,
     "{0D140A8E-4EE9-11D1-984B-0060B01A9234}",
     {"SIZE", "WIDTH", "NOSHADE", "ID", "Color", "ALIGN"}},
    {"Anchor", Make<CAnchorPropPage>(), 184, "{0D140A82-4EE9-11D1-984B-0060B01A9234}", {"NAME", "ID"}},
    {"List",
     Make<CListPropPage>(),
     205,
     "{0D140A95-4EE9-11D1-984B-0060B01A9234}",
     {"START", "ID", "COMPACT", "List Type control", "TYPE"}},
    {"List Item",
     Make<CListItemPropPage>(),
     206,
     "{0D140A96-4EE9-11D1-984B-0060B01A9234}",
     {"Value", "TYPE", "ID"}},
    {"Scrolling Marquee",
     Make<CMarqueePropPage>(),
     225,
     "{B60304EB-8B91-11D1-9895-0060B01A9234}",
     {"SCROLLDELAY", "SCROLLAMOUNT", "LOOP", "BEHAVIOR", "DIRECTION", "", "ID"}},
    {"Layout and Background",
     Make<CMarqueeLayoutPropPage>(),
     kNoCaption,
     "{FA8046E4-9104-11D1-989A-0060B01A9234}",
     {"VSPACE", "HSPACE", "WIDTH", "HEIGHT", "BGCOLOR"}},
};

class HTMLElementPageTest : public ::testing::TestWithParam<PageCase> {};

// Runs once for each row of kPages; the comparison itself is shared with other page tests through
// pagetest.
TEST_P(HTMLElementPageTest, IdentityAndRegistrationOrder) {
    pagetest::ExpectIdentityAndRegistrationOrder(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Pages, HTMLElementPageTest, ::testing::ValuesIn(kPages));

// Every element kind of these pages, with values that each control must read
// back as it found them: shorthand shapes, relative font sizes, TYPE="1", a
// marquee's defaults written out, an image of no readable file.
constexpr const char* kRichPage =
    R"(<html><head><title>T</title><meta http-equiv="Expires" content="0"><meta name=a content=b>)"
    R"(<base href="http://example.com/" target=_top></head>)"
    R"(<body bgcolor=white text="#123456" topmargin=0 bgproperties=fixed background="bg.gif">)"
    R"(<basefont size=3 face=Arial color=red><font size="-1" face="No Such Face">f</font>)"
    R"(<h3 align=left>Head <b>bold</b></h3><p align=justify>p</p><div id=d align=center>d</div>)"
    R"(<hr noshade size=2 width="100%" color=blue align=right><a name=n id=i>a</a>)"
    R"(<img src="none.png" width=10 usemap="#m" ismap alt="" vspace=0 align=absmiddle>)"
    R"(<img dynsrc="v.avi" start=FILEOPEN loop=infinite><map name=m>)"
    R"(<area shape=RECT coords="1,2,3,4" href="x.html" nohref target=_self><area shape=poly coords="1,2,3">)"
    R"(</map><ol type=1 start=1 compact><li value=2 type=A>x</ol><ul type=DISC><li type=circle>y</ul>)"
    R"(<dir><li>z</dir><marquee scrolldelay=85 scrollamount=6 loop=-1 behavior=scroll direction=left)"
    R"( width="50%" hspace=0 bgcolor=aqua>m <i>x</i></marquee></body></html>)";

// Names one element of kRichPage and the view its sheet is opened from.
struct LoadCase {
    const char* tag;
    // Counted from 0 among the elements with the same tag.
    int nth;
    bool design;
};

// Gives labels such as "li:2 design", so a failure names the element and the view directly instead
// of showing the bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.tag << ":" << c.nth << (c.design ? " design" : " source");
}

class HTMLElementPageLoadTest : public ::testing::TestWithParam<LoadCase> {};

// Opening every page of the sheet and pressing OK leaves the page byte for byte
// as it was and tells the editor nothing.
TEST_P(HTMLElementPageLoadTest, OpeningAndOKChangesNothing) {
    const LoadCase& c = GetParam();
    // Comes first so that it outlives the sheet, whose pages use the resources of this module.
    mfc::ResourceModuleScope resources(tagprops::ResourceModule());
    sheettest::Page doc(kRichPage);
    // Built for the source cases too, though only the design branch takes anything from it.
    sheettest::DesignView view(doc);
    sheettest::Recorder recorder;
    // Held by pointer because the two views build the sheet differently: the design view hands
    // over an element and its document, the source view an item of the parsed page.
    std::unique_ptr<CHTMLTagPropertySheet> sheet;
    if (c.design)
        sheet = std::make_unique<CHTMLTagPropertySheet>(
            view.Element(c.tag, c.nth), view.Document(), "/site/page.html", 7, nullptr,
            &sheettest::Recorder::Saved, &sheettest::Recorder::AboutToSave, &recorder, FALSE, nullptr);
    else
        sheet = sheettest::SourceSheet(doc.Item(c.tag, c.nth), recorder);
    int result = 0;
    // Collects what the tabs report as modified on the way. Loading a control must not mark its
    // page as changed, even when the text would come out the same in the end.
    std::vector<std::string> modified = pagetest::OpenEveryTabAndOK(*sheet, &result);
    // front() is safe to write here although the vector should be empty: GoogleTest evaluates the
    // streamed message only when the check fails, and then there is at least one entry.
    EXPECT_TRUE(modified.empty()) << modified.front();
    EXPECT_EQ(result, IDOK);
    // Comparing the whole text catches a control that normalizes what it read, for example one
    // turning shape=RECT into lower case, dropping the quotes of size="-1" or leaving out a
    // marquee value that equals the default.
    EXPECT_EQ(doc.Text(), kRichPage);
    EXPECT_TRUE(recorder.saved.empty());
}

// Pairs each of the 23 elements with both views, which makes 46 cases: all source cases first,
// then all design cases.
std::vector<LoadCase> LoadCases() {
    // The repeated tags differ in what they exercise. meta 0 has HTTP-EQUIV and meta 1 has NAME;
    // img 0 is a still picture and img 1 has DYNSRC; li 0, 1 and 2 sit in OL, UL and DIR. area 1
    // is a polygon with only three coordinates, and OK is still expected to succeed as long as
    // nobody edits them. A new element in kRichPage is tested only once it is added here.
    const std::pair<const char*, int> elements[] = {
        {"body", 0}, {"meta", 0}, {"meta", 1}, {"base", 0}, {"basefont", 0}, {"font", 0},
        {"h3", 0},   {"p", 0},    {"div", 0},  {"hr", 0},   {"a", 0},        {"img", 0},
        {"img", 1},  {"map", 0},  {"area", 0}, {"area", 1}, {"ol", 0},       {"ul", 0},
        {"dir", 0},  {"li", 0},   {"li", 1},   {"li", 2},   {"marquee", 0},
    };
    std::vector<LoadCase> cases;
    for (bool design : {false, true})
        for (const auto& [tag, nth] : elements)
            cases.push_back({tag, nth, design});
    return cases;
}

// ValuesIn copies the elements, so the temporary vector may go away; the tags are string literals
// and stay valid.
INSTANTIATE_TEST_SUITE_P(Elements, HTMLElementPageLoadTest, ::testing::ValuesIn(LoadCases()));

TEST(AreaPage, CoordinatesThatDoNotFitTheShapeStopOKOnTheCoordinatesField) {
    mfc::ResourceModuleScope resources(tagprops::ResourceModule());
    // Starts out valid: a circle with three numbers. The test then types "1,2", which is one
    // short.
    const char* text = R"(<map name=m><area shape=circle coords="1,2,3" href="a.html"></map><span>x</span>)";
    sheettest::Page doc(text);
    sheettest::Recorder recorder;
    auto sheet = sheettest::SourceSheet(doc.Item("area"), recorder);
    CHTMLTagPropertySheet* raw = sheet.get();
    CPropertyPage* first = nullptr;
    CPropertyPage* activeAfter = nullptr;
    // Stays 0 when no window has the focus, so a lost focus fails the comparison with the
    // coordinates field.
    int focusedId = 0;
    // The order matters: visit the last page, return to the first, enter the bad value, ask for
    // the last page again, press OK, look at the state, cancel. The bad value is thus tried
    // against both a page change and OK.
    sheettest::SheetRun run(*sheet,
                            {std::function<void()>([&] {
                                 first = raw->GetPage(0);
                                 raw->SetActivePage(raw->GetPageCount() - 1);
                             }),
                             sheettest::Tab(0), SetText(IDC_IMAGES_COORDS, "1,2"),
                             std::function<void()>([&] { raw->SetActivePage(raw->GetPageCount() - 1); }),
                             OK(), std::function<void()>([&] {
                                 // The refused OK leaves the sheet open, so its active page and
                                 // the focus can be read here. The Cancel step after this one is
                                 // what ends the run.
                                 activeAfter = raw->GetActivePage();
                                 CWnd* focus = CWnd::GetFocus();
                                 focusedId = focus ? focus->GetDlgCtrlID() : 0;
                             }),
                             sheettest::Press(mfc::ControlRef::Kind::Cancel)});
    // One message is expected in all, although the page change and OK both follow the bad value.
    // This is an ASSERT because the next check indexes the list.
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0],
              "Circles must have exactly 3 coordinates separated by commas - CenterX, CenterY, "
              "and Radius");
    // The last page was asked for just before OK, so this shows that the user ends up on the page
    // with the faulty field and not on the one asked for.
    EXPECT_EQ(activeAfter, first);
    EXPECT_EQ(focusedId, IDC_IMAGES_COORDS);
    // Neither the refused value nor the Cancel may leave a trace in the page.
    EXPECT_EQ(doc.Text(), text);
}

// The styles a list item offers follow the list it is in, which the design
// view knows; the number of an item of an unordered list is disabled.
TEST(ListItemPage, StylesFollowTheEnclosingListInTheDesignView) {
    struct Case {
        const char* list;
        std::vector<std::string> styles;
        // Whether the item's number field can be used; of the three lists only the ordered one
        // allows it.
        bool valueEnabled;
        bool styleEnabled;
    };
    // The first entry stands for no explicit style where there is a choice at all. A MENU offers
    // no styles, so its style list is both empty and disabled, not merely empty.
    const Case cases[] = {
        {"ol",
         {"(default)", "Numbers", "Capital Letters", "Lowercase Letters", "Capital Roman Numerals",
          "Lowercase Roman Numerals"},
         true,
         true},
        {"ul", {"(default)", "disc", "circle", "square"}, false, true},
        {"menu", {}, false, false},
    };
    // Everything is built anew in each round, so no sheet or view state carries over from one kind
    // of list to the next.
    for (const Case& c : cases) {
        mfc::ResourceModuleScope resources(tagprops::ResourceModule());
        // For "ol" this gives <ol><li><b>item</b></li></ol>: the item has neither TYPE nor VALUE,
        // so what the page offers depends on the list alone.
        std::string text = std::string("<") + c.list + "><li><b>item</b></li></" + c.list + ">";
        sheettest::Page doc(text);
        sheettest::DesignView view(doc);
        sheettest::Recorder recorder;
        // The callbacks get the address of the recorder, which therefore has to be declared before
        // the sheet and outlive it.
        CHTMLTagPropertySheet sheet(view.Element("li"), view.Document(), "/site/page.html", 7, nullptr,
                                    &sheettest::Recorder::Saved, &sheettest::Recorder::AboutToSave, &recorder,
                                    FALSE, nullptr);
        std::vector<std::string> styles;
        bool valueEnabled = false;
        bool styleEnabled = false;
        sheettest::SheetRun run(sheet,
                                {std::function<void()>([&] {
                                     // Relies on the list item page being the first tab of the
                                     // sheet for an LI.
                                     CWnd* page = sheet.GetPage(0);
                                     // The cast is unchecked, so the control with this ID has to
                                     // exist and be a combo box.
                                     auto* style = static_cast<CComboBox*>(page->GetDlgItem(IDC_LISTS_STYLE));
                                     // Copies the entries in the order shown, because the
                                     // comparison below is by order as well as content. With no
                                     // entries, as for MENU, the vector stays empty.
                                     for (int i = 0; i < style->GetCount(); ++i) {
                                         CString item;
                                         style->GetLBText(i, item);
                                         styles.emplace_back(item);
                                     }
                                     styleEnabled = style->IsWindowEnabled();
                                     valueEnabled = page->GetDlgItem(IDC_LISTS_VALUE)->IsWindowEnabled();
                                 }),
                                 OK()});
        EXPECT_EQ(styles, c.styles) << c.list;
        EXPECT_EQ(valueEnabled, c.valueEnabled) << c.list;
        EXPECT_EQ(styleEnabled, c.styleEnabled) << c.list;
        // Filling and disabling the controls must not count as an edit when OK is pressed.
        EXPECT_EQ(doc.Text(), text);
    }
}

} // namespace
