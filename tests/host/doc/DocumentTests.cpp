// The page document, the host services that find it, and the cached tree of
// the current page.

#include "host/doc/CQXHTMLDoc.h"
#include "host/doc/CurrentPageTreeCache.h"
#include "host/doc/HostServices.h"
#include "host/server/IQXServerPage.h"
#include "host/tags/IQXTag.h"
#include "host/tags/IQXTagList.h"
#include "host/tags/IQXTagService.h"
#include "host/tree/IQXHtmlItem.h"
#include "host/tree/IQXHtmlParser.h"
#include "host/tree/IQXHtmlTreeExpert.h"
#include "platform/com/Com.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Stands in for the page tree a parse produces; remembers the bytes it got.
struct IFakeTree : IUnknown {
    // CComQIPtr and AskTree ask for the interface by this id, and FakeEdited uses it to tell
    // whether an object is a fake tree at all.
    static constexpr IID iid = com::GuidLiteral("{5450D0CF-5450-4000-8000-746167707270}");
    virtual const std::string& Bytes() = 0;
};

// FakeParse makes a new one per call, so comparing two tree pointers shows whether a parse ran
// between them.
class FakeTree final : public com::ComObject<IFakeTree> {
public:
    explicit FakeTree(std::string bytes) : m_bytes(std::move(bytes)) {}
    const std::string& Bytes() override { return m_bytes; }
    // Outside the interface on purpose of the cast in FakeEdited: a test sets it to play a caller
    // that changed its tree, and the cache learns of it through that callback.
    bool edited = false;

private:
    std::string m_bytes;
};

// Both pointers hold no reference, so they are good for comparing addresses and not for calls.
// They keep their value from one test to the next until another parse succeeds in reading its
// stream.
IUnknown* g_lastHostObject = nullptr;
IQXTagList* g_lastTagList = nullptr;

// Plays the parser for the cache: it drains the stream into a string, notes the two objects it was
// handed and wraps the bytes in a new tree. If the read fails, the noted pointers stay as the
// previous parse left them.
HRESULT FakeParse(IStream* stream, IQXTagList* tagList, IUnknown* hostObject, REFIID riid, void** ppTree) {
    std::string bytes;
    HRESULT hr = com::ReadAllBytes(stream, bytes);
    if (FAILED(hr))
        return hr;
    g_lastHostObject = hostObject;
    g_lastTagList = tagList;
    // The object made here is held by a temporary that lasts until the end of the statement. The
    // reference taken by QueryInterface is the one the caller owns through ppTree.
    return com::MakeComObject<FakeTree>(std::move(bytes))->QueryInterface(riid, ppTree);
}

// Answers the cache's question whether a tree was changed after the parse. The downcast holds
// because FakeTree is the one class here that implements IFakeTree; an object without that
// interface counts as unedited.
bool FakeEdited(IUnknown* tree) {
    CComQIPtr<IFakeTree> fake(tree);
    return fake && static_cast<FakeTree*>(fake.Get())->edited;
}

class DocumentTest : public ::testing::Test {
protected:
    // The host context and the cache's parser are static state shared by the tests, so each test
    // starts by clearing the one and installing the fakes in the other.
    void SetUp() override {
        tp::tags::RegisterTagClasses();
        tp::doc::HostContext::Reset();
        tp::doc::CurrentPageTreeCache::SetParser(FakeParse, FakeEdited);
    }
    // Takes the fakes out again. The CurrentPageTree test further down does not use this fixture
    // and needs the host's own parser, which a leftover FakeParse would replace.
    void TearDown() override {
        tp::doc::HostContext::Reset();
        tp::doc::CurrentPageTreeCache::SetParser(nullptr);
    }

    // The path ends in .html, which gives a page no server language by itself, so documents made
    // here start with an empty one unless their text declares it.
    static CComPtr<CQXHTMLDoc> MakeDoc(std::string text) {
        return com::MakeComObject<CQXHTMLDoc>(std::move(text), "/site/page.html");
    }

    // The cached tree as the component asks for it.
    static CComPtr<IFakeTree> AskTree(CComPtr<IQXTagList>* tagList = nullptr) {
        // The result is not checked here: without a current document both pointers stay null, and
        // the check on hr below reports the failure.
        CComPtr<IUnknown> unknown;
        GetDocOfCurrentPage(&unknown);
        CComQIPtr<IQXHTMLDoc> doc(unknown);
        CComPtr<IFakeTree> tree;
        // A raw pointer receives the list so that Attach can take over its reference without
        // adding a second one, which would leak the list. When the caller wants no list, the cache
        // is given null instead.
        IQXTagList* rawList = nullptr;
        HRESULT hr = tp::doc::CurrentPageTreeCache::Get(doc, IFakeTree::iid, reinterpret_cast<void**>(&tree),
                                                        tagList ? &rawList : nullptr);
        EXPECT_EQ(S_OK, hr);
        if (tagList)
            tagList->Attach(rawList);
        return tree;
    }
};

TEST_F(DocumentTest, ModifiedFlagAndTextFollowTheTree) {
    CComPtr<CQXHTMLDoc> doc = MakeDoc("<p align=left>x</p>");
    BOOL modified = TRUE;
    ASSERT_EQ(S_OK, doc->GetModified(&modified));
    EXPECT_FALSE(modified);

    ASSERT_TRUE(doc->Tree().setAttribute(doc->Tree().findAll("p").front(), "align", "right"));
    ASSERT_EQ(S_OK, doc->SetModified(TRUE));
    ASSERT_EQ(S_OK, doc->GetModified(&modified));
    EXPECT_TRUE(modified);

    CComBSTR current, file;
    // The second argument picks the version: TRUE gives the text of the edited tree, here
    // align=right, and FALSE the text as loaded or last saved, here still align=left.
    ASSERT_EQ(S_OK, doc->GetText(&current, TRUE));
    ASSERT_EQ(S_OK, doc->GetText(&file, FALSE));
    EXPECT_EQ("<p align=right>x</p>", current.ToUtf8());
    EXPECT_EQ("<p align=left>x</p>", file.ToUtf8());

    // One call does two things: the given text becomes the file text and the modified flag is
    // cleared. Hence the FALSE version below moves from left to right.
    doc->NoteSaved(doc->CurrentText());
    ASSERT_EQ(S_OK, doc->GetModified(&modified));
    EXPECT_FALSE(modified);
    ASSERT_EQ(S_OK, doc->GetText(&file, FALSE));
    EXPECT_EQ("<p align=right>x</p>", file.ToUtf8());
}

TEST_F(DocumentTest, RolledBackEditPassLeavesThePageAndStateAsBefore) {
    CComPtr<CQXHTMLDoc> doc = MakeDoc("<p align=left>x</p>");
    CComQIPtr<IQXEditPass> pass(doc.Get());
    ASSERT_TRUE(pass);
    const tp::tree::NodeId p = doc->Tree().findAll("p").front();

    // A kept pass stays.
    ASSERT_EQ(S_OK, pass->BeginEditPass());
    // Passes do not nest. The refused second call leaves the open pass intact, as the successful
    // EndEditPass below shows.
    EXPECT_EQ(E_FAIL, pass->BeginEditPass());
    ASSERT_TRUE(doc->Tree().setAttribute(p, "align", "right"));
    ASSERT_EQ(S_OK, pass->EndEditPass());
    // With no pass open, ending one is S_FALSE, a success code that says nothing was done;
    // RollbackEditPass answers the same way at the end of this test.
    EXPECT_EQ(S_FALSE, pass->EndEditPass());

    // A rolled-back one leaves the text, the modified flag and the server
    // language as the pass found them, and changes the revision.
    ASSERT_EQ(S_OK, pass->BeginEditPass());
    ASSERT_TRUE(doc->Tree().setAttribute(p, "id", "x"));
    ASSERT_EQ(S_OK, doc->SetModified(TRUE));
    ASSERT_EQ(S_OK, doc->put_ServerLanguage(CComBSTR(u"Java")));
    // Read after the edits, so the last comparison shows that the rollback itself moves the
    // revision. A tree cached for the edited text would otherwise still look current after the
    // undo.
    const std::uint64_t revision = doc->Revision();
    ASSERT_EQ(S_OK, pass->RollbackEditPass());
    // The right alignment comes from the kept pass, so the rollback goes back to the start of its
    // own pass and not to the page as loaded. Only the id is gone.
    EXPECT_EQ("<p align=right>x</p>", doc->CurrentText());
    BOOL modified = TRUE;
    ASSERT_EQ(S_OK, doc->GetModified(&modified));
    EXPECT_FALSE(modified);
    CComBSTR language;
    ASSERT_EQ(S_OK, doc->get_ServerLanguage(&language));
    EXPECT_EQ("", language.ToUtf8());
    EXPECT_NE(revision, doc->Revision());
    EXPECT_EQ(S_FALSE, pass->RollbackEditPass());
}

TEST_F(DocumentTest, RolledBackEditPassPutsTheServerPageRecordsBack) {
    CComPtr<CQXHTMLDoc> doc =
        MakeDoc(R"(<body qxparams="QX1|C,acct,bank/Account,local,bank::Account,page,,,,,">x</body>)");
    CComQIPtr<IQXEditPass> pass(doc.Get());
    CComPtr<IDispatch> object;
    ASSERT_EQ(S_OK, doc->GetPageParams(&object));
    // Both interfaces are taken from the same object and used across the rollback, so the old
    // records have to come back inside the object callers already hold.
    CComQIPtr<IQXServerPage> model(object.Get());
    CComQIPtr<IQXPageParams> params(object.Get());
    ASSERT_TRUE(pass && model && params);
    CComBSTR before;
    ASSERT_EQ(S_OK, params->GetText(&before));
    // Without this check the final comparison could pass on two empty texts and prove nothing.
    ASSERT_NE("", before.ToUtf8());

    // A pass that empties the component list and fails half way through writing it again.
    ASSERT_EQ(S_OK, pass->BeginEditPass());
    CComPtr<IDispatch> components;
    ASSERT_EQ(S_OK, model->GetComponents(&components));
    ASSERT_EQ(S_OK, CComQIPtr<IQXComponentList>(components.Get())->Clear());
    ASSERT_EQ(S_OK, model->AddVariable(CComBSTR(u"v"), CComBSTR(u""), CComBSTR(u"page"), CComBSTR(u""),
                                       CComBSTR(u"")));
    ASSERT_EQ(S_OK, pass->RollbackEditPass());

    CComBSTR after;
    ASSERT_EQ(S_OK, params->GetText(&after));
    EXPECT_EQ(before.ToUtf8(), after.ToUtf8()) << "the records the pass found, not what it left";
}

TEST_F(DocumentTest, ServicesAnswerFromTheHostContext) {
    CComPtr<IUnknown> none;
    // Having no current document is an error and leaves the out pointer null, whereas a missing
    // target type is a success with an empty string.
    EXPECT_EQ(E_FAIL, GetDocOfCurrentPage(&none));
    EXPECT_FALSE(none);
    CComBSTR target;
    ASSERT_EQ(S_OK, GetTargetTypeOfCurrentView(&target));
    EXPECT_EQ("", target.ToUtf8());

    CComPtr<CQXHTMLDoc> doc = MakeDoc("<%@ page language=\"java\" %>");
    tp::doc::HostContext::SetCurrentDocument(doc);
    tp::doc::HostContext::SetTargetType(tp::doc::kJspTarget);
    CComPtr<IUnknown> unknown;
    ASSERT_EQ(S_OK, GetDocOfCurrentPage(&unknown));
    CComQIPtr<IQXHTMLDoc> asDoc(unknown);
    ASSERT_TRUE(asDoc);
    // Compares COM identity, which stays the same whichever interface of the object a pointer was
    // obtained through.
    EXPECT_TRUE(asDoc.IsEqualObject(static_cast<IQXHTMLDoc*>(doc.Get())));
    ASSERT_EQ(S_OK, GetTargetTypeOfCurrentView(&target));
    EXPECT_EQ("JSPTarget", target.ToUtf8());
    EXPECT_EQ(doc.Get(), CQXHTMLDoc::FromInterface(asDoc));
}

TEST_F(DocumentTest, TreeOfCurrentPageIsParsedOncePerRevision) {
    CComPtr<CQXHTMLDoc> doc = MakeDoc("<table><tr><td>1</td></tr></table>");
    tp::doc::HostContext::SetCurrentDocument(doc);
    // The counter runs on across tests, so the checks measure from its value at the start and
    // never expect a fixed total.
    long before = tp::doc::CurrentPageParseCount();

    CComPtr<IQXTagList> tagList;
    // CComPtr overloads the & operator to give the address of the raw pointer inside;
    // std::addressof yields the address of the smart pointer, which AskTree expects.
    CComPtr<IFakeTree> first = AskTree(std::addressof(tagList));
    CComPtr<IFakeTree> second = AskTree();
    ASSERT_TRUE(first);
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(before + 1, tp::doc::CurrentPageParseCount());
    EXPECT_EQ("<table><tr><td>1</td></tr></table>", first->Bytes());
    ASSERT_TRUE(tagList);
    EXPECT_EQ(tagList.Get(), g_lastTagList) << "the caller gets the tag list the tree was parsed with";
    CComPtr<IQXTag> td;
    EXPECT_EQ(S_OK, tagList->GetTag(CComBSTR("TD"), &td));

    // An edit of the page makes the next ask parse the new text.
    doc->Tree().setAttribute(doc->Tree().findAll("td").front(), "width", "50%");
    CComPtr<IFakeTree> third = AskTree();
    // The first tree is still referenced here, so its address cannot have been reused and
    // different pointers really mean different trees.
    EXPECT_NE(first.Get(), third.Get());
    EXPECT_EQ(before + 2, tp::doc::CurrentPageParseCount());
    EXPECT_EQ("<table><tr><td width=\"50%\">1</td></tr></table>", third->Bytes());
    AskTree();
    EXPECT_EQ(before + 2, tp::doc::CurrentPageParseCount());

    // A caller that edits the tree it was given does not get it back.
    static_cast<FakeTree*>(third.Get())->edited = true;
    // The page has not changed since the third tree was parsed, so this parse is caused by
    // FakeEdited alone. Handing the changed tree out again would show the next caller edits that
    // are not in the page.
    CComPtr<IFakeTree> fourth = AskTree();
    EXPECT_NE(third.Get(), fourth.Get());
    EXPECT_EQ(before + 3, tp::doc::CurrentPageParseCount());
}

TEST_F(DocumentTest, AnotherPageGetsItsOwnTree) {
    // The two pages have identical text, so the cache has to tell them apart by document;
    // comparing text alone would return the first page's tree for the second.
    CComPtr<CQXHTMLDoc> one = MakeDoc("<p>same</p>");
    CComPtr<CQXHTMLDoc> two = MakeDoc("<p>same</p>");
    tp::doc::HostContext::SetCurrentDocument(one);
    CComPtr<IFakeTree> first = AskTree();
    tp::doc::HostContext::SetCurrentDocument(two);
    CComPtr<IFakeTree> second = AskTree();
    EXPECT_NE(first.Get(), second.Get());

    tp::doc::HostContext::SetCurrentDocument(nullptr);
    CComPtr<IFakeTree> none;
    // Called directly because AskTree expects success. Without a document the cache fails and
    // leaves the out pointer null.
    EXPECT_EQ(E_FAIL, tp::doc::CurrentPageTreeCache::Get(nullptr, IFakeTree::iid,
                                                         reinterpret_cast<void**>(&none), nullptr));
    EXPECT_FALSE(none);
}

TEST_F(DocumentTest, TreeHostObjectIsHandedToTheParse) {
    CComPtr<CQXHTMLDoc> doc = MakeDoc("<p>x</p>");
    CComPtr<CQXHTMLDoc> host = MakeDoc("");
    // Has to be set before the first ask: the host object is noted only while a parse runs, and a
    // cached tree would be returned without one.
    doc->putref_TreeHostObject(static_cast<IQXHTMLDoc*>(host.Get()));
    tp::doc::HostContext::SetCurrentDocument(doc);
    AskTree();
    // The cast goes through IQXHTMLDoc because that is the pointer handed over above; IUnknown
    // reached through another base of the object may have a different address.
    EXPECT_EQ(static_cast<IUnknown*>(static_cast<IQXHTMLDoc*>(host.Get())), g_lastHostObject);
}

TEST_F(DocumentTest, ServerPageObjectSlot) {
    CComPtr<CQXHTMLDoc> doc = MakeDoc("<body></body>");
    CComPtr<IDispatch> object;
    // A page without a server page object is a normal case: S_FALSE and a null pointer, not an
    // error.
    EXPECT_EQ(S_FALSE, doc->GetServerPageObject(&object));
    EXPECT_FALSE(object);
    CComPtr<IDispatch> params;
    ASSERT_EQ(S_OK, doc->GetPageParams(&params)) << "every page has its parameters";
    ASSERT_TRUE(CComQIPtr<IQXPageParams>(params));

    ASSERT_EQ(S_OK, doc->CreateServerPageObject());
    EXPECT_EQ(E_FAIL, doc->CreateServerPageObject()) << "one exists already";
    ASSERT_EQ(S_OK, doc->GetServerPageObject(&object));
    ASSERT_TRUE(CComQIPtr<IQXServerPage>(object));
    EXPECT_EQ(object.Get(), params.Get()) << "the parameters entered before are the server page's";

    // Removing ends only the page's standing as a server page. The second call finds nothing to
    // remove and says so with S_FALSE, while the parameters object can still be fetched.
    EXPECT_EQ(S_OK, doc->RemoveServerPageObject());
    EXPECT_EQ(S_FALSE, doc->RemoveServerPageObject());
    EXPECT_EQ(S_FALSE, doc->GetServerPageObject(&object));
    EXPECT_EQ(S_OK, doc->GetPageParams(&params)) << "the parameters stay";
}

TEST_F(DocumentTest, PageOpensWithTheServerDataOfItsBody) {
    // The rows show that the qxssevtmodel attribute alone makes a server page: a V record without
    // it does not, and the attribute without a value does. Records starting with QX9 instead of
    // QX1 are flagged unreadable and yield no parameters, yet the page still opens. QXPARAMS on an
    // element other than BODY is ignored.
    struct Case {
        const char* text;
        bool serverPage;
        long parameters;
        bool unreadable;
    } cases[] = {
        {"<body>x</body>", false, 0, false},
        {"<body QXPARAMS=\"QX1|P,city,Paris|P,n,\">x</body>", false, 2, false}, // parameters alone
        {"<body QXPARAMS=\"QX1|P,city,Paris|V,v,,page,,NONE\">x</body>", false, 1, false},
        {"<body QXSSEVTMODEL=\"TRUE\" QXPARAMS=\"QX1|P,city,Paris|V,v,,page,,NONE\">x</body>", true, 1,
         false},
        {"<body qxssevtmodel=\"TRUE\">x</body>", true, 0, false},
        {"<body QXPARAMS=\"QX9|V,a,b\">x</body>", false, 0, true},
        {"<body qxssevtmodel QXPARAMS=\"QX9|V,a,b\">x</body>", true, 0, true},
        {"<p QXPARAMS=\"QX1|P,a,b\">no body</p>", false, 0, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        CComPtr<CQXHTMLDoc> doc = MakeDoc(row.text);
        CComPtr<IDispatch> object;
        EXPECT_EQ(row.serverPage ? S_OK : S_FALSE, doc->GetServerPageObject(&object));
        EXPECT_EQ(row.unreadable, doc->StoredServerDataUnreadable());
        CComPtr<IDispatch> params;
        ASSERT_EQ(S_OK, doc->GetPageParams(&params));
        CComQIPtr<IQXPageParams> model(params);
        CComPtr<IDispatch> list;
        ASSERT_EQ(S_OK, model->GetParameters(&list));
        // Starts at -1 so that a call that succeeds without writing the count fails the rows
        // expecting 0.
        LONG count = -1;
        ASSERT_EQ(S_OK, CComQIPtr<IQXParameterList>(list)->get_Count(&count));
        EXPECT_EQ(row.parameters, count);
    }
}

TEST_F(DocumentTest, ServerLanguageStartsAsThePageDeclaresIt) {
    // A language in a page directive wins over the path: page.jsp with javascript gives
    // Javascript, the first letter raised. Include directives and page directives without a
    // language are passed over. With none declared, a .jsp ending in either case gives Java and
    // .html gives an empty language.
    struct Case {
        const char* text;
        const char* path;
        const char* language;
    } cases[] = {
        {"<p>x</p>", "page.html", ""},
        {"<p>x</p>", "page.JSP", "Java"},
        {"<%@ include file=\"a.jsp\" %><%@ page language=\"java\" %>", "page.html", "Java"},
        {"<%@ page import=\"x.*\" %><%@ page language='javascript' %>", "page.jsp", "Javascript"},
        {"<%@ page language=\"\" %>", "page.html", ""},
    };
    for (const auto& row : cases) {
        CComPtr<CQXHTMLDoc> doc = com::MakeComObject<CQXHTMLDoc>(row.text, row.path);
        CComBSTR language;
        ASSERT_EQ(S_OK, doc->get_ServerLanguage(&language));
        EXPECT_EQ(row.language, language.ToUtf8()) << row.text << " " << row.path;
    }
}

TEST_F(DocumentTest, ServerLanguageAndPath) {
    CComPtr<CQXHTMLDoc> doc = MakeDoc("");
    CComBSTR language, path;
    ASSERT_EQ(S_OK, doc->put_ServerLanguage(CComBSTR("Java")));
    ASSERT_EQ(S_OK, doc->get_ServerLanguage(&language));
    EXPECT_EQ("Java", language.ToUtf8());
    ASSERT_EQ(S_OK, doc->get_Path(&path));
    EXPECT_EQ("/site/page.html", path.ToUtf8());
}

} // namespace

namespace {

// The same through the host's own parser and tree classes, and the tag list
// finding the tags of a name in the tree it gets.
TEST(CurrentPageTree, HostParserTreeIsReusedUntilThePageChanges) {
    // This test runs outside the fixture, so it registers the classes and clears the host context
    // itself. The tree classes are needed here because the real parser builds the tree.
    tp::tags::RegisterTagClasses();
    tp::tree::RegisterTreeClasses();
    tp::doc::HostContext::Reset();
    CComPtr<CQXHTMLDoc> doc = com::MakeComObject<CQXHTMLDoc>(
        "<html><body><map name=a></map><MAP NAME=b></MAP><p>x</p></body></html>", "page.html");
    tp::doc::HostContext::SetCurrentDocument(doc);
    long before = tp::doc::CurrentPageParseCount();

    CComPtr<IQXHtmlTreeExpert> tree, again;
    CComPtr<IQXTagList> tagList;
    ASSERT_EQ(S_OK, tp::doc::GetTreeExpertOfCurrentPage(&tree, &tagList));
    ASSERT_EQ(S_OK, tp::doc::GetTreeExpertOfCurrentPage(&again, nullptr));
    EXPECT_EQ(tree.Get(), again.Get());
    EXPECT_EQ(before + 1, tp::doc::CurrentPageParseCount());
    EXPECT_NE(doc->TreeExpert(), tree.Get()) << "a fresh tree, not the page's own";

    CComPtr<IQXTagCollection> maps;
    ASSERT_EQ(S_OK, tagList->GetTagsByName(tree, CComBSTR("map"), &maps));
    LONG count = 0;
    ASSERT_EQ(S_OK, maps->get_Count(&count));
    // The page spells one tag map and the other MAP, so a count of two shows that the lookup
    // ignores case.
    ASSERT_EQ(2, count);
    CComPtr<IQXHtmlItem> second;
    // Positions count from 0, so 1 is the second map, the one named b.
    ASSERT_EQ(S_OK, maps->Item(1, &second));
    CComBSTR name;
    ASSERT_EQ(S_OK, second->GetAttribute(CComBSTR("name"), &name));
    EXPECT_EQ("b", name.ToUtf8());
    CComPtr<IQXTagCollection> none;
    EXPECT_EQ(E_POINTER, tagList->GetTagsByName(nullptr, CComBSTR("map"), &none));

    doc->Tree().setAttribute(doc->Tree().findAll("p").front(), "align", "center");
    CComPtr<IQXHtmlTreeExpert> edited;
    ASSERT_EQ(S_OK, tp::doc::GetTreeExpertOfCurrentPage(&edited, nullptr));
    EXPECT_NE(tree.Get(), edited.Get());
    EXPECT_EQ(before + 2, tp::doc::CurrentPageParseCount());
    CComBSTR text;
    ASSERT_EQ(S_OK, edited->GetText(&text));
    // The new tree is parsed from the page's edited text, so writing it out again has to give
    // exactly that text.
    EXPECT_EQ(doc->CurrentText(), text.ToUtf8());

    // Drops the current document, which makes the next ask fail with E_FAIL and also keeps this
    // page from lingering in the shared context for later tests.
    tp::doc::HostContext::Reset();
    CComPtr<IQXHtmlTreeExpert> noPage;
    EXPECT_EQ(E_FAIL, tp::doc::GetTreeExpertOfCurrentPage(&noPage, nullptr));
}

} // namespace

namespace {

TEST(DocumentServerData, StoredInTheBodyOnlyWhenTheModelChanged) {
    // A hand-written text the model reads but would write another way.
    const std::string text = R"(<body QXPARAMS="QX1|P,\61,1">x</body>)";
    CComPtr<CQXHTMLDoc> doc = com::MakeComObject<CQXHTMLDoc>(text, "page.html");
    // The result tells whether the page was rewritten. Comparing the model's own output with the
    // attribute would not do here, since \61 would come out as a plain a and the page would change
    // without an edit.
    EXPECT_FALSE(doc->StoreServerData());
    EXPECT_EQ(text, doc->CurrentText()) << "an unchanged model leaves the page as it is";

    CComPtr<IDispatch> object;
    ASSERT_EQ(S_OK, doc->GetPageParams(&object));
    CComQIPtr<IQXPageParams> params(object);
    ASSERT_EQ(S_OK, params->AddParameter(CComBSTR("b"), CComBSTR("<2>")));
    EXPECT_TRUE(doc->StoreServerData());
    // Storing writes every record afresh: \61, the hexadecimal code of a, becomes the letter
    // itself, and the angle brackets of <2> become \3C and \3E.
    EXPECT_EQ(R"(<body QXPARAMS="QX1|P,a,1|P,b,\3C2\3E">x</body>)", doc->CurrentText());
    EXPECT_FALSE(doc->StoreServerData()) << "stored once";

    CComPtr<IDispatch> list;
    params->GetParameters(&list);
    // The list is the model's own and not a copy, so clearing it changes what the next
    // StoreServerData writes.
    CComQIPtr<IQXParameterList>(list)->Clear();
    EXPECT_TRUE(doc->StoreServerData());
    EXPECT_EQ("<body>x</body>", doc->CurrentText()) << "no records: no QXPARAMS";
}

} // namespace
