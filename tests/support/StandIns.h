#pragma once

#include "support/Scenario.h"
#include "support/StandInGameServer.h"
#include "support/StandInWebApi.h"

namespace testsupport {

// Both stand-ins from one scenario: the game server first, then the web API, whose server list
// points at it. Ports of 0 pick free ones (what tests use); the command-line program passes
// the configuration's ports. The game server runs on the current scheduler.
class StandIns {
public:
    struct Ports {
        int game = 0;
        int api = 0;
        int pay = 0;
    };

    explicit StandIns(Scenario scenario) : StandIns(std::move(scenario), Ports{}) {}
    StandIns(Scenario scenario, Ports ports)
        : game_(std::move(scenario.game), ports.game),
          web_(std::move(scenario.web), game_.host(), game_.port(), ports.api, ports.pay) {}

    [[nodiscard]] StandInGameServer& game() { return game_; }
    [[nodiscard]] const StandInGameServer& game() const { return game_; }
    [[nodiscard]] StandInWebApi& web() { return web_; }
    [[nodiscard]] const StandInWebApi& web() const { return web_; }

private:
    StandInGameServer game_;
    StandInWebApi web_;
};

}  // namespace testsupport
