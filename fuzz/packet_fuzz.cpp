// Feeds arbitrary bytes to the socket engine's cutting loop, as reads of a connected socket.
// The first byte steers: its low 7 bits give the size of each read (0: all in one), and its
// top bit seals the rest as one packet (magic, Length, BodyLength and the three CRCs made
// right), so that the field decoder behind the CRC checks is reached as well.
#include "classes/CommandController.h"
#include "net/ByteWriter.h"
#include "net/CRC32.h"
#include "net/PackageLayout.h"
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

constexpr std::uint32_t MAGIC = kestoria::CommandController::PACKAGE_CODE;

void putUInt32(std::vector<std::uint8_t>& p, std::size_t at, std::uint32_t v) {
    kestoria::ByteWriter w;
    w.writeUInt32(v);
    std::copy(w.bytes().begin(), w.bytes().end(), p.begin() + static_cast<std::ptrdiff_t>(at));
}

std::uint32_t getUInt32(const std::vector<std::uint8_t>& p, std::size_t at) {
    return std::uint32_t{p[at]} << 24 | std::uint32_t{p[at + 1]} << 16 | std::uint32_t{p[at + 2]} << 8 | p[at + 3];
}

void seal(std::vector<std::uint8_t>& p) {
    using L = kestoria::PackageLayout;
    if (p.size() < L::TYPE_CODES) return;
    static const kestoria::CRC32 crc;
    const auto size = static_cast<std::uint32_t>(p.size());
    const std::uint32_t fields = std::min(getUInt32(p, L::FIELD_COUNT), size - std::uint32_t{L::TYPE_CODES});
    const std::size_t values = L::TYPE_CODES + fields;
    putUInt32(p, 0, MAGIC);
    putUInt32(p, L::LENGTH, size);
    putUInt32(p, L::FIELD_COUNT, fields);
    putUInt32(p, L::BODY_LENGTH, static_cast<std::uint32_t>(size - values));
    putUInt32(p, L::BODY_DATA_CRC, crc.GetCRC32(p, values));
    putUInt32(p, L::BODY_HEAD_CRC, crc.GetCRC32(p, L::BODY_TYPE, values - L::BODY_TYPE));
    putUInt32(p, L::HEAD_CRC, crc.GetCRC32(p, 0, L::HEAD_CRC));
}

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
    if (data[0] & 0x80) seal(stream);

    auto made = std::make_unique<testsupport::FakeSocket>();
    auto& socket = *made;
    kestoria::SocketEngine engine(std::move(made));
    engine.PackageCode = MAGIC;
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
