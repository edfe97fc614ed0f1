// Controls bound to more than one attribute's text: the element's inner text,
// the document's title, charset (design view) and server language, the names
// of the page's maps, the installed font faces, and the rendered size of an
// image in the page view.

#include "controls/ColorFontCtrls.h"
#include "controls/DocumentComboCtrls.h"
#include "controls/SwitchStyleComboCtrl.h"
#include "controls/TextEditCtrls.h"
#include "controls/UnitEditCtrls.h"
#include "platform/mfc/Edit.h"
#include "platform/win/FontEnum.h"
#include "res/resource.h"
#include "tests/controls/ControlTestPage.h"
#include "tests/support/DesignSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace controltest;
using sheettest::OK;
using sheettest::SetText;

// Runs one control against a page opened in the design view, where the sheet gets a live element
// and its document rather than a source item. The tests here use it when the control's answer
// comes from the browser's document, and use the source view for the rest. In both views, values
// are copied out of the control by a step and checked after the sheet has closed. Steps run in the
// order given, so a reading placed before typing or choosing sees what was loaded.
Outcome RunDesign(const std::string& html, const char* tagName, CHTMLTagPropertyPage* page,
                  std::vector<sheettest::Step> steps) {
    sheettest::Page doc(html);
    sheettest::DesignView view(doc);
    // The sheet is given this object's address with the two callbacks, so it has to exist for as
    // long as the sheet does.
    sheettest::Recorder recorder;
    CComPtr<IHTMLElement> element = view.Element(tagName);
    // Declared last and so destroyed first, while the element, the view and the recorder it was
    // given still exist.
    auto sheet = std::make_unique<CHTMLTagPropertySheet>(
        element, view.Document(), "/site/page.html", 7, nullptr, &sheettest::Recorder::Saved,
        &sheettest::Recorder::AboutToSave, &recorder, FALSE, nullptr);
    return RunSheet(*sheet, page, std::move(steps), doc, recorder);
}

// Typing replaces the whole content of the element, markup included: the br between a and b is
// gone once "c d" is written.
TEST(InnerTextEdit, ShowsOneLineAndReplacesTheText) {
    auto* page = new OneControlPage<CInnerTextEditCtrl>("EDIT", kEditStyle);
    CString shown;
    Outcome outcome = RunDesign("<p>  a  <br>\n  b  </p>", "p", page,
                                {std::function<void()>([&] { page->control.GetWindowText(shown); }),
                                 SetText(kControlId, "c d"), OK()});
    EXPECT_STREQ(shown, "a b");
    EXPECT_EQ(outcome.text, "<p>c d</p>");
}

// The field shows "a b", which is not what the markup holds. Pressing OK must not take that
// difference for an edit, or the br and the spacing would be lost without the user typing
// anything.
TEST(InnerTextEdit, UnchangedTextIsNotWritten) {
    auto* page = new OneControlPage<CInnerTextEditCtrl>("EDIT", kEditStyle);
    Outcome outcome = RunDesign("<p>  a  <br>\n  b  </p>", "p", page, {OK()});
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.text, "<p>  a  <br>\n  b  </p>");
}

// The sheet is opened on the body, yet the title in the head changes, so the control works on the
// document and not on the selected element.
TEST(TitleEdit, EditsTheDocumentTitle) {
    auto* page = new OneControlPage<CTitleEditCtrl>("EDIT", kEditStyle);
    CString shown;
    Outcome outcome =
        RunDesign("<html><head><title>Old</title></head><body><p>x</p></body></html>", "body", page,
                  {std::function<void()>([&] { page->control.GetWindowText(shown); }),
                   SetText(kControlId, "New"), OK()});
    EXPECT_STREQ(shown, "Old");
    EXPECT_EQ(outcome.text, "<html><head><title>New</title></head><body><p>x</p></body></html>");
}

// The page has maps named nav, foot and nav again, and one without a name. The list keeps the
// first nav, drops the repeat and skips the nameless map. The second and later maps come after the
// image, so the whole page is searched, not just the part before the element.
TEST(MapNameCombo, ListsTheMapsOfThePage) {
    auto* page = new OneControlPage<CMapNameComboCtrl>("COMBOBOX", kComboStyle);
    std::vector<std::string> items;
    Outcome outcome = RunPage(R"(<map name="nav"></map><img src=a.gif usemap="#nav"><map name="foot"></map>
<map name="nav"></map><map></map>)",
                              "img", page,
                              {std::function<void()>([&] {
                                   // The entries are copied to strings during the run, since the
                                   // combo's window is gone by the time they are compared.
                                   for (int i = 0; i < page->control.GetCount(); ++i) {
                                       CString item;
                                       page->control.GetLBText(i, item);
                                       items.emplace_back(item);
                                   }
                               }),
                               sheettest::Press(mfc::ControlRef::Kind::Cancel)});
    // Entries carry the leading # that USEMAP needs, so a chosen one can be written as it stands.
    EXPECT_EQ(items, (std::vector<std::string>{"#nav", "#foot"}));
    EXPECT_FALSE(outcome.saved);
}

// A face that is not installed must show in the edit part without joining the list; otherwise the
// count would be one higher than expected.
TEST(FontFaceCombo, OffersTheDefaultThenTheInstalledFaces) {
    auto* page = new OneControlPage<CFontFaceCtrl>("COMBOBOX", kComboStyle, IDS_ATTR_FACE);
    int count = 0;
    CString first;
    CString shown;
    Outcome outcome = RunPage(R"(<font face="No Such Face">x</font>)", "font", page,
                              {std::function<void()>([&] {
                                   count = page->control.GetCount();
                                   page->control.GetLBText(0, first);
                                   page->control.GetWindowText(shown);
                               }),
                               OK()});
    EXPECT_STREQ(first, "(default)");
    // The expected count is taken from the machine running the test, because the installed faces
    // differ between machines. The 1 is for the default entry.
    EXPECT_EQ(count, 1 + static_cast<int>(tp::win::InstalledFontFaces().size()));
    // A face the machine does not have stays as the tag writes it.
    EXPECT_STREQ(shown, "No Such Face");
    EXPECT_FALSE(outcome.saved);
}

// The list shows a name followed by a description, while the meta tag gets the name alone:
// choosing "windows-1252 (Western European Windows)" must leave charset=windows-1252.
TEST(CharsetCombo, ShowsTheDescriptionAndWritesTheName) {
    auto* page = new OneControlPage<CCharsetComboCtrl>("COMBOBOX", kListStyle);
    CString shown;
    Outcome outcome = RunDesign(
        R"(<html><head><meta http-equiv="Content-Type" content="text/html; charset=utf-8"></head><body>x</body></html>)",
        "body", page,
        {std::function<void()>([&] { page->control.GetWindowText(shown); }),
         Choose(kControlId, "windows-1252 (Western European Windows)"), OK()});
    // rfind with position 0 can match only at the start, so a result of 0 means the text begins
    // with utf-8, whatever description follows.
    EXPECT_EQ(std::string(shown).rfind("utf-8", 0), 0u) << shown;
    EXPECT_NE(outcome.text.find("charset=windows-1252"), std::string::npos) << outcome.text;
}

// The document's server language: what the page declares, else JavaScript;
// a language chosen is the document's afterwards.
TEST(ServerLanguageCombo, ShowsAndWritesTheDocumentsLanguage) {
    struct Case {
        const char* html;
        const char* shown;
    };
    for (const Case& c :
         {Case{R"(<%@ page language="JScript" %><p>x</p>)", "JScript"}, Case{"<p>x</p>", "JavaScript"}}) {
        // Each pass needs a page of its own, because a page is added to the sheet of that pass.
        auto* page = new OneControlPage<CServerLanguageComboCtrl>("COMBOBOX", kListStyle);
        CString shown;
        // The document is created here rather than inside RunPage because it is asked for its
        // language after the run.
        sheettest::Page doc(c.html);
        sheettest::Recorder recorder;
        auto sheet = sheettest::SourceSheet(doc.Item("p"), recorder);
        RunSheet(*sheet, page,
                 {std::function<void()>([&] { page->control.GetWindowText(shown); }),
                  Choose(kControlId, "VBScript"), OK()},
                 doc, recorder);
        CComBSTR language;
        // An assertion, since the language compared below means nothing if the call failed.
        ASSERT_EQ(doc.Doc()->get_ServerLanguage(&language), S_OK);
        EXPECT_STREQ(shown, c.shown) << c.html;
        EXPECT_STREQ(CString(language.Get()), "VBScript") << c.html;
    }
}

// The style can be changed while the combo is on screen, in both directions and within a single
// step.
TEST(SwitchStyleCombo, EditPartBecomesReadOnlyAndEditableAgain) {
    auto* page = new OneControlPage<CSwitchStyleComboCtrl>("COMBOBOX", kComboStyle, IDS_ATTR_NAME, FALSE);
    // Both flags start false, so the test fails if the step never runs.
    bool readOnly = false;
    bool editableAgain = false;
    RunPage("<input name=a>", "input", page,
            {std::function<void()>([&] {
                 // The edit part is a child window of the combo, so its style can be read only
                 // while the page is showing.
                 page->control.SetReadOnlyStyle();
                 readOnly = (page->control.GetEditCtrl()->GetStyle() & ES_READONLY) != 0;
                 page->control.SetEditableStyle();
                 editableAgain = (page->control.GetEditCtrl()->GetStyle() & ES_READONLY) == 0;
             }),
             sheettest::Press(mfc::ControlRef::Kind::Cancel)});
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(editableAgain);
}

} // namespace

namespace {

// In the page view an existing image's size is the browser's: the rendered size
// for a size edit, the attribute as the browser reads it for an image size
// edit, and in pixels only.
TEST(ImageSize, InThePageViewComesFromTheBrowser) {
    auto* page = new OneControlPage<CWidthEditCtrl>("EDIT", kEditStyle, TRUE, 0);
    CString shown;
    // Starts as TRUE, so only a reading of a disabled unit list can satisfy the check below.
    BOOL unitsEnabled = TRUE;
    Outcome outcome = RunDesign(R"(<p><img src="none.gif" width=40 height="30"></p>)", "img", page,
                                {std::function<void()>([&] {
                                     page->control.GetWindowText(shown);
                                     unitsEnabled = page->control.GetUnitList()->IsWindowEnabled();
                                 }),
                                 OK()});
    EXPECT_STREQ(shown, "40");
    // With pixels as the only unit there is nothing to choose, so the list must be disabled.
    EXPECT_FALSE(unitsEnabled);
    EXPECT_FALSE(outcome.saved);
}

// Only the edited attribute is rewritten, and it keeps its quotes: height="30" becomes height="45"
// while the unquoted width=40 stays as it is.
TEST(ImageSize, AnImageSizeEditReadsTheAttributeAsTheBrowserTypesIt) {
    auto* page = new OneControlPage<CImageHeightEditCtrl>("EDIT", kEditStyle, TRUE, 0);
    CString shown;
    Outcome outcome = RunDesign(R"(<p><img src="none.gif" width=40 height="30"></p>)", "img", page,
                                {std::function<void()>([&] { page->control.GetWindowText(shown); }),
                                 SetText(kControlId, "45"), OK()});
    EXPECT_STREQ(shown, "30");
    EXPECT_EQ(outcome.text, R"(<p><img src="none.gif" width=40 height="45"></p>)");
}

} // namespace
