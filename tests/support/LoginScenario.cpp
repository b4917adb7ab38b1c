#include "support/LoginScenario.h"

namespace testsupport {

Scenario LoginScenario::oneServer() {
    Scenario s;
    s.web.servers = std::vector<WebScript::Server>{{SERVER_CODE, "Valley", "", "", 1, 1}};
    return s;
}

std::vector<ScriptField> LoginScenario::entry(bool openingDone, int tutorial) {
    return {true, "", 0, "demo", "4012,0001", openingDone, tutorial, -1, "", 0};
}

}  // namespace testsupport
