#include "views/area/AreaTest.h"

#include "classes/ModelLocator.h"
#include "platform/core/Utf16.h"
#include "platform/text/TextField.h"
#include "support/Placement.h"
#include "views/area/LeaveMessageView.h"

namespace areatest {
namespace {

using AreaCityTest = AreaTest;

// The page asked for is clamped to 1 .. the count: before any reply only raised to 1, the jump
// takes the typed page (empty is 0); the arrows are disabled at the ends.
TEST_F(AreaCityTest, PagesAreClampedAndTheArrowsStopAtTheEnds) {
    enter(scenario());
    open(HOME, 0);
    EXPECT_EQ(sent(202, 2), (std::vector<std::string>{"2003,0004,1"}));
    ASSERT_NE(region(), nullptr);
    EXPECT_FALSE(region()->preBtn()->enabled());
    EXPECT_TRUE(region()->nextBtn()->enabled());

    const struct {
        const char* typed;
        const char* asked;
    } jumps[] = {{"", "2003,0004,1"}, {"0", "2003,0004,1"}, {"999", "2003,0004,12"},
                 {"5", "2003,0004,5"}};
    for (const auto& jump : jumps) {
        region()->dis<platform::TextField>("pageTxt")->setText(jump.typed);
        clear();
        tapChild(*region(), "jumpBtn");
        EXPECT_EQ(sent(202, 2), (std::vector<std::string>{jump.asked})) << jump.typed;
    }
    region()->dis<platform::TextField>("pageTxt")->setText("12");
    tapChild(*region(), "jumpBtn");
    EXPECT_FALSE(region()->nextBtn()->enabled());
    EXPECT_TRUE(region()->preBtn()->enabled());
    clear();
    tapChild(*region(), "nextBtn");
    EXPECT_TRUE(sent(202, 2).empty());
    tapChild(*region(), "preBtn");
    EXPECT_EQ(sent(202, 2), (std::vector<std::string>{"2003,0004,11"}));
    EXPECT_EQ(kestoria::ModelLocator::Instance().systerProxy().areaCurrBlockId, 11);
}

// The pager's three labels are read whole, each in its own place.
TEST_F(AreaCityTest, ThePagersLabelsAreWholeAndApart) {
    enter(scenario());
    open(HOME, 0);
    ASSERT_NE(region(), nullptr);
    std::vector<platform::Rectangle> boxes;
    for (const auto name : {"preBtn", "nextBtn", "jumpBtn"}) {
        const auto label = std::dynamic_pointer_cast<platform::TextField>(
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(region()->dis(name))->getChildByName("labelTxt"));
        ASSERT_TRUE(label) << name;
        EXPECT_FALSE(label->text().empty()) << name;
        EXPECT_LE(label->textWidth(), label->width() - 4) << name << ": " << label->text();
        EXPECT_EQ(label->numLines(), 1) << name;
        boxes.push_back(label->getBounds(*region()));
    }
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            EXPECT_FALSE(testsupport::overlaps(boxes[a], boxes[b])) << a << " and " << b;
        }
    }
}

// Another region's first page is not lowered by the home region's count.
TEST_F(AreaCityTest, AnotherRegionsFirstPageIgnoresTheCountHeld) {
    enter(scenario());
    open(HOME, 1);
    clear();
    open("6001,0007", 20);
    EXPECT_EQ(sent(202, 2), (std::vector<std::string>{"6001,0007,20"}));
}

// The own city offers Enter and Message (Promotion only with the slave feature); another
// city what its info allows, none when nothing is; a Message dialog from the own city holds
// the own message even after an enemy card.
TEST_F(AreaCityTest, TheCardsButtonsFollowTheOwnerAndTheInfo) {
    Scenario s = scenario();
    s.game.on(202, 16).when(0, "p1005").send(202, 16, {true, "", false, false, false, false, "", "", ""});
    enter(s);
    open(HOME, 1);
    tapSeat(1);
    EXPECT_EQ(buttons(), (std::vector<std::string>{"Enter", "Message"}));
    tapChild(card(), "closeBtn");
    kestoria::ModelLocator::Instance().systerProxy().setPanelShowData(Value::array({Value::array({"3002,0405"})}));
    tapSeat(1);
    EXPECT_EQ(buttons(), (std::vector<std::string>{"Enter", "Message", "Promotion"}));
    tapChild(card(), "closeBtn");
    tapSeat(3);
    EXPECT_EQ(buttons(), (std::vector<std::string>{"Mail", "Enslave", "Attack"}));
    tapChild(card(), "closeBtn");
    tapSeat(7);
    EXPECT_TRUE(buttons().empty());
    tapChild(card(), "closeBtn");
    tapSeat(1);
    tapButton("Message");
    EXPECT_EQ(card().msgPanel()->input(), "Welcome to Oakshield.");
}

// An attack from page 3 plays one battle and comes back to page 3 of the same region.
TEST_F(AreaCityTest, AnAttackPlaysTheBattleAndReturnsToThePage) {
    enter(scenario());
    open(HOME, 3);
    tapSeat(3);
    clear();
    tapButton("Attack");
    EXPECT_EQ(sent(202, 8), (std::vector<std::string>{"p1003"}));
    EXPECT_EQ(sent(202, 9).size(), 1U);
    auto* fight = dynamic_cast<kestoria::FightNormal*>(app().viewController().levelFirstView().get());
    ASSERT_NE(fight, nullptr);
    clear();
    fight->exit();
    pump();
    ASSERT_NE(region(), nullptr);
    EXPECT_EQ(sent(202, 2), (std::vector<std::string>{"2003,0004,3"}));
}

// A 200-character message with emoji is saved as its first 150 characters, no pair cut.
TEST_F(AreaCityTest, ALongMessageIsSavedAsItsFirst150Characters) {
    enter(scenario());
    open(HOME, 1);
    tapSeat(1);
    tapButton("Message");
    std::string text(149, 'a');
    for (int i = 0; i < 25; ++i) text += "\xF0\x9F\x98\x80";
    auto dialog = card().msgPanel();
    dialog->setInput(text);
    clear();
    tapChild(*dialog, "okBtn");
    const auto saved = sent(200, 11);
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved[0], Value::array({std::string(149, 'a')}).toString());
}

}  // namespace
}  // namespace areatest

namespace areatest {
namespace {

// An enemy city protected for an hour counts down from the first tick on; one protected for
// 0.8 s starts no countdown and keeps its message line.
TEST_F(AreaCityTest, OnlyAProtectionOfMoreThanASecondCountsDown) {
    Scenario s = scenario();
    s.game.on(202, 2).send(202, 2, {true, "", 12, "Oak Vale",
                                    Value::array({Value::array({2, "Cato", "p1003", "6101,0001", 14, "Keep out.", 0,
                                                                testsupport::ScriptField::nowCell(3600500), 2}),
                                                  Value::array({3, "Dara", "p1004", "6101,0001", 9, "Hi", 0,
                                                                testsupport::ScriptField::nowCell(800), 3})})});
    enter(s);
    open(HOME, 1);
    tapSeat(3);
    const std::string opened = text(card(), "chenshu_txt");
    advance(1000);
    EXPECT_EQ(text(card(), "chenshu_txt"), kestoria::Language::getLanguage("2012,15020", {"00:59:59"}));
    tapChild(card(), "closeBtn");
    tapSeat(4);
    advance(2000);
    EXPECT_EQ(text(card(), "chenshu_txt"), opened);
}

}  // namespace
}  // namespace areatest
