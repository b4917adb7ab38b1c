// Feeds the socket engine long streams in random reads: packets sealed to pass their checks,
// broken ones and bytes that are no packet at all, repeated so that a small input makes a stream
// of many KiB. The input is a seed for the read sizes (two bytes), then pieces, each one byte
// of steering (top bit: seal the piece as a packet; the other seven: how often it repeats), two
// bytes of length and the piece. A link the engine drops is connected again and fed on. Checks
// that the receive buffer never holds more than the largest packet and the read behind it.
#include "PacketSeal.h"
#include "net/SocketEngine.h"
#include "net/SocketEngineBinaryEvent.h"
#include "net/SocketEnginePackageEvent.h"
#include "platform/time/Scheduler.h"
#include "support/FakeSocket.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr std::uint32_t LARGEST = 32 * 1024;

struct Reader : platform::Lifetime {
    void onPackage(kestoria::SocketEnginePackageEvent& e) { total += e.Package.Fields.toString().size(); }
    void onBinary(kestoria::SocketEngineBinaryEvent& e) {
        if (e.ReceivedBinary.size() > LARGEST + lastRead) std::abort();  // the buffer is not bounded
    }
    std::size_t total = 0;
    std::size_t lastRead = 0;
};

std::vector<std::uint8_t> streamOf(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> stream;
    std::size_t at = 0;
    while (at + 3 <= size) {
        const std::uint8_t steer = data[at];
        const std::size_t length = std::min<std::size_t>(std::size_t{data[at + 1]} << 8 | data[at + 2], size - at - 3);
        std::vector<std::uint8_t> piece(data + at + 3, data + at + 3 + length);
        at += 3 + length;
        if (steer & 0x80) fuzzing::seal(piece);
        for (int i = 0; i <= (steer & 0x7F); ++i) stream.insert(stream.end(), piece.begin(), piece.end());
    }
    return stream;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static platform::Scheduler clock(platform::Scheduler::ClockKind::Manual);
    if (size < 2) return 0;
    std::uint32_t rng = (std::uint32_t{data[0]} << 8 | data[1]) * 2654435761u + 1;
    const auto next = [&rng] {
        rng ^= rng << 13;
        rng ^= rng >> 17;
        rng ^= rng << 5;
        return rng;
    };
    const std::vector<std::uint8_t> stream = streamOf(data + 2, size - 2);

    auto made = std::make_unique<testsupport::FakeSocket>();
    auto& socket = *made;
    kestoria::SocketEngine engine(std::move(made));
    engine.PackageCode = fuzzing::MAGIC;
    kestoria::PackageLimits limits;
    limits.maxLength = LARGEST;
    engine.setLimits(limits);
    Reader reader;
    engine.addEventListener(kestoria::SocketEngine::RECEIVEPACKAGE, &reader, &Reader::onPackage);
    engine.addEventListener(kestoria::SocketEngine::RECEIVEBINARY, &reader, &Reader::onBinary);
    for (std::size_t at = 0; at < stream.size();) {
        if (!socket.connected()) socket.acceptConnection();
        const std::uint32_t r = next();
        const std::size_t read = std::min<std::size_t>(stream.size() - at, 1 + r % (std::size_t{1} << (r >> 28)));
        reader.lastRead = read;
        socket.receive(std::vector<std::uint8_t>(stream.begin() + static_cast<std::ptrdiff_t>(at),
                                                 stream.begin() + static_cast<std::ptrdiff_t>(at + read)));
        at += read;
    }
    return 0;
}
