// The kestoria executable quit while the refusal of its link's own login is up.
#include "Global.h"
#include "support/AppFixture.h"
#include "support/ChildProgram.h"
#include "support/LoginScenario.h"
#include "utils/Cookie.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

using testsupport::ChildProgram;
using testsupport::LoginScenario;
using testsupport::Scenario;

namespace {

const std::string DIGEST = "0cc175b9c0f1b6a831c399e269772661";

// The stand-ins of the app tests serve the executable, which logs in with a stored account,
// enters the city, loses the link and has its own login refused.
class QuitTest : public testsupport::AppFixture {};

}  // namespace

TEST_F(QuitTest, SigtermWithTheRefusalUpEndsTheRunCleanly) {
    Scenario s = LoginScenario::oneServer();
    s.web.gameVersion = "1.0.0;1.0.0";  // no update to offer
    s.game.on(200, 23).times(1).send(200, 23, {true, "", true});
    s.game.on(200, 23).send(200, 23, {false, "Your account is in use."});
    s.game.on(200, 24).send(200, 24, LoginScenario::entry(true, 99)).close();
    prepare(std::move(s));
    kestoria::Global::Version = "1.1.1";  // the packaged descriptor's: the store's name
    auto& cookie = kestoria::Cookie::getInstance();
    cookie.setUserName("demo");
    cookie.setPassword(DIGEST);
    cookie.setServerCode(server());
    kestoria::Cookie::del();

    ChildProgram client(KESTORIA_EXECUTABLE,
                        {"--headless", "--trace", "--assets", assets().string(), "--data-dir", dataFolder().string()});
    const auto stopped = [&] {
        client.signal(SIGKILL);
        return client.wait().err + " web " + std::to_string(standins().web().requests().size()) + " accepted " +
               std::to_string(game().accepted()) + " logins " + std::to_string(game().count(200, 23));
    };
    ASSERT_TRUE(clock.runUntil([&] { return game().count(200, 23) >= 2 || client.ended(); }, 30000)) << stopped();
    ASSERT_FALSE(client.ended()) << stopped();
    clock.runUntil([] { return false; }, 1000);  // the client puts the server's text up
    client.signal(SIGTERM);
    ASSERT_TRUE(clock.runUntil([&] { return client.ended(); }, 30000));
    const auto result = client.wait();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err.find("Sanitizer"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("runtime error"), std::string::npos) << result.err;
}
