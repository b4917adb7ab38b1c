#pragma once

#include "support/ReceivedPacket.h"
#include "support/ScriptStep.h"

#include "net/SocketEngine.h"
#include "platform/core/Lifetime.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kestoria {
class SocketEnginePackageEvent;
}

namespace testsupport {

class StandInGameServer;
class StandInSocket;

// One client connection of the stand-in game server. It reads the client's packets with the
// client's own SocketEngine, hands each to the server's log and answers by the script.
// Steps run in order; a wait, or the gap between the pieces of a split packet, continues on the
// scheduler's clock. Once silent it answers nothing more; a request arriving meanwhile runs its
// own steps alongside any that are still waiting.
//   open -> closed (a close step, the client went, or the client sent a broken packet)
class StandInConnection : public platform::Lifetime {
public:
    StandInConnection(StandInGameServer& server, int number, std::unique_ptr<StandInSocket> socket);
    StandInConnection(const StandInConnection&) = delete;
    StandInConnection& operator=(const StandInConnection&) = delete;

    // Starts reading and runs the connect steps.
    void start(std::vector<ScriptStep> onConnect);
    // Runs steps now; `request` is the packet they answer (none for pushes).
    void run(std::vector<ScriptStep> steps, std::optional<ReceivedPacket> request = std::nullopt);

    [[nodiscard]] bool open() const { return open_; }
    [[nodiscard]] int number() const { return number_; }

private:
    struct Run {
        std::vector<ScriptStep> steps;
        std::optional<ReceivedPacket> request;
        std::size_t next = 0;
    };

    void resume(const std::shared_ptr<Run>& run);
    // Sends a packet; returns false when its pieces go on later and the run resumes after them.
    bool send(const ScriptPacket& packet, const std::shared_ptr<Run>& run);
    void writePieces(std::shared_ptr<std::vector<std::uint8_t>> bytes, std::vector<std::size_t> ends,
                     std::size_t piece, int gapMs, std::shared_ptr<Run> run);
    // Every write to the client goes through here, counted in the server's traffic.
    void write(const std::vector<std::uint8_t>& bytes);
    void later(int ms, std::function<void()> task);
    void onPackage(kestoria::SocketEnginePackageEvent& event);
    void onDisconnect();

    StandInGameServer& server_;
    int number_;
    StandInSocket* socket_ = nullptr;  // owned by engine_
    kestoria::SocketEngine engine_;
    bool open_ = true;
    bool silent_ = false;
};

}  // namespace testsupport
