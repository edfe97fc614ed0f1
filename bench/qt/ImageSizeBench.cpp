// Reading an image file's size from its header: Qt's readers, which the
// program uses, beside our own PNG, GIF and JPEG readers, which builds without
// Qt use. One read per opened image of a sheet.

#include "host/design/ImageSize.h"
#include "ui/qt/QtImageFileReader.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

fs::path Image(const char* name) {
    return fs::path(TP_SOURCE_DIR) / "examples/site/images" / name;
}

const char* const kImages[] = {"logo.png", "photo.jpg", "bullet.gif"};

void BM_QtImageReader(benchmark::State& state) {
    fs::path file = Image(kImages[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(tp::qt::ReadImageFileSizeWithQt(file));
    state.SetLabel(kImages[state.range(0)]);
}
BENCHMARK(BM_QtImageReader)->DenseRange(0, 2);

void BM_OwnHeaderReaders(benchmark::State& state) {
    fs::path file = Image(kImages[state.range(0)]);
    tp::design::SetImageFileReader(nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(tp::design::ReadImageFileSize(file));
    state.SetLabel(kImages[state.range(0)]);
}
BENCHMARK(BM_OwnHeaderReaders)->DenseRange(0, 2);

} // namespace

BENCHMARK_MAIN();
