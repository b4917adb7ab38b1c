/*
 * Plays the server over the fake socket: sent() rebuilds packets from the recorded writes and
 * sentHeads() prints them, while packet() and deliver() carry data the other way. Reading consumes
 * nothing; each call cuts the same writes anew until clearSent() empties them.
 */
#include "support/PacketPeer.h"

#include "net/PackageCutter.h"
#include "net/PackageWriter.h"
#include "platform/time/Scheduler.h"
#include "support/CommandName.h"
#include "support/FakeSocket.h"

#include <span>
#include <stdexcept>

namespace testsupport {

std::vector<kestoria::SocketEnginePackage> PacketPeer::sent() const {
    using kestoria::PackageCutter;
    std::vector<std::uint8_t> stream;
    // Joined first because packet boundaries need not match the boundaries of the writes.
    for (const auto& w : socket_.writes) stream.insert(stream.end(), w.begin(), w.end());
    const PackageCutter cutter(crc_, kestoria::PackageLimits{});
    std::vector<kestoria::SocketEnginePackage> out;
    std::size_t at = 0;
    while (at < stream.size()) {
        auto cut = cutter.cut(std::span<const std::uint8_t>(stream).subspan(at));
        // Any outcome but Deliver throws, and the packets cut up to then are not returned.
        if (cut.outcome != PackageCutter::Outcome::Deliver) throw std::runtime_error("the client sent a broken packet");
        out.push_back(std::move(cut.package));
        at += cut.length;
    }
    return out;
}

std::string PacketPeer::sentHeads() const {
    std::string out;
    for (const auto& p : sent()) {
        if (!out.empty()) out += ' ';
        out += commandName(p.Command1, p.Command2) + "#" + std::to_string(p.CommandId);
    }
    return out;
}

void PacketPeer::clearSent() { socket_.writes.clear(); }

std::vector<std::uint8_t> PacketPeer::packet(std::uint32_t command1, std::uint32_t command2,
                                             const platform::Value& fields, std::uint32_t commandId) const {
    kestoria::SocketEnginePackage p;
    p.Command1 = command1;
    p.Command2 = command2;
    p.CommandId = commandId;
    p.Fields = fields;
    // The time passed to the writer is the current scheduler's wall clock, read anew for each
    // packet.
    return kestoria::PackageWriter(crc_).write(p, magic_, 1, platform::Scheduler::current().wallClockMs());
}

void PacketPeer::deliver(const std::vector<std::uint8_t>& bytes) { socket_.receive(bytes); }

}  // namespace testsupport
