// What hostile server traffic costs the client, each case on a fresh app; the counters give the
// longest time one packet took to be handled, the process's peak resident memory (VmHWM) and
// how far it rose over the case.
//  - lists: a 2 MB reply of 100,000 one-column rows to every operation of every family, and
//  - nulls: 1,000 packets of 91 bytes, each a table of 130,000 rows of null cells, both as the
//    bytes the link reads, through the socket engine and the handlers (the stand-in server would
//    spend far longer writing its log of them than the client spends on them);
//  - kept rows: the heap bytes a kept row of each family's lists costs once its reply is handled;
//  - chat line: what one more chat line costs the open panel with 10 and with 50 (the ring full)
//    lines of 500 characters kept, the line handed to the panel as its reply handler hands it;
//  - chat: the whole app in the demo's city against the stand-ins on loopback, the panel open, pumped
//    until a ping round trip shows it answering after each of 20 chat lines of 100,000
//    characters, 20 system lines of 10,000 <b> tags and 20 nested 5,000 tags deep.
#include "CityRun.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "commands/Reply.h"
#include "models/SystermProxy.h"
#include "models/train/HeroInfo.h"
#include "net/CRC32.h"
#include "net/PackageLayout.h"
#include "support/HandlerTest.h"
#include "support/PeakMemory.h"
#include "views/chat/ChatView.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>

#ifdef BENCH_MIMALLOC
#include <mimalloc.h>
#else
#include <malloc.h>
#endif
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

// A fresh app whose link is a socket double, fed the bytes of whole packets.
class LinkRun : public testsupport::HandlerTest {
public:
    void TestBody() override {}
    [[nodiscard]] std::vector<std::uint8_t> packet(std::uint32_t c1, std::uint32_t c2, const Value& fields) const {
        return server.packet(c1, c2, fields);
    }
    void feed(const std::vector<std::uint8_t>& bytes) {
        if (!socket.connected()) socket.acceptConnection();
        server.deliver(bytes);
    }
};

// The packet with another command in its header, the header sealed again.
std::vector<std::uint8_t> retargeted(std::vector<std::uint8_t> bytes, std::uint32_t c1, std::uint32_t c2) {
    bytes[16] = static_cast<std::uint8_t>(c1 >> 8);
    bytes[17] = static_cast<std::uint8_t>(c1);
    bytes[18] = static_cast<std::uint8_t>(c2 >> 8);
    bytes[19] = static_cast<std::uint8_t>(c2);
    const std::uint32_t crc = kestoria::CRC32().GetCRC32(bytes, 0, kestoria::PackageLayout::HEAD_CRC);
    for (int i = 0; i < 4; ++i) bytes[kestoria::PackageLayout::HEAD_CRC + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    return bytes;
}

void report(benchmark::State& state, double longest, const testsupport::PeakMemory& peak, std::size_t packets) {
    state.counters["longest_answer_ms"] = longest;
    state.counters["peak_MiB"] = benchbase::statusMiB("VmHWM");  // the app, the stand-ins and the test's packets
    state.counters["growth_MiB"] = static_cast<double>(peak.growth().value_or(0)) / (1 << 20);
    state.counters["packets"] = static_cast<double>(packets);
}

// Feeds the bytes of `count` packets, made one at a time by `make`, to a fresh app and reports
// the counters.
void overTheLink(benchmark::State& state, std::size_t count,
                 const std::function<std::vector<std::uint8_t>(std::size_t)>& make) {
    for (auto _ : state) {
        LinkRun run;
        const testsupport::PeakMemory peak;
        double longest = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const auto bytes = make(i);
            const auto from = std::chrono::steady_clock::now();
            run.feed(bytes);
            longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count());
        }
        report(state, longest, peak, count);
    }
}

// Pushes the packets to a fresh app in the city, one at a time, and reports the counters.
void hostile(benchmark::State& state, const std::vector<ScriptPacket>& packets,
             const std::function<void(benchbase::CityRun&)>& before = {}) {
    for (auto _ : state) {
        benchbase::CityRun run;
        if (!run.enterDemoCity()) {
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
        report(state, longest, peak, packets.size());
    }
}

// Rows of the full hero list, every one of its 23 columns given.
Value fullHeroRows(std::uint32_t count) {
    Value heroes = Value::array();
    for (std::uint32_t i = 0; i < count; ++i) {
        Value row = Value::array({"4001," + std::to_string(i + 1), "Hero " + std::to_string(i), "1", "4012,0001", "7", "10",
                                  "100", "1", false});
        for (int k = 0; k < 12; ++k) row.push(std::to_string(k));
        row.push(Value::array());
        row.push(false);
        heroes.push(std::move(row));
    }
    return heroes;
}

using Command = std::pair<std::uint16_t, std::uint16_t>;

// Every operation of every family, in order.
std::vector<Command> everyCommand() {
    const Command families[] = {
        {100, 1}, {200, 30}, {201, 6}, {202, 40}, {203, 12}, {204, 25}, {205, 25}, {206, 8}, {207, 24},
        {208, 9}, {209, 8}, {300, 6}, {301, 21}, {302, 21}, {303, 12}, {304, 3}, {305, 23}, {306, 1}};
    std::vector<Command> commands;
    for (const auto& [family, last] : families) {
        for (std::uint16_t op = 1; op <= last; ++op) commands.emplace_back(family, op);
    }
    return commands;
}

// A reply of `count` one-column rows to every operation of every family.
void everyOperation(benchmark::State& state, std::uint32_t count) {
    const Value list = rows(count, Value("H100000abcdefghij"));
    const auto reply = LinkRun().packet(200, 1, Value::array({true, "", list}));
    const auto commands = everyCommand();
    overTheLink(state, commands.size(),
                [&](std::size_t i) { return retargeted(reply, commands[i].first, commands[i].second); });
    state.counters["packet_KiB"] = static_cast<double>(reply.size()) / 1024;
}

// Past the row limit: every list reads as malformed.
void BM_HundredThousandRowReplies(benchmark::State& state) { everyOperation(state, 100000); }
BENCHMARK(BM_HundredThousandRowReplies)->Unit(benchmark::kMillisecond)->Iterations(1);

// At the row limit: every list is kept.
void BM_TenThousandRowReplies(benchmark::State& state) { everyOperation(state, 10000); }
BENCHMARK(BM_TenThousandRowReplies)->Unit(benchmark::kMillisecond)->Iterations(1);

// The hero window open on the list tab, then a hero list of 10,000 heroes (at the row limit).
void BM_TenThousandHeroesOnScreen(benchmark::State& state) {
    const std::vector<ScriptPacket> packets{ScriptPacket(
        204, 24, std::vector<testsupport::ScriptField>{true, "", fullHeroRows(10000), 2, true, 50, 6, 3, true, 200})};
    hostile(state, packets, [](benchbase::CityRun& run) { run.openHeroWindow(0); });
}
BENCHMARK(BM_TenThousandHeroesOnScreen)->Unit(benchmark::kMillisecond)->Iterations(1);

// Bytes of the blocks in use on the heap, as the allocator rounds them.
std::size_t heapInUse() {
#ifdef BENCH_MIMALLOC
    std::size_t bytes = 0;
    mi_heap_visit_blocks(
        mi_heap_get_default(), false,
        [](const mi_heap_t*, const mi_heap_area_t* area, void*, std::size_t, void* sum) {
            *static_cast<std::size_t*>(sum) += area->used * area->block_size;
            return true;
        },
        &bytes);
    return bytes;
#else
    const auto info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// Heap bytes per row that a fresh app still holds once it has handled the packet.
double keptPerRow(const std::vector<std::uint8_t>& bytes, std::uint32_t count) {
    LinkRun run;
    run.feed({});  // the link up
    const auto before = heapInUse();
    run.feed(bytes);
    const auto after = heapInUse();
    return after > before ? static_cast<double>(after - before) / count : 0;
}

// What a kept row costs, per family: the dearest of the family's operations given 10,000 rows of
// one short text column, and a hero of the full hero list with all its 23 columns.
void BM_KeptRowCost(benchmark::State& state) {
    constexpr std::uint32_t count = 10000;
    const auto reply = LinkRun().packet(200, 1, Value::array({true, "", rows(count, Value("H100000abcdefghij"))}));
    for (auto _ : state) {
        std::map<std::uint16_t, double> dearest;
        for (const auto& [family, op] : everyCommand()) {
            auto& top = dearest[family];
            top = std::max(top, keptPerRow(retargeted(reply, family, op), count));
        }
        for (const auto& [family, bytes] : dearest) state.counters["B_per_row_" + std::to_string(family)] = bytes;
        const auto full = LinkRun().packet(204, 24, Value::array({true, "", fullHeroRows(count), 2, true, 50, 6, 3, true, 200}));
        state.counters["B_per_full_hero"] = keptPerRow(full, count);
        state.counters["sizeof_HeroInfo"] = sizeof(kestoria::HeroInfo);
    }
}
BENCHMARK(BM_KeptRowCost)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_NullCellFlood(benchmark::State& state) {
    const auto flood = LinkRun().packet(204, 1, Value::array({true, "", rows(130000, Value())}));
    overTheLink(state, 1000, [&flood](std::size_t) { return flood; });
    state.counters["packet_bytes"] = static_cast<double>(flood.size());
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

// One more chat line of 500 characters with `kept` such lines on the open panel.
void BM_ChatLineKept(benchmark::State& state) {
    const auto kept = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchbase::CityRun run;
        if (!run.enterDemoCity()) {
            state.SkipWithError("the city did not come up");
            return;
        }
        run.tap(*kestoria::ChatView::instance()->dis(), "charBtu");
        int made = 0;
        const auto lineIn = [&made] {
            const std::string text = "line " + std::to_string(++made) + " " + std::string(480, 'w') + " words";
            kestoria::ModelLocator::Instance().systerProxy().chatClineData = Value::array({1, "Mira", "", text, 2});
            kestoria::Reply::raise(kestoria::GameDefine::EVENT_CHAT_MESSAGE_GET);
        };
        for (int i = 0; i < kept; ++i) lineIn();
        // Five lines at 10 (up to 14 kept), forty at 50, where each one drops the oldest.
        const int timed = kept < 50 ? 5 : 40;
        const auto from = std::chrono::steady_clock::now();
        for (int i = 0; i < timed; ++i) lineIn();
        state.counters["us_per_line"] =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from).count() / timed;
        state.counters["lines_kept"] = static_cast<double>(kestoria::ChatView::instance()->chatLines().size());
    }
}
BENCHMARK(BM_ChatLineKept)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
