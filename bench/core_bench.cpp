// Dispatch of one event to ten listeners, and the manual clock firing 10,000 timers.
#include "platform/core/Lifetime.h"
#include "platform/events/EventDispatcher.h"
#include "platform/time/Scheduler.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Counter : platform::Lifetime {
    int n = 0;
    void onEvent() { ++n; }
};

void BM_DispatchToTenListeners(benchmark::State& state) {
    platform::EventDispatcher bus;
    // Sized up front and never grown, so the element addresses registered below stay valid.
    std::vector<Counter> counters(10);
    for (auto& c : counters) bus.addEventListener("tick", &c, &Counter::onEvent);
    platform::Event e("tick");
    for (auto _ : state) {
        bus.dispatchEvent(e);
    }
    benchmark::DoNotOptimize(counters[0].n);
    // One item is a whole dispatch, so its time covers all ten listener calls.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DispatchToTenListeners);

void BM_ManualClockFiresTenThousandTimers(benchmark::State& state) {
    for (auto _ : state) {
        // A fresh clock per iteration, so scheduling the timers is timed along with firing them.
        platform::Scheduler clock(platform::Scheduler::ClockKind::Manual);
        int fired = 0;
        // Delays run from 0 to 996 and then repeat (timer 997 gets 0 again), so about ten timers
        // share each one.
        for (int i = 0; i < 10000; ++i) clock.callAfter(i % 997, [&fired] { ++fired; });
        clock.advance(1000);
        benchmark::DoNotOptimize(fired);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ManualClockFiresTenThousandTimers);

}  // namespace

