/*
 * Tests the smelting team panels: the list of teams, the panel that creates a team and the panel
 * that shows its members. The group panel swaps between the create and member panels as the player
 * creates, leaves or dismisses a team, and the team id for those requests comes from the latest
 * member message. Creating also depends on the smelting tab, which supplies the picked ore and has
 * to be the tab on show. The tests therefore take the panels' clip off the stage to work the tab,
 * then put it back.
 */
#include "views/govern/item/SmeltingGroupPannel.h"

#include "classes/GameDefine.h"
#include "platform/display/Stage.h"
#include "utils/ObjectUtils.h"
#include "views/component/RadioButton.h"
#include "views/govern/SmeltMemberRender.h"
#include "views/govern/SmeltingTest.h"
#include "views/govern/item/SmeltTermRender.h"
#include "views/govern/item/SmeltingGroupCreatePannel.h"
#include "views/govern/item/SmeltingTermInfoPannel.h"

namespace governtest {
namespace {

using kestoria::SmeltingGroupPannel;

// The team panels on a clip of their own over the whole stage, beside the smelting tab.
class SmeltingTeamPanelsTest : public SmeltingTest {
protected:
    void TearDown() override {
        // The panels are destroyed while the app beneath them still runs; group_ is null in a test
        // that never made them.
        if (group_) group_->destroy();
        SmeltingTest::TearDown();
    }
    SmeltingGroupPannel& makeGroup() {
        clip_ = std::dynamic_pointer_cast<platform::Sprite>(
            kestoria::ObjectUtils::GetInstanceByClassName("govern.SmeltingGroupMc"));
        // The fixture and the panel share the clip, so it can leave the stage and return while the
        // panel keeps its state.
        group_ = std::make_unique<SmeltingGroupPannel>(clip_);
        stage->addChild(clip_);
        return *group_;
    }
    void hideGroup() { stage->removeChild(clip_.get()); }
    void showGroup() { stage->addChild(clip_); }
    [[nodiscard]] bool shown(const kestoria::BaseComponet& panel) const { return panel.skin()->visible(); }
    [[nodiscard]] static bool shown(const kestoria::TextButton* button) { return button->skin()->visible(); }
    void typeNumber(const std::string& digits) {
        auto& input = *group_->createPannel()->input();
        // Emptied first so that the digits replace the previous case's; the tap then puts the
        // focus in the field for the keys.
        input.setText("");
        ui.tap(input);
        ui.typeKeys(digits);
    }

    std::shared_ptr<platform::Sprite> clip_;
    std::unique_ptr<SmeltingGroupPannel> group_;
};

TEST_F(SmeltingTeamPanelsTest, TheGroupPanelListsTheTeamsInOneLineEach) {
    Scenario s = scenario();
    // Counting a row's cells from 0, the line takes the leader from 1, the ore from 2, the level
    // from 5 and the members from 6 and 7. The 30 and the x do not appear in it.
    s.game.on(305, 9).send(305, 9, {true, "", Value::array({Value::array({"t1", "Ann", "Iron", 30, "x", 20, 2, 5}),
                                                            Value::array({"t2", "<i>Bo</i>", "Gold", 12, "", 8, 1, 3})})});
    openWith({}, Value::array(), std::move(s));
    auto& group = makeGroup();
    EXPECT_FALSE(shown(*group.memberPannel()));
    clear();
    group.showData();
    pump();
    EXPECT_EQ(requests(), (Lines{"305/9"}));
    EXPECT_TRUE(shown(*group.createPannel()));
    EXPECT_FALSE(shown(*group.memberPannel()));
    const auto cell = [&](int i) { return std::dynamic_pointer_cast<kestoria::SmeltTermRender>(group.teamList()->cellAt(i)); };
    ASSERT_TRUE(cell(1));
    EXPECT_EQ(cell(0)->label(), "Iron | Leader: Ann | Lv.20+ | Members: 2/5");
    // Tags in a name come out as the characters they are and do not format the line.
    EXPECT_EQ(cell(1)->label(), "Gold | Leader: <i>Bo</i> | Lv.8+ | Members: 1/3");
    EXPECT_EQ(cell(0)->joinButton()->label(), "Join");
    EXPECT_EQ(clip_->getChildIndex(group.teamList().get()), 0) << "beneath the clip's other children";
}

TEST_F(SmeltingTeamPanelsTest, CreateSendsThePickedOreTheTypedNumberAndTheModeOnlyWhileTheTabShows) {
    Scenario s = scenario();
    // Answers only a create whose cell 3, the mode, is 0. The later cases send mode 1 or 2, so
    // this answer does not swap the create panel away between them.
    s.game.on(305, 10).when(3, 0).send(305, 10, {true, ""});
    const auto view = openWith({}, Value::array(), std::move(s));
    auto& group = makeGroup();
    auto* create = group.createPannel();
    EXPECT_FALSE(create->modeButton(1)->select());
    EXPECT_FALSE(create->modeButton(2)->select());
    clear();
    tap(*create->createButton());
    EXPECT_EQ(requests(), Lines{}) << "no ore picked";

    // The clip lies over the whole stage, so it has to come off before a tap can reach the ores
    // beneath.
    hideGroup();
    pickOre(*view, 1);
    showGroup();
    tap(*create->createButton());
    // With no mode chosen and no number typed, both cells go out as 0.
    EXPECT_EQ(sent(305, 10), (Lines{Value::array({"4101,0002", 0, true, 0}).toString()}));
    EXPECT_EQ(requests(), (Lines{"305/10", "305/9"}));
    EXPECT_TRUE(shown(*group.memberPannel()));
    EXPECT_FALSE(shown(*group.createPannel()));
    EXPECT_TRUE(create->createButton()->enabled());

    group.showView(true);
    struct Case {
        std::string typed;
        int mode;
        Value sent;
    };
    // A number too large is held at 2147483647, the largest 32-bit int. An empty field sends 0,
    // and leading zeros drop away, so 0042 is sent as 42.
    for (const Case& c : {Case{"99999999999", 2, 2147483647}, Case{"", 1, 0}, Case{"0042", 1, 42}}) {
        SCOPED_TRACE(c.typed);
        typeNumber(c.typed);
        ui.tap(*create->modeButton(c.mode)->skin());
        clear();
        tap(*create->createButton());
        EXPECT_EQ(sent(305, 10), (Lines{Value::array({"4101,0002", c.sent, true, c.mode}).toString()}));
    }

    // With another tab shown the panel reaches no smelting tab.
    hideGroup();
    showTab(0);
    showGroup();
    clear();
    tap(*create->createButton());
    EXPECT_EQ(sent(305, 10), Lines{});
}

TEST_F(SmeltingTeamPanelsTest, TheMemberPanelOffersStartAndDismissToTheCreatorAndLeaveToOthers) {
    Scenario s = scenario();
    s.game.on(305, 15).send(305, 15, {false, "The team is not full."});
    const auto view = openWith({}, Value::array(), std::move(s));
    auto& group = makeGroup();
    group.showView(false, true);
    auto* member = group.memberPannel();
    const Value rows = Value::array({Value::array({"p1", "Ann", 20}), Value::array({"p2", "<b>Bo</b>", 18})});

    // The first cell says whether the player created the team, which decides the buttons shown;
    // the last is the id those buttons send back.
    push(305, 13, {true, rows, "team7"});
    EXPECT_FALSE(shown(member->backButton()));
    EXPECT_TRUE(shown(member->startButton()));
    EXPECT_TRUE(shown(member->dismissButton()));
    const auto cell = std::dynamic_pointer_cast<kestoria::SmeltMemberRender>(member->memberList()->cellAt(1));
    ASSERT_TRUE(cell);
    EXPECT_EQ(ui.textOf(*cell->clip()->getChildByName("nameTxt")), "<b>Bo</b>");
    EXPECT_EQ(ui.textOf(*cell->clip()->getChildByName("lvTxt")), "Lv.18");

    // Start: refused or not, the teams and the base data are asked for again.
    clear();
    tap(*member->startButton());
    EXPECT_EQ(sent(305, 15), (Lines{Value::array({"team7"}).toString()}));
    EXPECT_EQ(requests(), (Lines{"305/15", "305/9", "305/8"}));
    EXPECT_EQ(box(), "The team is not full.");
    // The button stays disabled after the refusal, so the second tap adds no 305/15 and the count
    // remains 1.
    EXPECT_FALSE(member->startButton()->enabled());
    tap(*member->startButton());
    EXPECT_EQ(sent(305, 15).size(), 1u);
    waitOutBox();

    clear();
    tap(*member->dismissButton());
    EXPECT_EQ(sent(305, 17), (Lines{Value::array({"team7"}).toString()}));
    EXPECT_TRUE(shown(*group.createPannel()));
    EXPECT_FALSE(shown(*member));

    // A plain member leaves; the next member push enables the buttons again.
    group.showView(false, true);
    // The new id replaces team7, and the request to leave must carry team8.
    push(305, 13, {false, rows, "team8"});
    EXPECT_TRUE(shown(member->backButton()));
    EXPECT_FALSE(shown(member->startButton()));
    EXPECT_FALSE(shown(member->dismissButton()));
    // The start button is hidden from a plain member, yet the message must undo the disabling left
    // by the earlier tap, or a later team's creator would find it dead.
    EXPECT_TRUE(member->startButton()->enabled());
    clear();
    tap(*member->backButton());
    EXPECT_EQ(sent(305, 12), (Lines{Value::array({"team8"}).toString()}));
    EXPECT_FALSE(member->backButton()->enabled());
    EXPECT_TRUE(shown(*group.createPannel()));

    // A team result plays on the smelting tab and ends with the base data.
    push(305, 18, {true, 300, false, false, false, false, false, false, false});
    // Cleared once the result has arrived, so the 305/8 expected at the end belongs to what
    // follows it.
    clear();
    app().dispatchEvent(platform::Event(kestoria::GameDefine::EVENT_WEAVE_MAKE_SUCCESS));
    EXPECT_TRUE(member->startButton()->enabled());
    const auto clip = view->playingEffect();
    ASSERT_TRUE(clip);
    // One frame past the end lets the effect finish and be let go; its gain text must still be
    // there to read afterwards.
    runTo(*view, clip->totalFrames() + 1);
    EXPECT_FALSE(view->playingEffect());
    EXPECT_EQ(effectText(*view, "gainTxt"), "Gained: 300");
    EXPECT_EQ(requests(), (Lines{"305/8"}));
}

}  // namespace
}  // namespace governtest
