/*
 * Checks the color tables and the lookups over them. Several colors are held both as text for
 * markup and as a number, and the first test ties the two forms together. The lookups differ in
 * what they give for an unknown key: a default color, an empty text or an empty optional. Enemy
 * levels also take their caption from the Language table.
 */
#include "models/protocol/ColorProtocol.h"

#include "support/ManualClock.h"
#include "utils/Language.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using kestoria::ColorProtocol;
using kestoria::Language;
using platform::Value;

namespace {

class ColorProtocolTest : public testsupport::ManualClockTest {};

// Writes a number the way the tables write text: six upper-case digits with leading zeros, so
// 0x00FF66 becomes #00FF66. The buffer fits the sign, six digits and the end mark; a value above
// 0xFFFFFF would be cut short.
std::string hexOf(std::uint32_t rgb) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(rgb));
    return buf;
}

}  // namespace

// The text and number forms are written side by side; a slip in one of them shows here.
TEST_F(ColorProtocolTest, TextAndNumberFormsAgree) {
    for (const auto& c : ColorProtocol::CHANNELS) EXPECT_EQ(c.color, hexOf(c.colorUint)) << c.labelId;
    for (const auto& r : ColorProtocol::RARITIES) EXPECT_EQ(r.color, hexOf(r.colorUint)) << r.id;
    // Enemy level i has the color of rarity i, so EnemyLevelData needs at least as many rows as
    // RARITIES.
    for (std::size_t i = 0; i < ColorProtocol::RARITIES.size(); ++i)
        EXPECT_EQ(ColorProtocol::EnemyLevelData[i].color, ColorProtocol::RARITIES[i].color) << i;
}

TEST_F(ColorProtocolTest, LookupsWithTheirFallbacks) {
    struct Channel {
        std::string_view label;
        std::string_view want;
    };
    // Channels are keyed by language id, not by caption: Guild matches nothing and gets the
    // default #66FFFF, as the empty label does.
    for (auto [label, want] : {Channel{"2012,03003", "#66FFFF"}, Channel{"2012,20006", "#FF9966"},
                               Channel{"2012,01005", "#66CC66"}, Channel{"2012,01029", "#CCCC66"},
                               Channel{"2012,03008", "#66FFFF"}, Channel{"Guild", "#66FFFF"}, Channel{"", "#66FFFF"}})
        EXPECT_EQ(ColorProtocol::getChannelColorByLabel(label), want) << label;

    // Only 0 to 2 name a country; other numbers give an empty text, not a default color. The
    // comparison is by character, so the lower-case digits of country 1 count.
    EXPECT_EQ(ColorProtocol::getContryColor(0), "#33FF66");
    EXPECT_EQ(ColorProtocol::getContryColor(1), "#794aff");
    EXPECT_EQ(ColorProtocol::getContryColor(2), "#FF66CC");
    EXPECT_EQ(ColorProtocol::getContryColor(3), "");
    EXPECT_EQ(ColorProtocol::getContryColor(-1), "");

    // Here a number outside 0 to 2 gives no value at all, so a caller has to test the result
    // before using it.
    EXPECT_EQ(ColorProtocol::getEnchantTypeColor(0), ColorProtocol::STRENGTH);
    EXPECT_EQ(ColorProtocol::getEnchantTypeColor(1), ColorProtocol::WISDOM);
    EXPECT_EQ(ColorProtocol::getEnchantTypeColor(2), ColorProtocol::INTELLIGENCE);
    EXPECT_FALSE(ColorProtocol::getEnchantTypeColor(3).has_value());
    EXPECT_FALSE(ColorProtocol::getEnchantTypeColor(-1).has_value());

    struct Rarity {
        std::string_view id;
        std::string_view text;
        std::uint32_t number;
    };
    // Unknown and empty ids fall back to the color of 7004,0001, and the text and number lookups
    // must agree on that.
    for (auto [id, text, number] : {Rarity{"7004,0001", "#E7E7E7", 0xE7E7E7}, Rarity{"7004,0003", "#00FF66", 0x00FF66},
                                    Rarity{"7004,0006", "#AD35FD", 0xAD35FD}, Rarity{"", "#E7E7E7", 0xE7E7E7},
                                    Rarity{"7004,0007", "#E7E7E7", 0xE7E7E7}}) {
        EXPECT_EQ(ColorProtocol::getEquipRate(id), text) << id;
        EXPECT_EQ(ColorProtocol::getEquipRateUint(id), number) << id;
    }
}

TEST_F(ColorProtocolTest, EnemyLevelsByNumberOrTextFallBackToLevelZero) {
    // Only the captions of levels 0 and 3 are loaded, so a fallback to level 0 is recognized by
    // the word Weak.
    Language::setXML(R"(<lan><item id="2012,23031">Weak</item><item id="2012,23034">Strong</item></lan>)");
    struct Case {
        Value level;
        std::string_view color;
        std::string html;
    };
    // A level counts when it is a whole number in the table's range, whether given as 3, 3.0 or
    // the text 3. 2.5 isn't cut to 2 but falls back to level 0, like 7, -1, x and null. Level 5 is
    // valid: it keeps its own color, and its text is empty only because this table lacks the
    // caption.
    const Case cases[] = {
        {Value(3), "#FFFF66", R"(<font color="#FFFF66">Strong</font>)"},
        {Value("3"), "#FFFF66", R"(<font color="#FFFF66">Strong</font>)"},
        {Value(3.0), "#FFFF66", R"(<font color="#FFFF66">Strong</font>)"},
        {Value(5), "#AD35FD", R"(<font color="#AD35FD"></font>)"},
        {Value(7), "#E7E7E7", R"(<font color="#E7E7E7">Weak</font>)"},
        {Value(-1), "#E7E7E7", R"(<font color="#E7E7E7">Weak</font>)"},
        {Value(2.5), "#E7E7E7", R"(<font color="#E7E7E7">Weak</font>)"},
        {Value("x"), "#E7E7E7", R"(<font color="#E7E7E7">Weak</font>)"},
        {Value(), "#E7E7E7", R"(<font color="#E7E7E7">Weak</font>)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorProtocol::getEnemyColor(c.level), c.color) << c.level.toString();
        EXPECT_EQ(ColorProtocol::getEnemyLevel(c.level), c.html) << c.level.toString();
    }
    EXPECT_EQ(ColorProtocol::getColorHtml("a b", ColorProtocol::RED), R"(<font color="#FF0000">a b</font>)");
}
