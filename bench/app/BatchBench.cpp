// run --each over a generated site of 1 000 pages: one attribute (alt) of every
// IMG set through the image sheet, each page saved once; one job against one
// per processor.

#include "app/BatchRun.h"
#include "app/CommandLine.h"
#include "app/ScriptParser.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace tagprops::app;

// The check in the benchmark depends on this number: 1000 pages of four images make the "4000
// edited" it looks for.
constexpr int kPages = 1000;

// Writes the site afresh: ten folders of 100 pages, each page with a heading,
// text and four images.
void WriteSite(const fs::path& root) {
    // The batch saves its edits into these pages, so each iteration needs new ones whose images
    // have no alt yet.
    fs::remove_all(root);
    for (int i = 0; i < kPages; ++i) {
        fs::path folder = root / ("part" + std::to_string(i / 100));
        fs::create_directories(folder);
        std::ofstream page(folder / ("page" + std::to_string(i) + ".html"), std::ios::binary);
        page << "<html><head><title>Page " << i << "</title></head>\n<body>\n<h1>Page " << i << "</h1>\n";
        for (int image = 0; image < 4; ++image) {
            page << "<p>Some text of paragraph " << image << " with a <a href=\"page" << (i + 1)
                 << ".html\">link</a>.</p>\n<p><img src=\"img" << image
                 << ".png\" width=\"64\" height=\"48\"></p>\n";
        }
        page << "</body></html>\n";
    }
}

void BM_EachImageAcrossSite(benchmark::State& state) {
    // The process id keeps two runs at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("tagprops-bench-site-" + std::to_string(::getpid()));
    ScriptError error;
    std::optional<Script> script =
        ScriptParser::Parse("set \"Alternative Text\" \"A picture\"\nclick OK\n", error);
    Options options;
    options.command = Command::Run;
    options.page = root.string();
    options.select = "img";
    options.each = true;
    options.jobs = static_cast<int>(state.range(0));
    std::ostringstream sink;
    for (auto _ : state) {
        state.PauseTiming();
        WriteSite(root);
        sink.str({});
        // RunBatch prints its summary to std::cout. Capturing it keeps it out of the benchmark
        // table and lets the count be checked; the old buffer must be put back before sink goes
        // away.
        std::streambuf* out = std::cout.rdbuf(sink.rdbuf());
        state.ResumeTiming();
        int code = RunBatch(options, *script);
        state.PauseTiming();
        std::cout.rdbuf(out);
        if (code != kExitOk || sink.str().find("4000 edited") == std::string::npos)
            state.SkipWithError("the batch did not edit every image");
        state.ResumeTiming();
    }
    fs::remove_all(root);
    // This rate counter is multiplied by the iterations before it is divided by the time, so two
    // iterations count as 2000 pages.
    state.counters["pages/s"] = benchmark::Counter(kPages, benchmark::Counter::kIsIterationInvariantRate);
}
// The second job count is held between two and six: 16 processors give 6, and an unknown count,
// reported as 0, gives 2. Real time is measured because the main thread's CPU time would leave out
// work done outside that thread.
BENCHMARK(BM_EachImageAcrossSite)
    ->Arg(1)
    ->Arg(static_cast<int>(std::max(2u, std::min(6u, std::thread::hardware_concurrency()))))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
