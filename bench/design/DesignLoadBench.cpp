// Loading the design view of a large page against parsing it: the design view must cost no more than
// twice the parse. "Load" is what opening the design view does: the document over the parsed tree, its
// body, and one pass over every element (document.all).
#include "bench/common/DensePage.h"
#include "host/design/CDesignDocument.h"
#include "host/tree/PageTree.h"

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

} // namespace

BENCHMARK_MAIN();
