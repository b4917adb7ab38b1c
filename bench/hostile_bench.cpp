// What hostile server traffic costs the client in the city: the whole app headless against the
// stand-ins on loopback, each case on a fresh app. Every packet is pushed and the client pumped
// until a ping round trip shows it answering again; the counters give the longest such answer,
// the process's peak resident memory (VmHWM) and how far it rose over the case.
//  - lists: a 2 MB reply of 100,000 one-column rows to every operation of every family
//  - nulls: 1,000 packets of about 90 bytes, each a table of 130,000 rows of null cells
//  - chat: with the panel open, 20 chat lines of 100,000 characters, 20 system lines of 10,000
//    <b> tags and 20 nested 5,000 tags deep
#include "CityRun.h"
#include "support/PeakMemory.h"
#include "views/chat/ChatView.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::Value;
using testsupport::ScriptPacket;

platform::Value rows(std::uint32_t count, const Value& cell) {
    Value table = Value::array();
    for (std::uint32_t i = 0; i < count; ++i) table.push(Value::array({cell}));
    return table;
}

// Pushes the packets to a fresh app in the city, one at a time, and reports the counters.
void hostile(benchmark::State& state, const std::vector<ScriptPacket>& packets,
             const std::function<void(benchbase::CityRun&)>& before = {}) {
    for (auto _ : state) {
        benchbase::CityRun run;
        if (!run.enterCity()) {
            state.SkipWithError("the city did not come up");
            return;
        }
        if (before) before(run);
        const testsupport::PeakMemory peak;
        double longest = 0;
        for (const auto& packet : packets) {
            const auto from = std::chrono::steady_clock::now();
            run.pushAndPump(packet);
            longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count());
        }
        state.counters["longest_answer_ms"] = longest;
        state.counters["peak_MiB"] = benchbase::statusMiB("VmHWM");
        state.counters["growth_MiB"] = static_cast<double>(peak.growth().value_or(0)) / (1 << 20);
        state.counters["packets"] = static_cast<double>(packets.size());
    }
}

void BM_HundredThousandRowReplies(benchmark::State& state) {
    const Value list = rows(100000, Value("H100000abcdefghij"));
    const std::pair<std::uint16_t, std::uint16_t> families[] = {
        {100, 1}, {200, 30}, {201, 6}, {202, 40}, {203, 12}, {204, 25}, {205, 25}, {206, 8}, {207, 24},
        {208, 9}, {209, 8}, {300, 6}, {301, 21}, {302, 21}, {303, 12}, {304, 3}, {305, 23}, {306, 1}};
    std::vector<ScriptPacket> packets;
    for (const auto& [family, last] : families) {
        for (std::uint16_t op = 1; op <= last; ++op) packets.emplace_back(family, op, std::vector<testsupport::ScriptField>{true, "", list});
    }
    hostile(state, packets);
}
BENCHMARK(BM_HundredThousandRowReplies)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_NullCellFlood(benchmark::State& state) {
    const Value nulls = rows(130000, Value());
    std::vector<ScriptPacket> packets(1000, ScriptPacket(204, 1, {true, "", nulls}));
    hostile(state, packets);
}
BENCHMARK(BM_NullCellFlood)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_HostileChatLines(benchmark::State& state) {
    std::string tags;
    std::string nested;
    for (int i = 0; i < 10000; ++i) tags += "<b>t</b>";
    for (int i = 0; i < 5000; ++i) nested += "<font color='#ff0000'><b>";
    std::vector<ScriptPacket> packets;
    for (int i = 0; i < 20; ++i) packets.emplace_back(201, 7, std::vector<testsupport::ScriptField>{1, "Mira", "", std::string(100000, 'x'), 2});
    for (int i = 0; i < 20; ++i) packets.emplace_back(201, 7, std::vector<testsupport::ScriptField>{3, "System", "", tags, 0});
    for (int i = 0; i < 20; ++i) packets.emplace_back(201, 7, std::vector<testsupport::ScriptField>{1, "Mira", "", nested + "x", 2});
    hostile(state, packets, [](benchbase::CityRun& run) {
        run.tap(*kestoria::ChatView::instance()->dis(), "charBtu");
    });
}
BENCHMARK(BM_HostileChatLines)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
