#include "support/StandIns.h"

#include "net/SocketEngine.h"
#include "support/EngineListener.h"
#include "support/ManualClock.h"
#include "support/ScenarioFile.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <pugixml.hpp>

#include <algorithm>
#include <string>
#include <vector>

using platform::Value;
using testsupport::ScenarioFile;
using testsupport::StandIns;

namespace {

// A failed request gives a text that differs from the expected replies and is not well-formed XML,
// so both the comparisons and the server list parsing fail visibly.
std::string get(int port, const char* target) {
    httplib::Client client("127.0.0.1", port);
    auto res = client.Get(target);
    return res && res->status == 200 ? res->body : "<no reply>";
}

class DemoScenarioTest : public testsupport::ManualClockTest {
protected:
    DemoScenarioTest() { engine.PackageCode = testsupport::PacketForge::MAGIC; }

    // Sends a request and waits until `replies` more packets have come.
    void ask(std::uint32_t c1, std::uint32_t c2, Value fields, std::size_t replies = 1) {
        // The target is fixed before sending, so packets of earlier requests do not count. With 5
        // packets held and 3 replies wanted, the wait ends at 8. A timeout fails the test but
        // returns only from this helper, so the caller's next lines still run.
        const auto want = listener.packages.size() + replies;
        engine.SendPackage2(c1, c2, 0, fields);
        ASSERT_TRUE(clock.runUntil([&] { return listener.packages.size() >= want; }, 3000)) << c1 << "/" << c2;
    }
    // Zero means the newest packet. With 8 packets held, field(2, 5) reads the sixth field of
    // packet 5, the third from the end. Neither index is checked, so the packet and the field must
    // exist.
    [[nodiscard]] Value field(std::size_t packetFromEnd, std::size_t index) const {
        return listener.packages[listener.packages.size() - 1 - packetFromEnd].Fields[index];
    }

    StandIns standins{ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json")};
    kestoria::SocketEngine engine;
    testsupport::EngineListener listener{engine};
};

}  // namespace

TEST_F(DemoScenarioTest, TakesANewGuestFromTheStartScreenToTheFirstConquestMapAndTheCity) {
    const int api = standins.web().apiPort();
    EXPECT_EQ(get(api, "/CommonAPI.aspx?Command=GameVersion&GameCode=KV_EN"), "1.0.0;1.1.1");
    EXPECT_EQ(get(api, "/CommonAPI.aspx?Command=GetNewAccount&GameCode=KV_EN&DeviceInfo=android"),
              "1,guest1001,standin-guest");

    pugi::xml_document list;
    ASSERT_TRUE(list.load_string(get(api, "/CommonAPI.aspx?Command=ServerListNew&GameCode=KV_EN&version=1.1.1").c_str()));
    const auto server = list.document_element().child("Server");
    EXPECT_STREQ(server.attribute("code").value(), "2");
    // The list has to carry the port of the game server running now, because the connection below
    // takes its address from this entry.
    EXPECT_EQ(server.attribute("port").as_int(), standins.game().port());

    engine.Connect(server.attribute("host").value(), server.attribute("port").as_int());
    ASSERT_TRUE(clock.runUntil([&] { return engine.Connected(); }, 3000));

    ask(200, 23, Value::array({"guest1001", "0123456789abcdef0123456789abcdef", "2"}));
    EXPECT_EQ(field(0, 2), Value(false)) << "a new guest has no character";
    ask(200, 3, Value::array({"Alder"}));
    EXPECT_EQ(field(0, 0), Value(true));
    ask(200, 4, Value::array({"Alder", "4012,0001", "2"}));
    EXPECT_EQ(field(0, 0), Value(true));

    // The character just made enters the game on the new player's road: the tutorial is not
    // done and none of it seen, so the head-up display and the first conquest map open.
    ask(200, 24, Value::array(), 3);
    // The one request 200/24 brings three packets: 200/24, 200/5 and 200/7. Counted from the end
    // they are 2, 1 and 0, which is why the checks below look at field(2, ...) for the entry and
    // at size() - 2 for the player status.
    EXPECT_EQ(listener.joined(), "connect 200/23 200/3 200/4 200/24 200/5 200/7");
    EXPECT_EQ(field(2, 5), Value(false)) << "the tutorial is not done";
    EXPECT_EQ(field(2, 6), Value(0)) << "no lesson seen yet";
    EXPECT_EQ(listener.packages[listener.packages.size() - 2].Fields.size(), 27u) << "the player status";
    ask(202, 4, Value::array({""}));
    EXPECT_EQ(field(0, 2), Value("5001,0001")) << "the first conquest map";

    ask(203, 4, Value::array());
    const Value buildings = field(0, 0);
    ASSERT_TRUE(buildings.isArray());
    EXPECT_TRUE(Value::deepEquals(buildings[0], Value::array({"B1", "8001,0001", 5})));

    ask(200, 6, Value::array());
    EXPECT_EQ(listener.packages.back().Fields.size(), 17u);
    ask(100, 1, Value::array());
    // The time is compared exactly, not within a tolerance, so the scripted answer has to follow
    // the test's manual clock rather than the machine's.
    EXPECT_EQ(field(0, 0).toNumber(), clock.wallClockMs());
}

TEST_F(DemoScenarioTest, AnswersWhatTheCityAndTheHeadUpDisplayAsk) {
    engine.Connect(standins.game().host(), standins.game().port());
    ASSERT_TRUE(clock.runUntil([&] { return engine.Connected(); }, 3000));
    // Every listed building has upgrade data of its own.
    std::vector<std::string> descriptions;
    for (const char* building : {"B1", "B4", "B6", "B10", "B11", "B13", "B20", "B23", "B26"}) {
        ask(203, 2, Value::array({building}));
        EXPECT_EQ(listener.packages.back().Command2, 2u) << building;
        EXPECT_EQ(field(0, 0), Value(true)) << building;
        EXPECT_EQ(listener.packages.back().Fields.size(), 6u) << building;
        descriptions.push_back(field(0, 5).toString());
    }
    std::sort(descriptions.begin(), descriptions.end());
    // unique only notices equal neighbours, so the sort must come first. It returns the end only
    // if nothing repeats: a, b, a sorts to a, a, b and would stop one short, which shows two
    // buildings sharing a description.
    EXPECT_EQ(std::unique(descriptions.begin(), descriptions.end()), descriptions.end());

    // Each row holds the two command numbers and the number of fields the reply must have.
    const struct {
        std::uint32_t c1, c2;
        std::size_t fields;
    } others[] = {{205, 8, 6}, {200, 12, 2}, {200, 8, 2}};
    for (const auto& o : others) {
        ask(o.c1, o.c2, Value::array());
        EXPECT_EQ(listener.packages.back().Command1, o.c1) << o.c1 << "/" << o.c2;
        EXPECT_EQ(listener.packages.back().Command2, o.c2) << o.c1 << "/" << o.c2;
        EXPECT_EQ(field(0, 0), Value(true)) << o.c1 << "/" << o.c2;
        EXPECT_EQ(listener.packages.back().Fields.size(), o.fields) << o.c1 << "/" << o.c2;
    }
}

TEST_F(DemoScenarioTest, TakesTheDemoAccountsCharacterStraightIntoTheCity) {
    engine.Connect(standins.game().host(), standins.game().port());
    ASSERT_TRUE(clock.runUntil([&] { return engine.Connected(); }, 3000));
    ask(200, 23, Value::array({"demo", "0123456789abcdef0123456789abcdef", "2"}));
    // The same login request answers false here for a new guest. True means the character exists,
    // so the naming and creation requests are skipped and 200/24 follows at once.
    EXPECT_EQ(field(0, 2), Value(true));
    ask(200, 24, Value::array(), 3);
    EXPECT_EQ(field(2, 5), Value(true)) << "the tutorial is done: the city opens";
}

TEST_F(DemoScenarioTest, AnswersAChatLineWithACannedLineOnItsChannel) {
    engine.Connect(standins.game().host(), standins.game().port());
    ASSERT_TRUE(clock.runUntil([&] { return engine.Connected(); }, 3000));
    ask(201, 5, Value::array());
    const Value history = field(0, 2);
    ASSERT_TRUE(history.isArray());
    std::vector<int> channels;
    for (std::size_t i = 0; i < history.size(); ++i) channels.push_back(history[i][0].toInt());
    // The first cell of each history row is its channel. The order is compared as sent, without
    // sorting.
    EXPECT_EQ(channels, (std::vector<int>{3, 1, 2, 0}));

    for (int channel : {0, 1, 2}) {
        ask(201, 6, Value::array({channel, channel == 0 ? "Mira" : "", "hello"}), 2);
        EXPECT_EQ(listener.packages[listener.packages.size() - 2].Command2, 6u) << channel;
        const auto& line = listener.packages.back();
        EXPECT_EQ(line.Command1, 201u);
        EXPECT_EQ(line.Command2, 7u);
        EXPECT_EQ(line.Fields[0].toInt(), channel);
        if (channel == 0) {
            EXPECT_EQ(line.Fields[2], Value("Alder")) << "a whisper back to the player";
        }
    }
}
