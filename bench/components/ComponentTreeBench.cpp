// Opening the component tree of a web application whose one jar holds 10 000
// classes in 100 packages: the class path is listed (every class header read)
// and the tree built, as when the selection dialog first opens on a sheet.
// Goal: under 300 ms.

#include "host/components/CKovrinComponentTree.h"
#include "host/components/ComponentServers.h"
#include "tests/host/components/JavaFixtures.h"

#include <benchmark/benchmark.h>

namespace {

namespace fs = std::filesystem;
using namespace tp::components;

fs::path MakeSite() {
    const fs::path site = fs::temp_directory_path() / "tp-bench-components";
    fs::remove_all(site);
    fs::create_directories(site / "WEB-INF/lib");
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> entries;
    for (int i = 0; i < 10000; ++i) {
        test::JavaClass cls{"com/example/p" + std::to_string(i % 100) + "/Bean" + std::to_string(i)};
        for (const char* property : {"Name", "Count", "Total", "Owner"}) {
            cls.methods.push_back({"get" + std::string(property), "()Ljava/lang/String;"});
            cls.methods.push_back({"set" + std::string(property), "(Ljava/lang/String;)V"});
        }
        entries.emplace_back(cls.name + ".class", test::ClassBytes(cls));
    }
    if (!test::WriteJar(site / "WEB-INF/lib/big.jar", entries))
        return {};
    return site;
}

void BM_ComponentTreeOfLargeJar(benchmark::State& state) {
    const fs::path site = MakeSite();
    if (site.empty()) {
        state.SkipWithError("could not write the jar");
        return;
    }
    for (auto _ : state) {
        ComponentServers servers(site / "index.jsp", {});
        ComponentServersScope scope(servers);
        CKovrinComponentTree tree;
        tree.Initialize();
        benchmark::DoNotOptimize(tree.Items().data());
        if (tree.Items().size() != 1 || tree.Items()[0].children.size() != 100)
            state.SkipWithError("the tree is not what the jar holds");
    }
    fs::remove_all(site);
}
BENCHMARK(BM_ComponentTreeOfLargeJar)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
