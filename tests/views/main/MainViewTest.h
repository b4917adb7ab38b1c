#pragma once

#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "platform/core/Value.h"
#include "platform/text/TextField.h"
#include "support/AppFixture.h"
#include "views/main/MainView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace maintest {

using platform::Value;
using testsupport::Scenario;
using testsupport::ScriptPacket;

// The server clock of the scenario's 100/1 replies: 2023-11-14 22:13:20 UTC.
constexpr double SERVER_CLOCK_MS = 1700000000000.0;
const std::string DIGEST = "0cc175b9c0f1b6a831c399e269772661";

// The whole app entered into the game on the account "demo" (head-up display and city), against
// a game server that answers the login, the entry (without a status push, so the head-up display
// starts on the proxies' first values), the server clock and the activity list, and leaves the
// rest unanswered. The portrait is the entry's face code.
class MainViewTest : public testsupport::AppFixture {
protected:
    static Scenario scenario(const std::string& heroFace = "4012,0001") {
        Scenario s;
        s.web.servers = std::vector<testsupport::WebScript::Server>{{"2", "Valley", "", "", 1, 1}};
        s.web.ticketFeedback = "0";
        s.game.on(200, 23).send(200, 23, {true, "", true});
        s.game.on(200, 24).send(200, 24, {true, "", 0, "demo", heroFace, true, 99, -1, "", 0});
        s.game.on(100, 1).send(100, 1, {SERVER_CLOCK_MS});
        s.game.on(200, 15).send(200, 15, {true, "", Value::array({Value::array({5, "", "Top players"})})});
        return s;
    }

    void enter(Scenario s = scenario()) {
        start(std::move(s));
        app().login(server(), "demo", DIGEST);
        pump();
    }

    [[nodiscard]] kestoria::MainView* hud() const {
        return dynamic_cast<kestoria::MainView*>(app().viewController().levelFirstView().get());
    }
    [[nodiscard]] std::shared_ptr<platform::TextField> field(std::string_view name) const {
        return hud()->dis<platform::TextField>(name);
    }
    // The 200/5 status push: fields 2 to 12 are gold, silver and its maximum, soldiers and their
    // maximum, food and its maximum, credit, prestige, orders and their maximum.
    // Then the year, the season, the order price and the notice (fields 22 to 25).
    void pushStatus(const std::vector<int>& values, int season = 1, int year = 1, int orderPrice = 10,
                    const std::string& notice = "") {
        std::vector<testsupport::ScriptField> f{"Alder", 12};
        for (int v : values) f.emplace_back(v);
        for (int i = 0; i < 5; ++i) f.emplace_back(false);
        for (const Value& v : {Value(1), Value("6001,0003"), Value(1), Value("1")}) f.emplace_back(v);
        f.emplace_back(year);
        f.emplace_back(season);
        f.emplace_back(orderPrice);
        f.emplace_back(notice);
        f.emplace_back("");
        game().push(ScriptPacket(200, 5, std::move(f)));
        pump();
    }
    // One display frame, or a frame's time when nothing runs on the frame pulse (which then
    // stands still).
    void nextFrame() {
        const auto before = clock.frameCount();
        for (int ms = 0; ms < FRAME_MS && clock.frameCount() == before; ++ms) clock.advance(1);
    }
    static constexpr int FRAME_MS = 34;
    // `seconds` ticks of the one-second ticker, one in each second.
    void seconds(int n) {
        for (int i = 0; i < n; ++i) advance(1000);
    }
    // The push of the unlocked features: exactly these.
    void unlock(const std::vector<const char*>& ids) {
        Value table = Value::array();
        for (const char* id : ids) table.push(Value::array({id}));
        game().push(ScriptPacket(200, 7, {table}));
        pump();
    }
    [[nodiscard]] int count(const std::string& request) const {
        int n = 0;
        for (const auto& r : requests()) n += r == request ? 1 : 0;
        return n;
    }
};

}  // namespace maintest
