// The Inline Styles page's edit in the source view when its preview document never completes: the bounded
// wait ends, the sheet kept delivering messages meanwhile, and the run ends without touching the combo or
// the page.

#include "host/ui/WaitWithMessageLoop.h"
#include "pages/InlineStylesPropPage.h"
#include "platform/com/ClassRegistry.h"
#include "host/doc/HostServices.h"
#include "platform/mfc/ItemList.h"
#include "platform/mfc/MessageLoop.h"
#include "res/styles.h"
#include "tests/support/SheetTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace sheettest;

// A document that accepts everything the page asks of it and never becomes complete.
class NeverReadyDocument final : public com::ComObject<IHTMLDocument2, IOleObject, IOleControl,
                                                       IConnectionPointContainer, IPersistStreamInit> {
public:
    // The counters are static because the page creates the document through the class registry and
    // the test never holds the instance. They start at 0 once per process and are not reset, so
    // the exact counts checked below assume that a single run uses this class.
    static inline int loads = 0;
    static inline int bodiesAsked = 0;
    // The length of the message queue at the moment the page asks for the body, which is the first
    // thing seen here after the wait.
    static inline std::size_t pendingWhenBodyAsked = 0;

    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, tagVARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
    HRESULT get_all(IHTMLElementCollection**) override { return E_NOTIMPL; }
    // Marks the end of the wait. Failing here gives the page no element to work with, so the edit
    // has to stop at this point.
    HRESULT get_body(IHTMLElement**) override {
        ++bodiesAsked;
        pendingWhenBodyAsked = mfc::PendingMessageCount();
        return E_FAIL;
    }
    HRESULT get_title(BSTR*) override { return E_NOTIMPL; }
    HRESULT put_title(BSTR) override { return E_NOTIMPL; }
    HRESULT get_charset(BSTR*) override { return E_NOTIMPL; }
    HRESULT put_charset(BSTR) override { return E_NOTIMPL; }
    HRESULT get_selection(IHTMLSelectionObject**) override { return E_NOTIMPL; }
    HRESULT get_parentWindow(IHTMLWindow2**) override { return E_NOTIMPL; }
    HRESULT get_styleSheets(IHTMLStyleSheetsCollection**) override { return E_NOTIMPL; }
    HRESULT createElement(BSTR, IHTMLElement**) override { return E_NOTIMPL; }
    // Stays at "loading" however often it is asked, so only the time limit can end the wait.
    // Detach hands the string to the caller, who frees it.
    HRESULT get_readyState(BSTR* p) override {
        *p = CComBSTR("loading").Detach();
        return S_OK;
    }
    // The site is accepted but not kept, which is why GetClientSite has nothing to return.
    HRESULT SetClientSite(IOleClientSite*) override { return S_OK; }
    HRESULT GetClientSite(IOleClientSite**) override { return E_NOTIMPL; }
    HRESULT OnAmbientPropertyChange(DISPID) override { return S_OK; }
    // Hands out the same point for whatever interface is asked. The temporary pointer adds a
    // reference and Detach passes it to the caller, while m_point keeps its own.
    HRESULT FindConnectionPoint(REFIID, IConnectionPoint** pp) override {
        *pp = CComPtr<IConnectionPoint>(m_point.Get()).Detach();
        return S_OK;
    }
    // Loading posts a message to the sheet, as a loading engine's work does; the wait must deliver it.
    HRESULT Load(IStream*) override {
        // The stream is not read. WM_NULL has no effect when delivered, so its only trace is
        // whether it is still in the queue when get_body is called.
        ++loads;
        ::PostMessage(mfc::ActiveModalWindow(), WM_NULL, 0, 0);
        return S_OK;
    }
    HRESULT InitNew() override { return S_OK; }

private:
    // Nothing in this class sends a notification through it, so a listener never hears of a state
    // change.
    CComPtr<com::PropertyNotifyConnection> m_point = com::MakeComObject<com::PropertyNotifyConnection>();
};

TEST(InlineStylesEdit, APreviewDocumentThatNeverCompletesEndsTheRunQuietly) {
    // Has to be in force before the Edit button is pressed, so that the page's request for an HTML
    // document yields the class above.
    com::ClassRegistration document(CLSID_HTMLDocument, com::FactoryOf<NeverReadyDocument>());
    // The limit is static and applies to every instance of the page; it is put back after the run
    // so that later tests wait as usual.
    CInlineStylesPropPage::SetPreviewWaitLimit(std::chrono::milliseconds(50));
    const std::string original = R"(<p class="k" style="color: red">x</p>)";
    Page page(original);
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("p"), recorder);
    CInlineStylesPropPage* styles = nullptr;
    // Searches by type, so the test does not depend on the position of the tab.
    for (int i = 0; i < static_cast<int>(sheet->GetPropertyPageList()->GetCount()); ++i)
        if (auto* p = dynamic_cast<CInlineStylesPropPage*>(sheet->GetPropertyPageList()->GetPage(i)))
            styles = p;
    ASSERT_NE(styles, nullptr);
    std::string comboBefore;
    std::string comboAfter;
    std::string previewAfter;
    // The tab is activated first, so the page has its window by the time the next step asks for
    // the handle.
    SheetRun run(*sheet, {TabOf(*sheet, styles),
                          [&] {
                              HWND hwnd = styles->GetSafeHwnd();
                              comboBefore = mfc::WindowText(::GetDlgItem(hwnd, IDC_STYLES_CLASS_COMBO));
                              ::SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(IDC_STYLES_EDIT, BN_CLICKED),
                                            reinterpret_cast<LPARAM>(::GetDlgItem(hwnd, IDC_STYLES_EDIT)));
                              // SendMessage returns only when the click has been handled, the wait
                              // of up to 50 ms included, so the texts read from here on are the
                              // final ones.
                              comboAfter = mfc::WindowText(::GetDlgItem(hwnd, IDC_STYLES_CLASS_COMBO));
                              previewAfter = mfc::WindowText(::GetDlgItem(hwnd, IDC_STYLES_PREVIEW));
                          },
                          OK()});
    CInlineStylesPropPage::SetPreviewWaitLimit(kDefaultWaitLimit);
    EXPECT_EQ(NeverReadyDocument::loads, 1);
    EXPECT_EQ(NeverReadyDocument::bodiesAsked, 1) << "the run goes on after the wait, whatever the state";
    // A wait that merely slept would leave the message posted by Load in the queue and make this
    // at least 1.
    EXPECT_EQ(NeverReadyDocument::pendingWhenBodyAsked, 0u) << "the wait delivered the posted message";
    EXPECT_EQ(comboAfter, comboBefore);
    // The preview still shows the element's own STYLE value, as it did before the edit.
    EXPECT_EQ(previewAfter, "color: red");
    EXPECT_EQ(run.result, IDOK);
    EXPECT_EQ(page.Text(), original);
}

// The source view lists the page's classes from the tree the element belongs
// to, as the editor opens the sheet: no second tree of the page is parsed (the
// speed of this on large pages is measured by the program benchmark).
TEST(InlineStylesEdit, TheSourceViewListsTheClassesOfTheElementsOwnTree) {
    // Three rules, two entries: P.note gives "note", .NOTE is the same class in other letter case
    // and adds nothing, and A:hover is listed with its tag. The first spelling met is the one
    // kept.
    Page page(R"(<style>P.note { color: red } A:hover { color: blue } .NOTE { margin: 0 }</style><p>x</p>)");
    Recorder recorder;
    // As the editor opens it: with the tree the element belongs to.
    auto sheet = std::make_unique<CHTMLTagPropertySheet>(page.Item("p"), "/site/page.html", 7, nullptr,
                                                         &Recorder::Saved, &Recorder::AboutToSave, &recorder,
                                                         FALSE, "", FALSE, FALSE, page.Doc()->TreeExpert());
    CInlineStylesPropPage* styles = nullptr;
    for (int i = 0; i < static_cast<int>(sheet->GetPropertyPageList()->GetCount()); ++i)
        if (auto* p = dynamic_cast<CInlineStylesPropPage*>(sheet->GetPropertyPageList()->GetPage(i)))
            styles = p;
    ASSERT_NE(styles, nullptr);
    // Taken once the page and the sheet exist, so their own parsing is not counted and only what
    // opening the tab causes would show.
    const long parses = tp::doc::CurrentPageParseCount();
    std::vector<std::string> items;
    SheetRun run(*sheet, {TabOf(*sheet, styles),
                          [&] {
                              // The list is read while the sheet is still open, since its window
                              // is needed for the messages.
                              HWND combo = ::GetDlgItem(styles->GetSafeHwnd(), IDC_STYLES_CLASS_COMBO);
                              for (int i = 0; i < ::SendMessage(combo, CB_GETCOUNT, 0, 0); ++i) {
                                  CString text;
                                  mfc::detail::ReadItemText(combo, CB_GETLBTEXTLEN, CB_GETLBTEXT, i, text);
                                  items.emplace_back(static_cast<const char*>(text));
                              }
                          },
                          Press(mfc::ControlRef::Kind::Cancel)});
    // Equal counts mean that filling the list used the tree handed to the sheet.
    EXPECT_EQ(parses, tp::doc::CurrentPageParseCount());
    // Stops the test here when the size is wrong, because the next checks index into the vector.
    ASSERT_EQ(items.size(), 3u) << "the blank entry, note (met twice) and A:hover";
    EXPECT_EQ(items[1], "note");
    EXPECT_EQ(items[2], "A:hover");
}

} // namespace
