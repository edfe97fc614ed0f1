// Choosing the element --select names on the dense page (about 20 MiB), after
// the parse: a selector of tag names only, one of several steps, and one whose
// step names no tag (its walk keeps every element). The N-th match lies about
// half way into the page, so the walk stops before the end.

#include "app/CommandLine.h"
#include "app/ElementChoice.h"
#include "bench/common/DensePage.h"
#include "host/tree/PageTree.h"

#include <benchmark/benchmark.h>

namespace {

const char* const kSelectors[] = {"td:nth(40000)", "body div table td:nth(40000)", "[colspan]:nth(20000)"};

void BM_ChooseBySelector(benchmark::State& state) {
    static const tp::tree::PageTree tree{tp::bench::DensePage(), tp::tree::Markup::Html};
    tagprops::app::Options options;
    options.select = kSelectors[state.range(0)];
    for (auto _ : state) {
        tagprops::app::ElementChoice choice = tagprops::app::ChooseElement(options, tree);
        if (!choice.node) {
            state.SkipWithError(choice.error.c_str());
            return;
        }
        benchmark::DoNotOptimize(choice.node);
    }
    state.SetLabel(kSelectors[state.range(0)]);
}
BENCHMARK(BM_ChooseBySelector)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
