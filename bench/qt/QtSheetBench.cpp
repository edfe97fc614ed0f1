// `tagprops edit` of the example site's table, offscreen: from the command to
// the sheet's first paint (reading and parsing the page, building the sheet and
// its Table page, one widget per window, painting the window), and the page's
// parse by itself.

#include "app/CommandLine.h"
#include "app/Program.h"
#include "host/doc/CQXHTMLDoc.h"
#include "host/doc/PageFile.h"
#include "platform/com/ComObject.h"
#include "platform/mfc/MessageLoop.h"
#include "ui/qt/QtDisplay.h"
#include "ui/qt/WindowDisplay.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path& Page() {
    static const fs::path page = fs::path(TP_SOURCE_DIR) / "examples/site/index.html";
    return page;
}

void OpenTableSheetToFirstPaint(benchmark::State& state) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("DISPLAY")) {
        ::setenv("DISPLAY", ":offscreen", 1);
    }
    tagprops::qt::QtDisplay::EnsureApplication();
    auto parsed = tagprops::app::ParseCommandLine({"edit", Page().string(), "--select", "table"});
    if (!parsed.options) {
        state.SkipWithError("bad command line");
        return;
    }
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        double seconds = 0;
        bool painted = false;
        tagprops::qt::SetWindowDisplaySetup([&](tagprops::qt::QtDisplay& display) {
            // The first wait for input: the sheet is up; paint it now and stop the clock.
            display.AddStep([&] {
                display.Flush();
                if (QWidget* window = display.WidgetOf(mfc::ActiveModalWindow())) {
                    window->repaint();
                    painted = window->isVisible();
                }
                seconds = std::chrono::duration<double>(Clock::now() - start).count();
            });
        });
        // The program prints "result: Cancel"; keep the benchmark's table clean.
        std::ostringstream quiet;
        std::streambuf* previous = std::cout.rdbuf(quiet.rdbuf());
        const int exitCode = tagprops::app::RunProgram(*parsed.options);
        std::cout.rdbuf(previous);
        if (exitCode != 0 || !painted) {
            state.SkipWithError("the sheet did not open");
            break;
        }
        state.SetIterationTime(seconds);
    }
    tagprops::qt::SetWindowDisplaySetup({});
}
BENCHMARK(OpenTableSheetToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

void ParseExamplePage(benchmark::State& state) {
    const tp::doc::PageText page = tp::doc::PageFile::Read(Page().string());
    if (!page.result) {
        state.SkipWithError("cannot read the page");
        return;
    }
    for (auto _ : state) {
        CComPtr<CQXHTMLDoc> doc = com::MakeComObject<CQXHTMLDoc>(page.text, Page());
        benchmark::DoNotOptimize(doc.Get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.text.size()));
}
BENCHMARK(ParseExamplePage)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
