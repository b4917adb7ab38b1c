// Feeds arbitrary bytes to the socket engine's cutting loop, as reads of a connected socket.
// The first byte steers: its low 7 bits give the size of each read (0: all in one), and its
// top bit seals the rest as one packet (magic, Length, BodyLength and the three CRCs made
// right), so that the field decoder behind the CRC checks is reached as well.
#include "PacketSeal.h"
#include "net/SocketEngine.h"
#include "net/SocketEnginePackageEvent.h"
#include "platform/time/Scheduler.h"
#include "support/FakeSocket.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Touches every value delivered, as a handler would.
struct Reader : platform::Lifetime {
    void onPackage(kestoria::SocketEnginePackageEvent& e) { total += e.Package.Fields.toString().size(); }
    std::size_t total = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static platform::Scheduler clock(platform::Scheduler::ClockKind::Manual);
    if (size == 0) return 0;
    const std::size_t step = data[0] & 0x7F;
    std::vector<std::uint8_t> stream(data + 1, data + size);
    if (data[0] & 0x80) fuzzing::seal(stream);

    auto made = std::make_unique<testsupport::FakeSocket>();
    auto& socket = *made;
    kestoria::SocketEngine engine(std::move(made));
    engine.PackageCode = fuzzing::MAGIC;
    Reader reader;
    engine.addEventListener(kestoria::SocketEngine::RECEIVEPACKAGE, &reader, &Reader::onPackage);
    socket.acceptConnection();
    const std::size_t chunk = step == 0 ? std::max<std::size_t>(stream.size(), 1) : step;
    for (std::size_t at = 0; at < stream.size() && socket.connected(); at += chunk) {
        const std::size_t end = std::min(stream.size(), at + chunk);
        socket.receive(std::vector<std::uint8_t>(stream.begin() + static_cast<std::ptrdiff_t>(at),
                                                 stream.begin() + static_cast<std::ptrdiff_t>(end)));
    }
    return 0;
}
