// The sheet's server page data against the real model: the server page object
// made and removed through the document, the cached names, QXPARAMS kept in
// step, and the name checks of server-scriptable controls.

#include "host/design/CDesignElement.h"
#include "host/server/IQXServerPage.h"
#include "res/resource.h"
#include "tests/support/DesignSupport.h"
#include "tests/support/SheetTestSupport.h"

#include <gtest/gtest.h>

using namespace sheettest;

namespace {

// Copies a list in its own order so that it can be compared as a vector. GetNext returns the
// current entry and moves pos on; pos becomes null after the last one and is null at once for an
// empty list.
std::vector<std::string> Names(CStringList* list) {
    std::vector<std::string> names;
    for (POSITION pos = list->GetHeadPosition(); pos;)
        names.emplace_back(list->GetNext(pos).GetString());
    return names;
}

// Uses EXPECT because GoogleTest's ASSERT macros work only in functions returning void. If the
// call fails, the caller gets a null pointer.
CComQIPtr<IQXPageParams> PageParams(CHTMLTagPropertySheet& sheet) {
    CComPtr<IDispatch> params;
    EXPECT_EQ(S_OK, sheet.GetPageParams(&params));
    return CComQIPtr<IQXPageParams>(params);
}

// QXPARAMS holds two parameters (city, zip), one variable (count) and one component (cart). Both
// links share the ID x. Of the inputs, q is server-scriptable and free is not; free is input
// number 1, counting from 0.
constexpr const char* kServerPage =
    R"(<body QXSSEVTMODEL="TRUE" QXPARAMS="QX1|P,city,Paris|V,count,0,page,,NONE|P,zip,|C,cart,shop/Cart,srv,ICart,session,cart,,,,">)"
    R"(<a id="x" qxserverscriptable>a</a><a id="x" qxserverscriptable>b</a>)"
    R"(<input name="q" qxserverscriptable><input name="free"></body>)";

TEST(ServerPageData, CreateAndRemoveGoThroughTheDocument) {
    Page page(R"(<body qxssevtmodel="TRUE">x</body>)");
    // Creation fails while a server page object exists, so it is removed first.
    page.Doc()->RemoveServerPageObject();
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("body"), recorder);
    // Clears the mark after the setup, so that the check below sees only what the creation did.
    page.Doc()->SetModified(FALSE);

    ASSERT_EQ(S_OK, sheet->CreateServerPageObject());
    EXPECT_TRUE(page.Modified());
    EXPECT_TRUE(sheet->GetServerScriptable());
    EXPECT_TRUE(CComQIPtr<IQXServerPage>(sheet->GetServerPageObject().Get()));
    EXPECT_EQ(E_FAIL, sheet->CreateServerPageObject()) << "one exists";

    // Cleared again, so that the removal has to mark the document by itself.
    page.Doc()->SetModified(FALSE);
    ASSERT_EQ(S_OK, sheet->RemoveServerPageObject());
    EXPECT_TRUE(page.Modified());
    EXPECT_FALSE(sheet->GetServerScriptable());
    EXPECT_FALSE(sheet->GetServerPageObject());
    EXPECT_EQ("<body>x</body>", page.Text()) << "the event model flag goes with it";
    EXPECT_EQ(E_FAIL, sheet->RemoveServerPageObject());
}

// The variable stands between the two parameters in QXPARAMS, so the cache has to sort entries by
// kind and still keep city before zip.
TEST(ServerPageData, CacheHoldsTheNamesInModelOrder) {
    Page page(kServerPage);
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("input", 1), recorder);
    ASSERT_EQ(S_OK, sheet->CacheServerPageData());
    EXPECT_EQ((std::vector<std::string>{"city", "zip"}), Names(sheet->GetParametersList()));
    EXPECT_EQ((std::vector<std::string>{"count"}), Names(sheet->GetVariablesList()));
    EXPECT_EQ((std::vector<std::string>{"cart"}), Names(sheet->GetKovObjectsList()));
}

TEST(ServerPageData, ControlNamesMustBeFreeOnThePage) {
    Page page(kServerPage);
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("input", 1), recorder);
    sheet->CacheServerPageData();
    struct Case {
        const char* name;
        bool valid;
    } cases[] = {
        {"count", false}, // a page variable, used by no element
        {"city", false},  // a parameter
        {"cart", false},  // a component variable
        {"x", false},     // the ID of server-scriptable links
        {"q", false},     // the NAME of a server-scriptable control
        {"free", true},   // an element that is not server-scriptable
        {"Count", true},  // names compare exactly
        {"new", true},
    };
    for (const auto& row : cases) {
        // Reset for each row, so a message left by a refused name cannot pass for the result of
        // the next one. An accepted name must leave it at 0.
        UINT message = 0;
        EXPECT_EQ(row.valid, sheet->IsValidCtrlNameValue(row.name, &message) != FALSE) << row.name;
        EXPECT_EQ(row.valid ? 0u : UINT(IDS_NAME_NOT_UNIQUE), message) << row.name;
    }
}

TEST(ServerPageData, NamesInUseFollowEditsOfThePage) {
    Page page(kServerPage);
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("input", 1), recorder);
    UINT message = 0;
    EXPECT_TRUE(sheet->IsUniqueCtrlNameValue("free", &message));
    // Counted after the first check, which may itself have parsed the page. The second check must
    // then work from what is already known.
    long parses = tp::doc::CurrentPageParseCount();
    EXPECT_TRUE(sheet->IsUniqueCtrlNameValue("other", &message));
    EXPECT_EQ(parses, tp::doc::CurrentPageParseCount()) << "an unchanged page is not parsed again";
    // Changes only the attribute, not the name, and the same question must now get the opposite
    // answer. The names in use thus have to be read anew after an edit.
    ASSERT_EQ(S_OK, page.Item("input", 1)->SetAttribute(CComBSTR("qxserverscriptable"), nullptr));
    EXPECT_FALSE(sheet->IsUniqueCtrlNameValue("free", &message)) << "the element became server-scriptable";
}

TEST(ServerPageData, UpdateQXParamsWritesTheModelsTextOrRemovesIt) {
    Page page(R"(<body QXPARAMS="QX1|P,city,Paris">x</body>)");
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("body"), recorder);
    CComQIPtr<IQXPageParams> params = PageParams(*sheet);
    ASSERT_TRUE(params);

    // The value holds the characters that would disturb the attribute. They are stored as a
    // backslash and their hex code: the quote as \22, & as \26, < as \3C and > as \3E. Blanks stay
    // as they are.
    ASSERT_EQ(S_OK, params->AddParameter(CComBSTR("q"), CComBSTR(R"(say "hi" & <go>)")));
    ASSERT_EQ(S_OK, sheet->UpdateQXParams());
    EXPECT_EQ(R"(<body QXPARAMS="QX1|P,city,Paris|P,q,say \22hi\22 \26 \3Cgo\3E">x</body>)", page.Text());

    CComPtr<IDispatch> list;
    params->GetParameters(&list);
    CComQIPtr<IQXParameterList>(list)->Clear();
    ASSERT_EQ(S_OK, sheet->UpdateQXParams());
    EXPECT_EQ("<body>x</body>", page.Text()) << "an empty list removes QXPARAMS";
    // With nothing left to remove, the call still succeeds and changes nothing.
    ASSERT_EQ(S_OK, sheet->UpdateQXParams());
    EXPECT_EQ("<body>x</body>", page.Text());
}

// The model gets a new parameter, yet the call returns S_OK and the page text stays as it was.
TEST(ServerPageData, UpdateQXParamsLeavesThePageViewToTheEditor) {
    Page page(R"(<body QXPARAMS="QX1|P,city,Paris">x</body>)");
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("body"), recorder, 7, FALSE, TRUE);
    PageParams(*sheet)->AddParameter(CComBSTR("q"), CComBSTR(""));
    ASSERT_EQ(S_OK, sheet->UpdateQXParams());
    EXPECT_EQ(R"(<body QXPARAMS="QX1|P,city,Paris">x</body>)", page.Text());
}

// The text must come back character for character, including the entity, which may be neither
// decoded nor escaped a second time.
TEST(ServerPageData, DamagedStoredTextIsWrittenBackAsItWas) {
    const std::string text = R"(<body QXPARAMS="QX7|P,&lt;damaged">x</body>)";
    Page page(text);
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("body"), recorder);
    ASSERT_EQ(S_OK, sheet->UpdateQXParams());
    EXPECT_EQ(text, page.Text());
}

TEST(ServerPageData, RefreshStaticTextAsksTheObjectToDrawAgain) {
    Page page(R"(<body><object id="st" width="40" height="12"></object><p>x</p></body>)");
    DesignView design(page);
    CComPtr<IHTMLElement> object = design.Element("object");
    CHTMLTagPropertySheet sheet(object, design.Document(), "/site/page.html", 7, nullptr, nullptr, nullptr,
                                nullptr, FALSE, nullptr);
    ASSERT_EQ(S_OK, sheet.RefreshStaticText());
    // The redraw shows only in the element's counter; the page text must stay untouched.
    EXPECT_EQ(1, static_cast<CDesignElement*>(object.Get())->RedrawCount());
    EXPECT_EQ(R"(<body><object id="st" width="40" height="12"></object><p>x</p></body>)", page.Text());

    CHTMLTagPropertySheet paragraph(design.Element("p"), design.Document(), "/site/page.html", 7, nullptr,
                                    nullptr, nullptr, nullptr, FALSE, nullptr);
    EXPECT_EQ(E_FAIL, paragraph.RefreshStaticText()) << "only objects draw themselves";
}

} // namespace
