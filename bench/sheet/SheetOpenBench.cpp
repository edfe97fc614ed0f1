// Opening the sheet of a table cell on a 20 MB page, with every page shown,
// against the parse of that page: the sheet must cost under 5 ms beyond it.

#include "host/doc/CQXHTMLDoc.h"
#include "host/doc/HostServices.h"
#include "host/tags/IQXTagService.h"
#include "host/tree/IQXHtmlParser.h"
#include "platform/mfc/HeadlessDisplay.h"
#include "sheet/HTMLTagPropertySheet.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// A page of about `bytes` bytes: a long table of rows with attributes and text.
std::string MakePage(std::size_t bytes) {
    std::string page = "<html><head><title>big</title></head><body>\n<table border=\"1\" width=\"100%\">\n";
    std::size_t row = 0;
    while (page.size() < bytes) {
        page += "<tr class=\"r" + std::to_string(row % 7) +
                "\"><td align=\"left\" bgcolor=\"#ffeecc\">cell " + std::to_string(row) +
                "</td><td nowrap width=\"20\" onclick=\"pick(" + std::to_string(row) +
                ")\">value</td><td>&amp; more text here</td></tr>\n";
        ++row;
    }
    page += "</table>\n</body></html>\n";
    return page;
}

const std::string& Page20MB() {
    static const std::string page = MakePage(20u << 20);
    return page;
}

// Shows every tab in turn, then ends (Cancel), as `tagprops show` does.
class EveryTab : public mfc::ActionSource {
public:
    explicit EveryTab(int tabs) : m_tabs(tabs) {}
    std::optional<mfc::Action> NextAction() override {
        if (m_next >= m_tabs)
            return std::nullopt;
        mfc::Action action;
        action.kind = mfc::Action::Kind::Tab;
        action.index = m_next++;
        return action;
    }

    int Shown() const { return m_next; }

private:
    int m_tabs;
    int m_next = 0;
};

// Opens the item's sheet in the source view and shows every tab.
void ShowEveryTab(IQXHtmlItem* item, int& pages, int& shown) {
    CHTMLTagPropertySheet sheet(item, "/bench/page.html", 7, nullptr, nullptr, nullptr, nullptr, FALSE, "",
                                FALSE, FALSE, nullptr);
    EveryTab tabs(static_cast<int>(sheet.GetPropertyPageList()->GetCount()));
    mfc::HeadlessDisplay display(tabs);
    mfc::DisplayScope scope(display);
    benchmark::DoNotOptimize(sheet.DoModal());
    pages = static_cast<int>(sheet.GetPropertyPageList()->GetCount());
    shown = tabs.Shown();
}

void BM_ParsePage(benchmark::State& state) {
    tp::tags::RegisterTagClasses();
    tp::tree::RegisterTreeClasses();
    for (auto _ : state) {
        CComPtr<CQXHTMLDoc> doc(new CQXHTMLDoc(Page20MB(), "/bench/page.html"));
        benchmark::DoNotOptimize(doc.Get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(Page20MB().size()));
}
BENCHMARK(BM_ParsePage)->Unit(benchmark::kMillisecond);

void BM_OpenCellSheet(benchmark::State& state) {
    tp::tags::RegisterTagClasses();
    tp::tree::RegisterTreeClasses();
    CComPtr<CQXHTMLDoc> doc(new CQXHTMLDoc(Page20MB(), "/bench/page.html"));
    tp::doc::HostContext::SetCurrentDocument(doc);
    // A cell in the middle of the page.
    CComPtr<IQXTagCollection> cells;
    CComBSTR td("td");
    doc->TreeExpert()->GetTagsByName(td, &cells);
    LONG count = 0;
    cells->get_Count(&count);
    CComPtr<IQXHtmlItem> cell;
    cells->Item(count / 2, &cell);

    int pages = 0;
    int shown = 0;
    for (auto _ : state)
        ShowEveryTab(cell, pages, shown);
    state.counters["pages"] = pages;
    state.counters["tabs_shown"] = shown;
    tp::doc::HostContext::Reset();
}
BENCHMARK(BM_OpenCellSheet)->Unit(benchmark::kMillisecond);

// The Advanced tab of an element with `count` attributes: loading its grid
// reads every attribute by position and by name, and must cost in proportion
// to the attributes, not to their square.
void BM_AdvancedTabOfManyAttributes(benchmark::State& state) {
    tp::tags::RegisterTagClasses();
    tp::tree::RegisterTreeClasses();
    const auto count = static_cast<std::size_t>(state.range(0));
    std::string page = "<html><body><x-card";
    for (std::size_t i = 0; i < count; ++i)
        page += " data-a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    page += ">x</x-card></body></html>";
    CComPtr<CQXHTMLDoc> doc(new CQXHTMLDoc(page, "/bench/page.html"));
    tp::doc::HostContext::SetCurrentDocument(doc);
    CComPtr<IQXTagCollection> cards;
    CComBSTR name("x-card");
    doc->TreeExpert()->GetTagsByName(name, &cards);
    CComPtr<IQXHtmlItem> card;
    cards->Item(0, &card);
    int pages = 0;
    int shown = 0;
    for (auto _ : state)
        ShowEveryTab(card, pages, shown);
    state.SetComplexityN(state.range(0));
    tp::doc::HostContext::Reset();
}
BENCHMARK(BM_AdvancedTabOfManyAttributes)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace

BENCHMARK_MAIN();
