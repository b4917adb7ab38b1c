#pragma once

#include "support/GameScript.h"
#include "support/PacketForge.h"
#include "support/ReceivedPacket.h"
#include "support/StandInConnection.h"

#include "platform/core/Lifetime.h"
#include "platform/time/Scheduler.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// The stand-in game server: a TCP listener on 127.0.0.1 (port 0 picks a free one) that speaks
// the packet format with the client's own codec and answers from a GameScript. It logs every
// packet it receives (connection, command, id, decoded fields) and every packet it sends.
//
// It runs on the current Scheduler's io_context, the one the client's socket uses: in a test
// the server moves only when the test runs the loop (runUntil, runPending, advance), so there is
// no thread to race and the script's waits, split-packet gaps and refusals follow the test's
// manual clock; the command-line program runs it on the real clock.
//   listening <-> refusing (a refuse step, or the script's refuseAtStartMs after start)
class StandInGameServer : public platform::Lifetime {
public:
    explicit StandInGameServer(GameScript script, int port = 0);
    ~StandInGameServer();
    StandInGameServer(const StandInGameServer&) = delete;
    StandInGameServer& operator=(const StandInGameServer&) = delete;

    [[nodiscard]] std::string host() const { return "127.0.0.1"; }
    [[nodiscard]] int port() const { return port_; }

    // Takes effect for the next request and the next connection; rule use counts start again.
    void setScript(GameScript script);
    // Sends a packet to every open connection now, as a push.
    void push(const ScriptPacket& packet);

    [[nodiscard]] const std::vector<ReceivedPacket>& received() const { return received_; }
    [[nodiscard]] std::size_t count(std::uint32_t c1, std::uint32_t c2) const;
    // The last packet received of a command; nullopt when none came.
    [[nodiscard]] std::optional<ReceivedPacket> last(std::uint32_t c1, std::uint32_t c2) const;
    [[nodiscard]] int accepted() const { return accepted_; }
    [[nodiscard]] int openConnections() const;
    [[nodiscard]] bool refusing() const { return refusing_; }
    // Moves on with every write to a connection and every connection that ends: while it
    // stands, the server has given the client nothing new to read.
    [[nodiscard]] std::uint64_t traffic() const { return traffic_; }

    // Where log lines go (the trace by default). Password digests are masked in them.
    void setLogSink(std::function<void(std::string_view)> sink) { sink_ = std::move(sink); }

private:
    friend class StandInConnection;

    void open();
    void accept();
    void refuse(int ms);
    void record(const ReceivedPacket& packet);
    [[nodiscard]] std::optional<std::vector<ScriptStep>> answerFor(const ReceivedPacket& packet);
    void connectionEnded();
    void log(const std::string& line) const;
    void logSent(int connection, const ScriptPacket& packet, const ReceivedPacket* answering, double nowMs) const;
    [[nodiscard]] const PacketForge& forge() const { return forge_; }
    [[nodiscard]] platform::Scheduler& scheduler() const { return scheduler_; }

    platform::Scheduler& scheduler_;
    GameScript script_;
    std::vector<int> uses_;  // per rule
    PacketForge forge_;
    struct Listener;  // the asio acceptor, kept out of this header
    std::unique_ptr<Listener> listener_;
    int port_ = 0;
    bool refusing_ = false;
    double refuseEnd_ = 0;
    platform::Scheduler::TaskId reopenTask_ = 0;
    int accepted_ = 0;
    std::uint64_t traffic_ = 0;
    std::vector<ReceivedPacket> received_;
    std::function<void(std::string_view)> sink_;
    std::vector<std::unique_ptr<StandInConnection>> connections_;
};

}  // namespace testsupport
