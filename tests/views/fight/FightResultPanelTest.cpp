#include "views/fight/FightResultPanel.h"

#include "Global.h"
#include "platform/system/Clipboard.h"
#include "views/fight/FightTest.h"

using fighttest::FightTest;
using fighttest::Record;
using platform::MovieClip;

namespace {

struct Look {
    std::string emblem;  // the emblem's label, or "frame N" where it has none
    std::string award;
    std::string icon;  // the class of the picture in the icon seat, "" for none
    bool background = false;
    double iconY = 0;
    double backgroundY = 0;
    std::string name;
    std::uint32_t nameColour = 0;
    std::string mainLine;
    std::string minorLine;
    std::string hero;
    bool operator==(const Look&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Look& l) {
    return out << "{" << l.emblem << " | " << l.award << " | " << l.icon << " bg " << l.background << " y " << l.iconY
               << "/" << l.backgroundY << " | " << l.name << " #" << std::hex << l.nameColour << std::dec << " | "
               << l.mainLine << " | " << l.minorLine << " | " << l.hero << "}";
}

class FightResultPanelTest : public FightTest {
protected:
    [[nodiscard]] Look look() const {
        const auto& panel = *fight()->resultPanel();
        Look l;
        const auto emblem = ui.get<MovieClip>(panel, "battleResultIcon");
        l.emblem = emblem->currentLabel();
        for (const auto& label : emblem->currentLabels()) {
            if (label.frame == emblem->currentFrame()) l.emblem = label.name;
        }
        if (emblem->currentFrame() == 1) l.emblem = "frame 1";
        l.award = ui.textOf(*ui.get(panel, "awardTxt"));
        const auto seat = ui.get<platform::DisplayObjectContainer>(panel, "propIcon");
        l.icon = seat->numChildren() > 0 ? seat->getChildAt(0)->className() : "";
        const auto background = ui.get(panel, "propIconBg");
        l.background = background->visible();
        l.iconY = seat->y();
        l.backgroundY = background->y();
        const auto name = ui.get<platform::TextField>(panel, "propName");
        l.name = ui.textOf(*name);
        l.nameColour = name->getTextFormat().color.value_or(0);
        l.mainLine = ui.textOf(*ui.get(panel, "primeAttributeTxt"));
        l.minorLine = ui.textOf(*ui.get(panel, "miniAttributeTxt"));
        l.hero = ui.textOf(*ui.get(panel, "heroName"));
        return l;
    }
};

}  // namespace

// The panel's contents by the record: the emblem on the result's frame (an unknown code leaves
// the skin's own), the award line ("" for an amount of "0"), the equipment with its quality
// colour and attribute lines ("" for a value of "0"), a hero's face in place of the equipment
// art with the seat and its background 60 px higher, and no background when nothing was won.
TEST_F(FightResultPanelTest, ShowsTheResultTheAwardAndWhatWasWon) {
    struct Case {
        const char* name;
        Record record;
        Look want;
    };
    constexpr std::uint32_t COMMON = 0xE7E7E7;
    Record victory;
    Record unknown;
    unknown.code = "4007,0012";
    unknown.awardAmount = "1500";
    Record unnamed;
    unnamed.code = "4007,0001";
    unnamed.awardKind = "1001,0099";
    unnamed.awardAmount = "7";
    Record equipment;
    equipment.code = "4007,0011";
    equipment.equipment = "7001,0012";
    equipment.equipmentName = "Iron Sword";
    equipment.quality = "7004,0003";
    equipment.mainValue = "25";
    Record hero = equipment;
    hero.heroName = "Mara";
    hero.heroFace = "4012,0003";
    hero.minorValue = "6";
    Record heroAlone;
    heroAlone.heroName = "Ulf";
    heroAlone.heroFace = "4012,0004";
    const std::vector<Case> cases{
        {"a victory, nothing won", victory, {"VICTORY", "", "", false, 420, 412, "", COMMON, "", "", ""}},
        {"an unknown code, gold", unknown, {"frame 1", "Gold +1500", "", false, 420, 412, "", COMMON, "", "", ""}},
        {"an unnamed award kind", unnamed, {"frame 1", " +7", "", false, 420, 412, "", COMMON, "", "", ""}},
        {"equipment alone", equipment,
         {"PERFECT", "", "equi_7001_0012", true, 420, 412, "Iron Sword", 0x00FF66, "Physical Attack +25", "", ""}},
        {"a hero with equipment", hero,
         {"PERFECT", "", "hero_face_4012_0003", true, 360, 352, "Iron Sword", 0x00FF66, "Physical Attack +25",
          "Physical Defense +6", "Mara"}},
        {"a hero alone", heroAlone, {"VICTORY", "", "hero_face_4012_0004", true, 360, 352, "", COMMON, "", "", "Ulf"}},
    };
    std::vector<Record> records;
    for (const auto& c : cases) records.push_back(c.record);
    enter(scenario(records));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        watch(idOf(i));
        advance(100);
        ASSERT_TRUE(resultShown());
        EXPECT_EQ(look(), cases[i].want);
    }
}

// The loss texts stand as they came; the captions are the language's; names from the record are
// shown as they came, markup included, while the result text is the server's markup.
TEST_F(FightResultPanelTest, TextsAndCaptions) {
    Record r;
    r.army = "<b>Camp</b> & co";
    r.equipment = "7001,0012";
    r.equipmentName = "Sword <i>of</i> Ash";
    r.heroName = "M<u>ara";
    r.heroFace = "4012,0003";
    r.resultText = "Won <font color=\"#FF0000\">big</font>";
    play(r);
    advance(100);
    ASSERT_TRUE(resultShown());
    EXPECT_EQ(resultText("text_atk"), "30");
    EXPECT_EQ(resultText("text_def"), "70");
    EXPECT_EQ(resultText("SyourLossTxt"), "Your Losses:");
    EXPECT_EQ(resultText("SenemyLossTxt"), "Enemy Losses:");
    EXPECT_EQ(resultText("SbattleRarkTxt"), "Battle Rating:");
    EXPECT_EQ(resultText("SlootedTxt"), "Looted:");
    EXPECT_EQ(resultText("army_name"), "<b>Camp</b> & co");
    EXPECT_EQ(resultText("propName"), "Sword <i>of</i> Ash");
    EXPECT_EQ(resultText("heroName"), "M<u>ara");
    EXPECT_EQ(resultText("text_result"), "Won big");
}

// The link copies the battle's address on the game web site, the server code and the fight id
// percent-encoded, and toasts each time; without a web site it copies nothing and says nothing.
TEST_F(FightResultPanelTest, TheLinkCopiesTheBattleAddressEachTime) {
    auto s = scenario();
    s.game.on(202, 9).send(202, 9, Record().fields());
    enter(std::move(s));
    const auto follow = [this] {
        ui.followLink(*ui.get<platform::TextField>(*fight()->resultPanel(), "txt_fight_link"), "fightLink");
    };
    const std::string copied = "The battle link has been copied to the clipboard.";
    kestoria::GameApp::WebsiteDomain = "example.test";
    kestoria::Global::SEVER_INFO = kestoria::ServerInfo{"S12", "", "", "", 0, false};
    watch("998");
    advance(100);
    follow();
    EXPECT_EQ(platform::Clipboard::text(), "http://example.test/fight-S12-998.aspx");
    EXPECT_EQ(box(), copied);
    platform::Clipboard::setText("");
    advance(2100);
    ASSERT_EQ(box(), std::nullopt);
    follow();
    EXPECT_EQ(platform::Clipboard::text(), "http://example.test/fight-S12-998.aspx");
    EXPECT_EQ(box(), copied);

    kestoria::Global::SEVER_INFO = kestoria::ServerInfo{"S 1/2", "", "", "", 0, false};
    watch("9&9?");
    advance(2100);
    follow();
    EXPECT_EQ(platform::Clipboard::text(), "http://example.test/fight-S%201%2F2-9%269%3F.aspx");

    kestoria::GameApp::WebsiteDomain.clear();
    platform::Clipboard::setText("kept");
    advance(2100);
    ASSERT_EQ(box(), std::nullopt);
    follow();
    EXPECT_EQ(platform::Clipboard::text(), "kept");
    EXPECT_EQ(box(), std::nullopt);
}
