/*
 * Plays the server's end of one connection. Incoming packets are recorded with the server, which
 * may return steps to run; a Run holds those steps, the request they answer and the position
 * reached. resume() works through a Run until a wait or a packet sent in pieces hands the rest to
 * the scheduler, whose callback picks the same Run up again. open_ and silent_ belong to the
 * connection, so they affect all of its runs.
 */
#include "support/StandInConnection.h"

#include "support/PacketForge.h"
#include "support/StandInGameServer.h"
#include "support/StandInSocket.h"

#include "net/SocketEnginePackageEvent.h"
#include "platform/time/Scheduler.h"

#include <algorithm>

namespace testsupport {

namespace {

// Copies the pointer out before ownership passes to the engine, so the connection can still start
// the socket and close it after pending writes.
std::unique_ptr<platform::Socket> keep(std::unique_ptr<StandInSocket> socket, StandInSocket*& raw) {
    raw = socket.get();
    return socket;
}

}  // namespace

StandInConnection::StandInConnection(StandInGameServer& server, int number, std::unique_ptr<StandInSocket> socket)
    : server_(server), number_(number), engine_(keep(std::move(socket), socket_)) {
    engine_.PackageCode = PacketForge::MAGIC;
    engine_.addEventListener(kestoria::SocketEngine::RECEIVEPACKAGE, this, &StandInConnection::onPackage);
    engine_.addEventListener(kestoria::SocketEngine::DISCONNECT, this, &StandInConnection::onDisconnect);
}

void StandInConnection::start(std::vector<ScriptStep> onConnect) {
    socket_->start();
    run(std::move(onConnect));
}

void StandInConnection::run(std::vector<ScriptStep> steps, std::optional<ReceivedPacket> request) {
    if (steps.empty()) return;
    resume(std::make_shared<Run>(Run{std::move(steps), std::move(request)}));
}

void StandInConnection::resume(const std::shared_ptr<Run>& run) {
    while (open_ && run->next < run->steps.size()) {
        // next moves on before the step runs, so a later resume() starts behind it. For send, wait
        // 500, close: the wait returns with next at 2, and 500 ms later the close runs.
        const ScriptStep& step = run->steps[run->next++];
        switch (step.kind) {
        case ScriptStep::Kind::Send:
            // False means writePieces() has taken over the run and resumes it after the last
            // piece; going on here would let later steps overtake the pieces.
            if (!send(step.packet, run)) return;
            break;
        case ScriptStep::Kind::Wait:
            later(step.ms, [this, run] { resume(run); });
            return;
        case ScriptStep::Kind::Close:
            server_.log("#" + std::to_string(number_) + " closes the connection");
            // Cleared before the socket closes, so a disconnect reported by the closing is ignored
            // and the server is told of the end once.
            open_ = false;
            socket_->closeAfterWrites();
            server_.connectionEnded();
            return;
        case ScriptStep::Kind::Refuse: server_.refuse(step.ms); break;
        case ScriptStep::Kind::Silence:
            server_.log("#" + std::to_string(number_) + " falls silent");
            silent_ = true;
            break;
        }
    }
}

bool StandInConnection::send(const ScriptPacket& packet, const std::shared_ptr<Run>& run) {
    // Counts as sent, so the steps behind it, such as a wait or a close, still run.
    if (silent_) return true;
    const double now = server_.scheduler().wallClockMs();
    const ReceivedPacket* answering = run->request ? &*run->request : nullptr;
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(server_.forge().forge(packet, answering, now));
    server_.logSent(number_, packet, answering, now);
    if (packet.pieces.empty()) {
        write(*bytes);
        return true;
    }
    // Piece k spans [ends[k-1], ends[k]); the last piece takes what the sizes leave.
    std::vector<std::size_t> ends;
    // For 20 bytes, sizes 4 and 6 give ends 4, 10 and 20. Sizes 15 and 10 give 15 and 20: the
    // second is cut to the packet's length and no extra piece is added.
    std::size_t at = 0;
    for (std::size_t size : packet.pieces) {
        at = std::min(at + size, bytes->size());
        ends.push_back(at);
    }
    if (ends.empty() || ends.back() < bytes->size()) ends.push_back(bytes->size());
    writePieces(std::move(bytes), std::move(ends), 0, packet.gapMs, run);
    return false;
}

void StandInConnection::writePieces(std::shared_ptr<std::vector<std::uint8_t>> bytes, std::vector<std::size_t> ends,
                                    std::size_t piece, int gapMs, std::shared_ptr<Run> run) {
    // The connection may have ended during the gap; the remaining pieces and steps are then
    // dropped.
    if (!open_) return;
    const std::size_t begin = piece == 0 ? 0 : ends[piece - 1];
    server_.log("#" + std::to_string(number_) + "    piece " + std::to_string(piece + 1) + " of " +
                std::to_string(ends.size()) + ": " + std::to_string(ends[piece] - begin) + " bytes");
    write(std::vector<std::uint8_t>(bytes->begin() + static_cast<long>(begin),
                                    bytes->begin() + static_cast<long>(ends[piece])));
    if (piece + 1 == ends.size()) {
        resume(run);
        return;
    }
    later(gapMs, [this, bytes, ends, piece, gapMs, run] { writePieces(bytes, ends, piece + 1, gapMs, run); });
}

void StandInConnection::write(const std::vector<std::uint8_t>& bytes) {
    // Counts writes, not packets: a packet sent in three pieces adds 3.
    ++server_.traffic_;
    engine_.SendBinary(bytes);
}

void StandInConnection::later(int ms, std::function<void()> task) {
    // The tasks capture this, so they must not run once the connection is gone; the expired token
    // tells.
    server_.scheduler().callAfter(ms, [token = lifeToken(), task = std::move(task)] {
        if (!token.expired()) task();
    });
}

void StandInConnection::onPackage(kestoria::SocketEnginePackageEvent& event) {
    const auto& p = event.Package;
    ReceivedPacket packet{number_, p.Command1, p.Command2, p.CommandId, p.SendTimeStamp,
                          server_.scheduler().wallClockMs(), p.Fields};
    // Recorded before the silence check, so a silent connection still logs the requests it leaves
    // unanswered.
    server_.record(packet);
    if (silent_) return;
    if (auto steps = server_.answerFor(packet)) run(std::move(*steps), packet);
}

void StandInConnection::onDisconnect() {
    if (!open_) return;
    open_ = false;
    server_.log("#" + std::to_string(number_) + " ended: the client closed it or sent a broken packet");
    server_.connectionEnded();
}

}  // namespace testsupport
