// The whole publish of one page, as `lumivex publish` does it through the
// module: a bar of 1,000 and of 10,000 buttons, and the default bar with
// 5,000, 10,000 and 20,000 host breakpoints. Both must take time in
// proportion to their size, not to its square.
//
// The page goes to a folder in /dev/shm where there is one, so that the
// figures show the publish and not the disk's waits; each iteration publishes
// again into the same folder, as a designer does.
#include "bench/MixedButtons.h"
#include "host/ModuleLoader.h"
#include "host/publish/HostBreakpoints.h"
#include "host/publish/NodeModules.h"
#include "host/publish/PagePublisher.h"
#include "module/CorvidaExtension.h"
#include "platform/base/CArchive.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
const LoadedModule& Module() {
    static const LoadedModule module(LUMIVEX_MODULE_PATH);
    return module;
}

// A folder of its own for each benchmark, removed when it ends.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code error;
        const fs::path shm = "/dev/shm";
        const fs::path base = fs::is_directory(shm, error) ? shm : fs::temp_directory_path();
        m_path = base / ("lumivex-publish-bench-" + std::to_string(getpid()));
        fs::remove_all(m_path, error);
        fs::create_directories(m_path);
    }
    ~ScratchFolder() {
        std::error_code error;
        fs::remove_all(m_path, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

// The markup benchmark's mix, its price list a page of the site.
std::vector<std::uint8_t> BarOfButtons(int count) {
    CCorvidaExtension bar;
    bench::AddMixedButtons(bar, count, u"./prices.html");
    CArchive ar;
    bar.Serialize(ar);
    return ar.CopyStoredBytes();
}

void Publish(benchmark::State& state, PublishRequest& request) {
    ScratchFolder folder;
    request.outDir = folder.Path() / "site";
    request.nodeModules = NodeModulesFolder();
    for (auto _ : state) {
        PublishResult result = PublishPage(Module(), request);
        benchmark::DoNotOptimize(result.page);
    }
    state.SetItemsProcessed(state.range(0) * state.iterations());
}

void BM_PublishButtons(benchmark::State& state) {
    PublishRequest request;
    request.barBytes = BarOfButtons(static_cast<int>(state.range(0)));
    Publish(state, request);
}
BENCHMARK(BM_PublishButtons)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Breakpoints 1 to N px under a page wide enough for all of them.
void BM_PublishBreakpoints(benchmark::State& state) {
    PublishRequest request;
    request.pageWidth = kMaxPageWidth;
    request.breakpoints.resize(static_cast<std::size_t>(state.range(0)));
    std::iota(request.breakpoints.begin(), request.breakpoints.end(), 1);
    Publish(state, request);
}
BENCHMARK(BM_PublishBreakpoints)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
} // namespace

int main(int argc, char** argv) {
    // Drawing measures the bar's height; off-screen unless a display is asked for.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
