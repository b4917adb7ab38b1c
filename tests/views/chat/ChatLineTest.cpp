/*
 * Checks that ChatLine::read turns a loosely typed record into a chat line, or into nothing when
 * the first field names no known channel.
 */
#include "views/chat/ChatLine.h"

#include <gtest/gtest.h>

using kestoria::ChatLine;
using platform::Value;

TEST(ChatLine, ReadsARecordOnlyWhenItIsAListOfAKnownChannel) {
    const struct {
        Value record;
        int channel;  // -1: dropped
    } cases[] = {
        {Value::array({0, "Mira", "Alder", "hi", 2}), 0},
        {Value::array({"3", "System", "", "up", 0}), 3},
        {Value::array({4, "Ghost", "", "boo", 0}), -1},
        {Value::array({1.5, "Ghost", "", "boo", 0}), -1},
        {Value::array({Value(), "Ghost"}), -1},
        {Value::array(), -1},
        {Value("1,Mira"), -1},
        {Value(), -1},
    };
    for (const auto& c : cases) {
        const auto line = ChatLine::read(c.record);
        // A dropped record gives an empty result, mapped here to -1, which no kept record has as
        // its channel.
        EXPECT_EQ(line ? line->channel : -1, c.channel) << c.record.toString();
    }
    // Missing fields read as empty texts and no faction.
    const auto shortRow = ChatLine::read(Value::array({2, "Bryn"}));
    // Ends the test if the row was dropped, since the checks below dereference it.
    ASSERT_TRUE(shortRow);
    EXPECT_EQ(shortRow->extra, "");
    EXPECT_EQ(shortRow->text, "");
    EXPECT_EQ(shortRow->faction, -1);
}
