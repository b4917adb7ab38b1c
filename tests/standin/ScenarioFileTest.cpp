#include "support/ScenarioFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using platform::Value;
using testsupport::ScenarioFile;
using testsupport::ScriptField;
using testsupport::ScriptStep;

namespace {

// The values are picked so that a mix-up shows. 3000000000 and 4000000000 exceed the signed 32-bit
// limit of 2147483647 but fit an unsigned one. One server leaves out its address and the other its
// type, and the last rule has no answer. A change here needs the matching change in the test
// below, which finds entries by position.
constexpr const char* EVERY_FORM = R"({
  // comments are allowed
  "web": {
    "gameVersion": "1.0.0;9.9.9",
    "servers": [{"code": "2", "name": "North", "type": 3, "islastsignin": 1},
                {"code": "1", "name": "South", "host": "10.0.0.9", "port": 7001}],
    "newAccount": "1,guest,pw",
    "ticketFeedback": "0",
    "preValidate": "1,ok"
  },
  "game": {
    "refuseAtStart": 1500,
    "onConnect": [{"wait": 3000}, {"send": "999/999", "fields": ["maintenance"]}],
    "rules": [
      {"on": "200/23", "when": {"0": "demo", "2": 5}, "times": 1,
       "answer": [{"send": "200/23", "fields": [true, "", true, null, 2.5, 3000000000, [["B1", 3]]]}]},
      {"on": "100/1", "after": "200/4", "answer": [{"send": "100/1", "fields": [{"now": 0}, [["a", {"now": 500}]]], "id": 9}]},
      {"on": "203/4", "answer": [
        {"send": "203/1", "fields": [{"code": 3, "value": 5}, {"code": 11, "value": "ab"}, {"bytes": "00ff"},
                                     {"hostileTable": [2, 4000000000]}],
         "split": [10, 30], "gap": 5, "flipBit": [70, 3], "badLength": 99999},
        {"close": true}, {"refuse": 2000}, {"silence": true}]},
      {"on": "204/2"}
    ]
  }
})";

TEST(ScenarioFile, ReadsEveryFormOfTheFile) {
    const auto s = ScenarioFile::parse(EVERY_FORM);

    EXPECT_EQ(s.web.gameVersion, "1.0.0;9.9.9");
    ASSERT_TRUE(s.web.servers);
    ASSERT_EQ(s.web.servers->size(), 2u);
    // A server without a host is still accepted and reads as empty text.
    EXPECT_EQ((*s.web.servers)[0].host, "");
    EXPECT_EQ((*s.web.servers)[0].type, 3);
    EXPECT_EQ((*s.web.servers)[0].islastsignin, 1);
    // The file gives the port as the number 7001, but it is kept as text.
    EXPECT_EQ((*s.web.servers)[1].port, "7001");
    EXPECT_EQ(s.web.preValidate, "1,ok");

    EXPECT_EQ(s.game.refuseAtStartMs, 1500);
    ASSERT_EQ(s.game.onConnect.steps.size(), 2u);
    EXPECT_EQ(s.game.onConnect.steps[0].kind, ScriptStep::Kind::Wait);
    EXPECT_EQ(s.game.onConnect.steps[0].ms, 3000);
    EXPECT_EQ(s.game.onConnect.steps[1].packet.command1, 999);

    ASSERT_EQ(s.game.rules.size(), 4u);
    const auto& login = s.game.rules[0];
    EXPECT_EQ(login.command2, 23);
    EXPECT_EQ(login.maxUses, 1);
    // The keys of "when" are field positions written as text: "0" and "2" become two index and
    // value pairs, here (0, "demo") and (2, 5).
    ASSERT_EQ(login.conditions.size(), 2u);
    EXPECT_EQ(login.conditions[1].first, 2u);
    EXPECT_TRUE(Value::deepEquals(login.conditions[1].second, 5));
    const auto& reply = login.steps.at(0).packet.fields;
    ASSERT_EQ(reply.size(), 7u);
    EXPECT_TRUE(reply[3].value.isNull());
    // 2.5 has a fraction and becomes a Number. 3000000000 is too large for a signed 32-bit integer
    // and becomes a UInt, so the type follows from the value alone.
    EXPECT_EQ(reply[4].value.type(), Value::Type::Number);
    EXPECT_EQ(reply[5].value.type(), Value::Type::UInt);
    EXPECT_TRUE(Value::deepEquals(reply[6].value, Value::array({Value::array({"B1", 3})})));

    EXPECT_FALSE(login.afterCommand);
    ASSERT_TRUE(s.game.rules[1].afterCommand);
    EXPECT_EQ(*s.game.rules[1].afterCommand, (std::pair<std::uint16_t, std::uint16_t>{200, 4}));
    const auto& clock = s.game.rules[1].steps.at(0).packet;
    EXPECT_EQ(clock.commandId, 9u);
    EXPECT_EQ(clock.fields.at(0).kind, ScriptField::Kind::Now);
    // A clock entry directly in the field list becomes a field of its own kind. Inside a table
    // there are only plain values, so it is held as a special cell instead, here with the offset
    // 500.
    EXPECT_TRUE(Value::deepEquals(clock.fields.at(1).value, Value::array({Value::array({"a", ScriptField::nowCell(500)})})))
        << "a clock cell in a table";

    const auto& steps = s.game.rules[2].steps;
    ASSERT_EQ(steps.size(), 4u);
    const auto& p = steps[0].packet;
    // With an explicit code, the type number is kept beside the value as written instead of being
    // left to the value.
    EXPECT_EQ(p.fields[0].code, 3);
    EXPECT_EQ(p.fields[1].code, 11);
    EXPECT_EQ(p.fields[1].value, Value("ab"));
    const auto bytes = p.fields[2].value.asBytes();
    // The four hex digits "00ff" make two bytes. The leading zero byte must survive, so the
    // content is compared as bytes and not as text.
    EXPECT_EQ(Value::BytesData(bytes.begin(), bytes.end()), (Value::BytesData{0x00, 0xff}));
    EXPECT_EQ(p.fields[3].kind, ScriptField::Kind::HostileTable);
    // Only the claimed row count is stored, so a table of four billion rows costs no memory here.
    // The count needs an unsigned type.
    EXPECT_EQ(p.fields[3].rows, 4000000000u);
    // The options beside "fields" shape how the packet is sent, not what it says: "split" gives
    // the pieces, "gap" the pause in milliseconds, "flipBit" the place to alter, and "badLength" a
    // length to claim.
    EXPECT_EQ(p.pieces, (std::vector<std::size_t>{10, 30}));
    EXPECT_EQ(p.gapMs, 5);
    ASSERT_TRUE(p.flip);
    EXPECT_EQ(p.flip->offset, 70u);
    EXPECT_EQ(p.length, 99999u);
    EXPECT_EQ(steps[1].kind, ScriptStep::Kind::Close);
    EXPECT_EQ(steps[2].kind, ScriptStep::Kind::Refuse);
    EXPECT_EQ(steps[2].ms, 2000);
    EXPECT_EQ(steps[3].kind, ScriptStep::Kind::Silence);

    EXPECT_TRUE(s.game.rules[3].steps.empty()) << "a rule without an answer stays silent";
}

TEST(ScenarioFile, NamesTheEntryOfEveryMistake) {
    // Each row pairs a broken text with a part of the message it must cause, mostly the path to
    // the entry, such as game.rules[0].on for the first rule.
    const struct {
        const char* text;
        const char* mentions;
    } cases[] = {
        {R"({"game": {"rules": [{"on": "200-23"}]}})", "game.rules[0].on"},
        {R"({"game": {"rules": [{"on": "200/23", "anwser": []}]}})", "unknown key \"anwser\""},
        {R"({"game": {"onConnect": [{"sned": "1/1"}]}})", "game.onConnect[0]"},
        {R"({"game": {"onConnect": [{"send": "1/1", "fields": [{"value": 1}]}]}})", "game.onConnect[0].fields[0]"},
        {R"({"game": {"onConnect": [{"send": "1/1", "fields": [[{"code": 3}]]}]}})", "objects are only allowed"},
        {R"({"game": {"onConnect": [{"send": "1/1", "fields": [{"bytes": "0g"}]}]}})", "hex"},
        {R"({"game": {"rules": [{"on": "1/1", "when": {"x": 1}}]}})", "field index"},
        {R"({"game": {"rules": [{"on": "1/1", "after": "200"}]}})", "game.rules[0].after"},
        {R"({"web": {"servers": [{"code": 2}]}})", "web.servers[0].code"},
        {R"({"web": {"gameVersion": "1;2",})", "parse error"},
        {R"({"gmae": {}})", "unknown key \"gmae\""},
    };
    for (const auto& c : cases) {
        try {
            // The name passed here is just a label for the messages, as the text itself comes from
            // the table.
            ScenarioFile::parse(c.text, "demo.json");
            // ADD_FAILURE records the mistake and lets the loop go on, so one accepted text does
            // not hide the results of the rest.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("demo.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.mentions), std::string::npos) << what;
        }
    }
}

}  // namespace

TEST(ScenarioFile, AppendsTheRuleBlocksOfTheFolderBesideItInNameOrder) {
    testsupport::TempFolder folder;
    folder.write("x.json", R"({"game": {"rules": [{"on": "100/1"}]}})");
    // The later name is written first, so the expected order cannot come from the order of
    // creation. The main file's rule still precedes both blocks.
    folder.write("x.d/b_mail.json", R"({"game": {"rules": [{"on": "300/2"}]}})");
    folder.write("x.d/a_city.json", R"({"game": {"rules": [{"on": "203/2"}, {"on": "203/3"}]}})");
    // This is not JSON, so the load would fail if the file were read as a block.
    folder.write("x.d/notes.txt", "not a block");

    const auto s = ScenarioFile::load((folder.path() / "x.json").string());

    std::vector<std::string> order;
    for (const auto& r : s.game.rules) order.push_back(std::to_string(r.command1) + "/" + std::to_string(r.command2));
    EXPECT_EQ(order, (std::vector<std::string>{"100/1", "203/2", "203/3", "300/2"}));

    // A block may not bring web replies. The earlier files stay in place, so the error has to name
    // this one among several.
    folder.write("x.d/c_bad.json", R"({"web": {"gameVersion": "1;2"}})");
    try {
        ScenarioFile::load((folder.path() / "x.json").string());
        FAIL() << "a block with web replies was read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("c_bad.json"), std::string::npos) << e.what();
    }
}
