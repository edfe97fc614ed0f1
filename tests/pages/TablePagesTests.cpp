// The table pages: identity (template, caption, help topic), the order in
// which the page base walks their controls, and a refused background URL
// bringing the user back to the Table page's image field.

#include "pages/TDColorPropPage.h"
#include "pages/TDPropPage.h"
#include "pages/TRPropPage.h"
#include "pages/TablePropPage.h"
#include "platform/com/Guid.h"
#include "platform/mfc/ResourceModule.h"
#include "res/tables.h"
#include "tests/pages/PageIdentity.h"
#include "tests/pages/PageTestSupport.h"
#include "tests/support/SheetTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using sheettest::OK;
using sheettest::SetText;

using pagetest::Make;
using pagetest::PageCase;

// Same layout as for the other pages: label, factory, caption id, help GUID, names in walking
// order. The Colors page has no caption of its own, hence kNoCaption. The last name of the Cell
// row is no attribute: the control that switches between TD and TH reports that text as its name,
// and it has to match letter for letter.
const PageCase kPages[] = {
    {"Table",
     Make<CTablePropPage>(),
     187,
     "{0D140A9F-4EE9-11D1-984B-0060B01A9234}",
     {"WIDTH", "HEIGHT", "ALIGN", "BORDER", "CELLSPACING", "CELLPADDING", "BGCOLOR", "BACKGROUND", "FRAME",
      "RULES", "ID", "BORDERCOLOR", "BORDERCOLORLIGHT", "BORDERCOLORDARK"}},
    {"Row",
     Make<CTRPropPage>(),
     186,
     "{0D140AA3-4EE9-11D1-984B-0060B01A9234}",
     {"VALIGN", "ALIGN", "BGCOLOR", "ID"}},
    {"Cell",
     Make<CTDPropPage>(),
     209,
     "{0D140AA0-4EE9-11D1-984B-0060B01A9234}",
     {"WIDTH", "HEIGHT", "VALIGN", "ALIGN", "ROWSPAN", "COLSPAN", "ID", "NOWRAP", "<TD> or <TH> control"}},
    {"Colors",
     Make<CTDColorPropPage>(),
     pagetest::kNoCaption,
     "{0D140AA1-4EE9-11D1-984B-0060B01A9234}",
     {"BGCOLOR", "BACKGROUND", "BORDERCOLOR", "BORDERCOLORLIGHT", "BORDERCOLORDARK"}},
};

// Carries one table row per test and has no state of its own.
class TablePageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(TablePageTest, IdentityAndRegistrationOrder) {
    pagetest::ExpectIdentityAndRegistrationOrder(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Pages, TablePageTest, ::testing::ValuesIn(kPages));

// Types a bad URL, leaves the page and presses OK from another one. The sheet must refuse, return
// to the Table page and put the focus in the faulty field.
TEST(TablePage, InvalidBackgroundStopsOKOnTheImageField) {
    sheettest::Page doc("<span>x</span>");
    sheettest::Recorder recorder;
    auto sheet = sheettest::SourceSheet(doc.Item("span"), recorder);
    // The sheet for a span is given the Table page by hand. The pointer is kept so that the active
    // page can be compared with it later.
    auto* table = new CTablePropPage();
    sheet->AddPage(table);
    CHTMLTagPropertySheet* raw = sheet.get();
    // Null and 0 match neither expected value, so the checks fail if the reading step is not
    // reached.
    CPropertyPage* activeAfter = nullptr;
    int focusedId = 0;
    // The order matters. The Table page is activated before its field is filled, and page 0 is
    // active when OK is pressed, so the return to the Table page is visible. In "bg%zz.gif" the
    // percent sign is not followed by two hex digits. The refused OK leaves the sheet open, which
    // lets the next step read page and focus; Cancel then closes it.
    sheettest::SheetRun run(*sheet, {std::function<void()>([&] { raw->SetActivePage(table); }),
                                     SetText(IDC_TABLES_BACKGROUND, "bg%zz.gif"),
                                     std::function<void()>([&] { raw->SetActivePage(0); }), OK(),
                                     std::function<void()>([&] {
                                         activeAfter = raw->GetActivePage();
                                         CWnd* focus = CWnd::GetFocus();
                                         focusedId = focus ? focus->GetDlgCtrlID() : 0;
                                     }),
                                     sheettest::Press(mfc::ControlRef::Kind::Cancel)});
    // One message in all: switching pages and cancelling add none to that of OK. The ASSERT also
    // guards the index below.
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "The URL is not in valid format");
    EXPECT_EQ(activeAfter, table);
    EXPECT_EQ(focusedId, IDC_TABLES_BACKGROUND);
    EXPECT_EQ(doc.Text(), "<span>x</span>");
    EXPECT_TRUE(recorder.saved.empty());
}

} // namespace

namespace {

// The tag and the index choose the element whose sheet is opened; the label only names the case in
// test output.
struct LoadCase {
    const char* what;
    const char* tag;
    int nth;
};

// Must stay in the namespace of LoadCase, where googletest finds it by argument lookup; otherwise
// a failure would print raw bytes.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.what;
}

// Mixes spellings that a careless rewrite would even out: quoted and bare values, "Right" and
// "TOP" beside small letters, percentages, named and numeric colors, a blank in a URL and the
// color "bogus", which is none. The td has no attributes, so absent values are covered as well.
constexpr const char* kRichTable =
    R"(<table width="80%" height=200 align=center cellpadding=3 cellspacing="0" border=1 bordercolor=red)"
    R"( bordercolorlight="#C0C0C0" bordercolordark="#123456" frame=void rules=groups background="a b.gif")"
    R"( bgcolor="#0000ff" id=t><tr align=Right valign=baseline bgcolor=aqua id=r>)"
    R"(<th width="50%" height=9 nowrap colspan=2 rowspan=1 align=left valign=TOP id=c bgcolor="bogus")"
    R"( background=x.gif>a</th></tr><tr><td>b</td></tr></table>)";

const LoadCase kLoadCases[] = {
    {"Table", "table", 0},
    {"Row", "tr", 0},
    {"Cell and Colors of a header cell", "th", 0},
    {"Cell and Colors of a plain cell", "td", 0},
};

class TablePageLoadTest : public ::testing::TestWithParam<LoadCase> {};

// Opening every page and pressing OK leaves the page byte for byte as it was
// and tells the editor nothing: loading is no change.
TEST_P(TablePageLoadTest, OpeningAndOKChangesNothing) {
    const LoadCase& c = GetParam();
    mfc::ResourceModuleScope resources(tagprops::ResourceModule());
    sheettest::Page doc(kRichTable);
    sheettest::Recorder recorder;
    auto sheet = sheettest::SourceSheet(doc.Item(c.tag, c.nth), recorder);
    int result = 0;
    // Reports pages that think themselves modified while open, which the unchanged text alone
    // would not reveal.
    std::vector<std::string> modified = pagetest::OpenEveryTabAndOK(*sheet, &result);
    // The message is evaluated only on failure, when the list has an entry, so front() is never
    // called on an empty vector.
    EXPECT_TRUE(modified.empty()) << modified.front();
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(doc.Text(), kRichTable);
    EXPECT_TRUE(recorder.saved.empty());
}

INSTANTIATE_TEST_SUITE_P(Pages, TablePageLoadTest, ::testing::ValuesIn(kLoadCases));

} // namespace
