// CRC-32 from 64 bytes to 1 MiB against zlib's crc32, writing the connection login 200/23, and cutting a
// 64 KiB reply of one table of 500 rows by 12 mixed columns (all three CRCs and the decoding).
#include "classes/CommandController.h"
#include "net/CRC32.h"
#include "net/PackageCutter.h"
#include "net/PackageWriter.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using kestoria::CRC32;
using kestoria::PackageCutter;
using kestoria::PackageWriter;
using kestoria::SocketEnginePackage;
using platform::Value;

constexpr std::uint32_t MAGIC = kestoria::CommandController::PACKAGE_CODE;
constexpr double NOW = 1767225600000.0;

std::vector<std::uint8_t> randomBytes(std::size_t n) {
    std::mt19937 random(7);
    std::vector<std::uint8_t> out(n);
    for (auto& b : out) b = static_cast<std::uint8_t>(random());
    return out;
}

// The packet CRC and zlib's crc32 on the same random bytes, at packet sizes from a short
// request to a full table reply and at 1 MiB.
void BM_CRC32(benchmark::State& state) {
    const auto data = randomBytes(static_cast<std::size_t>(state.range(0)));
    const CRC32 crc;
    for (auto _ : state) benchmark::DoNotOptimize(crc.GetCRC32(data));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(data.size()));
}
BENCHMARK(BM_CRC32)->Arg(64)->Arg(512)->Arg(4 << 10)->Arg(64 << 10)->Arg(1 << 20);

void BM_CRC32_Zlib(benchmark::State& state) {
    const auto data = randomBytes(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(crc32(0L, data.data(), static_cast<uInt>(data.size())));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(data.size()));
}
BENCHMARK(BM_CRC32_Zlib)->Arg(64)->Arg(512)->Arg(4 << 10)->Arg(64 << 10)->Arg(1 << 20);

void BM_WriteLoginRequest(benchmark::State& state) {
    const CRC32 crc;
    const PackageWriter writer(crc);
    SocketEnginePackage login;
    login.Command1 = 200;
    login.Command2 = 23;
    login.Fields = Value::array({"player@example", "e10adc3949ba59abbe56e057f20f883e", "S1"});
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto packet = writer.write(login, MAGIC, 1, NOW);
        bytes = packet.size();
        benchmark::DoNotOptimize(packet.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_WriteLoginRequest);

// A reply [true, "ok", table]: 500 rows of int, uint, double, Boolean, four texts, bytes, int,
// double and uint, about 64 KiB.
std::vector<std::uint8_t> tableReply() {
    Value rows = Value::array();
    for (int r = 0; r < 500; ++r) {
        rows.push(Value::array({r, 3000000000u + static_cast<std::uint32_t>(r), r * 0.5, r % 2 == 0,
                                "hero_" + std::to_string(r), std::string(49, 'a' + r % 26), "7004,000" + std::to_string(r % 6),
                                std::string(12, 'z'), Value::bytes(Value::BytesData(8, static_cast<std::uint8_t>(r))),
                                -r, r / 3.0, static_cast<std::uint32_t>(r * 7)}));
    }
    SocketEnginePackage reply;
    reply.Command1 = 204;
    reply.Command2 = 1;
    reply.Fields = Value::array({true, "ok", rows});
    const CRC32 crc;
    return PackageWriter(crc).write(reply, MAGIC, 1, NOW);
}

void BM_CutTableReply(benchmark::State& state) {
    const auto packet = tableReply();
    const CRC32 crc;
    const PackageCutter cutter(crc, {});
    for (auto _ : state) {
        auto cut = cutter.cut(packet);
        if (cut.outcome != PackageCutter::Outcome::Deliver) state.SkipWithError("the reply did not pass");
        benchmark::DoNotOptimize(cut.package.Fields);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(packet.size()));
    state.counters["packet_bytes"] = static_cast<double>(packet.size());
}
BENCHMARK(BM_CutTableReply);

// zlib's crc32 over the same table reply: the cut's bytes per second divided by this one's is
// the decoder's ratio to a single CRC pass.
void BM_CutTableReply_ZlibCRC(benchmark::State& state) {
    const auto packet = tableReply();
    for (auto _ : state) benchmark::DoNotOptimize(crc32(0L, packet.data(), static_cast<uInt>(packet.size())));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(packet.size()));
}
BENCHMARK(BM_CutTableReply_ZlibCRC);

// The two above taken in turn, a run of each per iteration, so that both see the same machine:
// the counter `ratio_to_zlib_crc` is zlib's crc32 time over the cut's time (the decoder's goal
// is at least a third), and `cut_GBps` the cut's own speed. A run of `turn` rather than one of
// each keeps the two from evicting each other's working set on every packet.
void BM_CutTableReplyAgainstZlibCRC(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int turn = static_cast<int>(state.range(0));
    const auto packet = tableReply();
    const CRC32 crc;
    const PackageCutter cutter(crc, {});
    Clock::duration cutting{}, checking{};
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < turn; ++i) {
            auto cut = cutter.cut(packet);
            benchmark::DoNotOptimize(cut.package.Fields);
        }
        const auto cutDone = Clock::now();
        for (int i = 0; i < turn; ++i) {
            benchmark::DoNotOptimize(crc32(0L, packet.data(), static_cast<uInt>(packet.size())));
        }
        checking += Clock::now() - cutDone;
        cutting += cutDone - start;
    }
    const double bytes = static_cast<double>(state.iterations()) * turn * static_cast<double>(packet.size());
    state.counters["ratio_to_zlib_crc"] = std::chrono::duration<double>(checking) / std::chrono::duration<double>(cutting);
    state.counters["cut_GBps"] = bytes / std::chrono::duration<double>(cutting).count() / 1e9;
}
BENCHMARK(BM_CutTableReplyAgainstZlibCRC)->Arg(1)->Arg(16);

}  // namespace

