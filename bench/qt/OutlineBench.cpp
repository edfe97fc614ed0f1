// The page outline of a 20 MB page, offscreen: from the page text to the
// window's first screen painted (parse, model, window, paint), against the
// parse alone. The goal is the first screen within 300 ms; the tree lists only
// what it shows, so the window itself costs little beyond the parse.

#include "host/tree/PageTree.h"
#include "ui/qt/OutlineWindow.h"
#include "ui/qt/QtDisplay.h"

#include <QApplication>
#include <QTreeView>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

namespace {

// About 20 MB: sections of nested lists, tables and images with attributes.
const std::string& Page20MB() {
    static const std::string page = [] {
        std::string text = "<html><head><title>big</title></head><body>\n";
        for (std::size_t section = 0; text.size() < (20u << 20); ++section) {
            const std::string n = std::to_string(section);
            text += "<div id=\"s" + n + "\" class=\"section c" + std::to_string(section % 9) +
                    "\">\n<h2>Section " + n + "</h2>\n<ul>\n";
            for (int item = 0; item < 6; ++item)
                text += "  <li><a href=\"p" + n + ".html#" + std::to_string(item) + "\">item " +
                        std::to_string(item) + "</a> <img src=\"i.png\" alt=\"\" width=\"16\"></li>\n";
            text += "</ul>\n<table border=\"1\"><tr><td name=\"c" + n +
                    "\">a</td><td>b</td></tr></table>\n</div>\n";
        }
        return text + "</body></html>\n";
    }();
    return page;
}

void BM_ParseOnly(benchmark::State& state) {
    for (auto _ : state) {
        tp::tree::PageTree tree(Page20MB(), tp::tree::Markup::Html);
        benchmark::DoNotOptimize(tree.root());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Page20MB().size()));
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

void BM_OutlineFirstScreen(benchmark::State& state) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    tagprops::qt::QtDisplay::EnsureApplication();
    for (auto _ : state) {
        tp::tree::PageTree tree(Page20MB(), tp::tree::Markup::Html);
        tagprops::qt::OutlineWindow window(tree, "big.html", {});
        window.show();
        // The first screen: the tree laid out and painted.
        window.Tree()->expandToDepth(1);
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_OutlineFirstScreen)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
