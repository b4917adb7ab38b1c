// Start-up to the city: the whole app headless against the stand-ins on loopback (skins, language
// and configuration loaded, start screen, quick start with a new guest, character made, the head-up
// display and the city drawn once as the window draws them), timed; the process's resident memory
// once in the city is reported as a counter.
#include "CityRun.h"

#include <benchmark/benchmark.h>

namespace {

using benchbase::CityRun;
using benchbase::residentMiB;

void BM_StartUpToTheCity(benchmark::State& state) {
    double rss = 0;
    for (auto _ : state) {
        CityRun run;
        if (!run.enterCity()) {
            state.SkipWithError("the city did not come up");
            return;
        }
        rss = residentMiB();
    }
    state.counters["rss_MiB"] = rss;
}
BENCHMARK(BM_StartUpToTheCity)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

