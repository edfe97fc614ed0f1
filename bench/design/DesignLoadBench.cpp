// Loading the design view of a large page against parsing it: the design view must cost no more than
// twice the parse. "Load" is what opening the design view does: the document over the parsed tree, its
// body, and one pass over every element (document.all).
#include "bench/common/DensePage.h"
#include "host/design/CDesignDocument.h"
#include "host/tree/PageTree.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

const std::string& LargePage() {
    return tp::bench::DensePage();
}

void BM_Parse(benchmark::State& state) {
    const std::string& page = LargePage();
    for (auto _ : state) {
        tp::tree::PageTree tree(page);
        benchmark::DoNotOptimize(tree.nodeCount());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(page.size()));
}
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond);

void BM_LoadDesignView(benchmark::State& state) {
    const std::string& page = LargePage();
    auto tree = std::make_shared<tp::tree::PageTree>(page);
    for (auto _ : state) {
        CComPtr<CDesignDocument> doc = CDesignDocument::Create(tree, ".");
        CComPtr<IHTMLElement> body;
        doc->get_body(&body);
        CComPtr<IHTMLElementCollection> all;
        doc->get_all(&all);
        LONG length = 0;
        all->get_length(&length);
        benchmark::DoNotOptimize(length);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(page.size()));
}
BENCHMARK(BM_LoadDesignView)->Unit(benchmark::kMillisecond);

// An attribute edit of the innermost element of `depth` nested DIVs, as the sheet makes it in the design
// view: its cost must not grow with the depth (no walk to the root on every edit).
void BM_EditAtDepth(benchmark::State& state) {
    const auto depth = static_cast<std::size_t>(state.range(0));
    std::string page = "<html><body>";
    for (std::size_t i = 0; i < depth; ++i)
        page += "<div>";
    page += "<span id=x>deep</span></body></html>";
    auto tree = std::make_shared<tp::tree::PageTree>(page);
    const tp::tree::NodeId span = tree->findAll("span").front();
    CComPtr<CDesignDocument> doc = CDesignDocument::Create(tree, ".");
    CComPtr<IHTMLElement> element = doc->ElementOf(span);
    CComBSTR name("title");
    int n = 0;
    for (auto _ : state) {
        // Ten edits a round, each a new value, so every one is written.
        for (int k = 0; k < 10; ++k) {
            CComVariant value(CComBSTR(std::to_string(++n).c_str()));
            benchmark::DoNotOptimize(element->setAttribute(name, value, 0));
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EditAtDepth)->RangeMultiplier(4)->Range(1 << 10, 1 << 17)->Complexity();

} // namespace

BENCHMARK_MAIN();
