#pragma once

#include "support/Scenario.h"
#include "support/ScriptField.h"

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

    [[nodiscard]] static Scenario oneServer();
    // The fields of a successful entry reply (200/24) with the opening done (field 5) and the
    // tutorial state (field 6); the account "demo", no online reward.
    [[nodiscard]] static std::vector<ScriptField> entry(bool openingDone, int tutorial);
};

}  // namespace testsupport
