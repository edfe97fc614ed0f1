// `tagprops show PAGE --select "td:nth(1000)"` as a whole process on two large
// pages, the real-world pages of htmlparser-benchmark as one page and the dense
// page, against parsing the same page in this process and against
// `xmllint --html --noout`, and against a process that does nothing but read
// and parse the page (this program started with --read-and-parse): memory a
// fresh process touches for the first time costs far more than memory a warm
// benchmark loop touches again, so that process is the floor any run of the
// program stands on. Times are CPU time (the child's user and system
// time, the parse's thread time), which a loaded machine disturbs less than
// the clock. Each program's peak memory per page byte is measured once, in a
// child started from a fresh launcher (a child forked from this large process
// would report this process's memory as its own). The ratios are printed at
// the end.

#include "bench/common/DensePage.h"
#include "bench/common/RunWithRatios.h"
#include "host/doc/PageFile.h"
#include "host/tree/PageTree.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

enum PageKind { kOneLargePage, kDense, kPageCount };

const char* PageName(int which) {
    return which == kOneLargePage ? "one large page" : "dense";
}

std::string OneLargePage() {
    std::vector<fs::path> paths;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(TP_HTMLPARSER_CORPUS, ec))
        paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    std::string all;
    for (const auto& path : paths) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        all += buffer.str();
    }
    return all;
}

fs::path PageFolder() {
    static const fs::path folder =
        fs::temp_directory_path() / ("tagprops-bench-" + std::to_string(::getpid()));
    return folder;
}

// The page's text, and the file that holds it (written once, removed at exit).
struct PageOnDisk {
    std::string text;
    fs::path path;
};

const PageOnDisk& Page(int which) {
    static const std::vector<PageOnDisk> pages = [] {
        fs::create_directories(PageFolder());
        std::vector<PageOnDisk> made;
        for (int kind = 0; kind < kPageCount; ++kind) {
            PageOnDisk page{kind == kOneLargePage ? OneLargePage() : tp::bench::DensePage(),
                            PageFolder() / (kind == kOneLargePage ? "large.html" : "dense.html")};
            std::ofstream(page.path, std::ios::binary) << page.text;
            made.push_back(std::move(page));
        }
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(PageFolder(), ec);
        });
        return made;
    }();
    return pages[static_cast<std::size_t>(which)];
}

// Starts a program with its output thrown away and waits for it; answers its
// resource use, or nullopt when it could not run or failed.
std::optional<struct rusage> RunProcess(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return std::nullopt;
    int status = 0;
    struct rusage usage {};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return usage;
}

double CpuSeconds(const struct rusage& usage) {
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

constexpr const char* kLaunch = "--launch";
constexpr const char* kReadAndParse = "--read-and-parse";

// This program started afresh with --read-and-parse PAGE: reads the page as
// `show` does (a large page mapped, not copied) and parses it, nothing more.
int ReadAndParse(const char* path) {
    tp::doc::PageView page = tp::doc::PageFile::View(path);
    if (!page.result)
        return 1;
    const tp::tree::PageTree tree{std::move(page.bytes), tp::tree::Markup::Html};
    benchmark::DoNotOptimize(tree.nodeCount());
    return 0;
}

// The launcher: this program started afresh with --launch PROGRAM ARGS... runs
// the program as its child and prints the child's peak resident bytes.
int Launch(char** argv) {
    std::vector<std::string> arguments;
    for (char** a = argv; *a != nullptr; ++a)
        arguments.emplace_back(*a);
    const auto usage = RunProcess(arguments);
    if (!usage)
        return 1;
    std::cout << usage->ru_maxrss * 1024L << "\n";
    return 0;
}

// A program's peak resident bytes, measured through the launcher; 0 when unknown.
long PeakBytes(const std::vector<std::string>& arguments) {
    std::vector<std::string> launch{fs::read_symlink("/proc/self/exe").string(), kLaunch};
    launch.insert(launch.end(), arguments.begin(), arguments.end());
    int fds[2];
    if (::pipe(fds) != 0)
        return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (const std::string& argument : launch)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string text;
    char buffer[64];
    for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(fds[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return 0;
    return std::atol(text.c_str());
}

// run(page) answers the CPU seconds one run took, or a negative number when it failed.
template <typename Run>
void OverPage(benchmark::State& state, Run run, const std::vector<std::string>& program = {}) {
    const PageOnDisk& page = Page(static_cast<int>(state.range(0)));
    if (page.text.empty()) {
        state.SkipWithError("corpus not installed");
        return;
    }
    for (auto _ : state) {
        const double seconds = run(page);
        if (seconds < 0) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.text.size()));
    if (!program.empty()) {
        std::vector<std::string> arguments = program;
        for (std::string& argument : arguments) {
            if (argument == "PAGE")
                argument = page.path.string();
        }
        state.counters["peak_bytes_per_page_byte"] =
            static_cast<double>(PeakBytes(arguments)) / static_cast<double>(page.text.size());
    }
    state.SetLabel(PageName(static_cast<int>(state.range(0))));
}

double ProcessSeconds(std::vector<std::string> arguments, const PageOnDisk& page) {
    for (std::string& argument : arguments) {
        if (argument == "PAGE")
            argument = page.path.string();
    }
    const auto usage = RunProcess(arguments);
    return usage ? CpuSeconds(*usage) : -1;
}

const std::vector<std::string> kShow{TP_TAGPROPS_PROGRAM, "show", "PAGE", "--select", "td:nth(1000)"};
const std::vector<std::string> kXmllint{"xmllint", "--html", "--noout", "PAGE"};

std::vector<std::string> ReadAndParseProgram() {
    return {fs::read_symlink("/proc/self/exe").string(), kReadAndParse, "PAGE"};
}

double ThreadSeconds() {
    struct timespec now {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void BM_Parse(benchmark::State& state) {
    OverPage(state, [](const PageOnDisk& page) {
        const double start = ThreadSeconds();
        {
            // The bytes where they are, as the parser benchmark measures the parse.
            const std::shared_ptr<const void> keeper(&page.text, [](const void*) {});
            tp::tree::PageTree tree{tp::tree::SourceText(page.text, keeper), tp::tree::Markup::Html};
            benchmark::DoNotOptimize(tree.nodeCount());
        }
        return ThreadSeconds() - start;
    });
}

void BM_ShowProcess(benchmark::State& state) {
    OverPage(
        state, [](const PageOnDisk& page) { return ProcessSeconds(kShow, page); }, kShow);
}

void BM_ReadAndParseProcess(benchmark::State& state) {
    OverPage(
        state, [](const PageOnDisk& page) { return ProcessSeconds(ReadAndParseProgram(), page); },
        ReadAndParseProgram());
}

void BM_XmllintProcess(benchmark::State& state) {
    OverPage(
        state, [](const PageOnDisk& page) { return ProcessSeconds(kXmllint, page); }, kXmllint);
}

BENCHMARK(BM_Parse)->DenseRange(0, kPageCount - 1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ReadAndParseProcess)
    ->DenseRange(0, kPageCount - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_ShowProcess)->DenseRange(0, kPageCount - 1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_XmllintProcess)->DenseRange(0, kPageCount - 1)->Unit(benchmark::kMillisecond)->UseManualTime();

// Collects each run's time so that the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!run.error_occurred)
                m_time[run.run_name.function_name + '/' + run.run_name.args] = run.GetAdjustedRealTime();
        }
    }

    void PrintRatios() const {
        std::cout << "\nWhole process of `tagprops show` (lower is better):\n";
        for (int which = 0; which < kPageCount; ++which) {
            std::string page(1, '/');
            page += std::to_string(which);
            const double show = Time("BM_ShowProcess" + page);
            if (show <= 0)
                continue;
            std::cout << "  " << PageName(which) << ":";
            if (const double parse = Time("BM_Parse" + page); parse > 0)
                std::cout << " x" << show / parse << " the parse alone";
            if (const double process = Time("BM_ReadAndParseProcess" + page); process > 0)
                std::cout << ", x" << show / process << " a process that only reads and parses it";
            if (const double xmllint = Time("BM_XmllintProcess" + page); xmllint > 0)
                std::cout << ", x" << show / xmllint << " the time of xmllint --html --noout";
            std::cout << "\n";
        }
    }

private:
    double Time(const std::string& name) const {
        const auto it = m_time.find(name);
        return it == m_time.end() ? 0 : it->second;
    }

    std::map<std::string, double> m_time;
};

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::string_view(argv[1]) == kLaunch)
        return Launch(argv + 2);
    if (argc == 3 && std::string_view(argv[1]) == kReadAndParse)
        return ReadAndParse(argv[2]);
    return tp::bench::RunWithRatios<RatioReporter>(argc, argv);
}
