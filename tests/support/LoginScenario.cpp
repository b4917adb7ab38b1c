/*
 * Builds login scripts in layers: entered() starts from oneServer(), sets the web values, then
 * adds the socket replies, with entry() supplying the fields of the 200/24 reply.
 */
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

Scenario LoginScenario::entered(const std::vector<std::string>& unlocked, std::optional<ScriptField> time) {
    Scenario s = oneServer();
    s.web.ticketFeedback = "0";
    s.web.gameVersion = "1.0.0;1.1.1";
    s.game.on(200, 23).send(200, 23, {true, "", true});
    // Kept by reference so that the feature list below joins the same script, after the entry
    // reply.
    auto& entering = s.game.on(200, 24).send(200, 24, entry(true, 99));
    if (!unlocked.empty()) {
        platform::Value features = platform::Value::array();
        // Each id becomes a row of its own: "a" and "b" give [["a"], ["b"]], sent as one field.
        for (const std::string& id : unlocked) features.push(platform::Value::array({id}));
        entering.send(200, 7, {features});
    }
    if (time) s.game.on(100, 1).send(100, 1, {*time});
    return s;
}

}  // namespace testsupport
