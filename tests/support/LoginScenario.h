#pragma once

#include "support/Scenario.h"
#include "support/ScriptField.h"

#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// The stand-ins' side of a login for the tests of the whole app: one game server in the list
// ("2", "Valley", on the stand-in game server) and nothing answered yet, so each test scripts
// the connection login and the entry as its road needs.
//   Scenario s = LoginScenario::oneServer();
//   s.game.on(200, 23).send(200, 23, {true, "", true});
//   s.game.on(200, 24).send(200, 24, LoginScenario::entry(false, 0));
class LoginScenario {
public:
    static constexpr const char* SERVER_CODE = "2";
    // The password digest the stand-ins take for the account "demo".
    static constexpr const char* DEMO_DIGEST = "0cc175b9c0f1b6a831c399e269772661";

    [[nodiscard]] static Scenario oneServer();
    // The fields of a successful entry reply (200/24) with the opening done (field 5) and the
    // tutorial state (field 6); the account "demo", no online reward.
    [[nodiscard]] static std::vector<ScriptField> entry(bool openingDone, int tutorial);
    // oneServer() with the game version "1.0.0;1.1.1" and no ticket answer waiting, the connection
    // login (200/23) and the entry (200/24, opening done, tutorial 99) answered: the road into the
    // city for the screens' tests. The entry is followed by the list of unlocked features (200/7)
    // when `unlocked` names any, and the server-time request (100/1) answered with `time` if given.
    [[nodiscard]] static Scenario entered(const std::vector<std::string>& unlocked = {},
                                          std::optional<ScriptField> time = ScriptField::now());
};

}  // namespace testsupport
