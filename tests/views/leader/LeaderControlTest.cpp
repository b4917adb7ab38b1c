#include "views/leader/LeaderControl.h"

#include "classes/PopWiewController.h"
#include "support/IdlePing.h"
#include "views/leader/LeaderTest.h"
#include "views/main/CdListView.h"
#include "views/main/MainView.h"

namespace leadertest {
namespace {

using testsupport::LoginScenario;

class LeaderControlTest : public LeaderTest {
protected:
    // The login of a player whose entry reply carries the tutorial state `tutorial`.
    void logInWith(int tutorial) {
        Scenario s = LoginScenario::oneServer();
        s.game.on(200, 23).send(200, 23, {true, "", true});
        s.game.on(200, 24).send(200, 24, LoginScenario::entry(false, tutorial));
        s.game.on(100, 1).send(100, 1, {testsupport::ScriptField(1700000000000.0)});
        start(withMaps(std::move(s)));
        loginAsDemo();
    }
    [[nodiscard]] std::shared_ptr<kestoria::CdListView> cooldownPopUp() const {
        const auto& layer = kestoria::PopWiewController::Instance().root();
        for (int i = 0; i < layer->numChildren(); ++i) {
            if (auto view = std::dynamic_pointer_cast<kestoria::CdListView>(layer->getChildAt(i))) return view;
        }
        return nullptr;
    }
};

// A new player's first login: mode 1 waits, nothing shown, until the first conquest map (asked
// for by the head-up display's road) is built; then five taps anywhere report steps 1 to 5 on
// frames 1 to 5, and the mode ends with no overlay left.
TEST_F(LeaderControlTest, TheFirstLessonRunsOnTheFirstConquestMap) {
    Scenario s = LoginScenario::oneServer();
    s.game.on(200, 23).send(200, 23, {true, "", true});
    s.game.on(200, 24).send(200, 24, LoginScenario::entry(false, 0));
    s.game.on(100, 1).send(100, 1, {testsupport::ScriptField(1700000000000.0)});
    Scenario later = withMaps(s);
    // The head-up display's map request stays unanswered for a while.
    start(std::move(s));
    clear();
    loginAsDemo();
    EXPECT_TRUE(leader().IsRun);
    EXPECT_EQ(cursor(), 1);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_NE(dynamic_cast<kestoria::MainView*>(views().levelFirstView().get()), nullptr);
    EXPECT_EQ(sent(202, 4), (Lines{""}));

    testsupport::IdlePing::answerIn(later.game);
    game().setScript(later.game);
    openMap();
    ASSERT_NE(dynamic_cast<kestoria::ConquestView*>(views().levelSecondView().get()), nullptr);
    EXPECT_TRUE(overlayOnTop());
    clear();
    std::vector<int> frames;
    for (int i = 0; i < 5; ++i) {
        frames.push_back(frame());
        tapOverlay();
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(sent(200, 16), (Lines{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(leader().IsRun);
    EXPECT_EQ(leaderStep(), -1);
    EXPECT_EQ(leader().factory().mode(), nullptr);
}

// A login whose tutorial state is not 0 makes no mode, and its map shows nothing.
TEST_F(LeaderControlTest, AnEntryWithTheTutorialUnderWayMakesNoMode) {
    logInWith(3);
    EXPECT_FALSE(leader().IsRun);
    EXPECT_EQ(leader().factory().mode(), nullptr);
    EXPECT_NE(dynamic_cast<kestoria::ConquestView*>(views().levelSecondView().get()), nullptr);
    EXPECT_EQ(overlay(), nullptr);
}

// Mode 101 named in the city shows its step at once; its hot-spot opens the cooldown queue as a
// pop-up nobody remembers, and reports 501. Mode 104 named then waits for a map.
TEST_F(LeaderControlTest, CooldownLessonShowsAtOnceAndOthersWaitForAMap) {
    enter();
    name(101);
    EXPECT_TRUE(overlayOnTop());
    EXPECT_EQ(frame(), 26);
    ASSERT_EQ(hotSpots().size(), 1u);
    EXPECT_EQ(hotSpots()[0]->x(), 315);
    EXPECT_EQ(hotSpots()[0]->width(), 300);
    tapHotSpot(0);
    const auto queue = cooldownPopUp();
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(kestoria::PopWiewController::Instance().currView(), nullptr);
    EXPECT_TRUE(kestoria::PopWiewController::Instance().backStack().empty());
    EXPECT_EQ(sent(200, 16), (Lines{"501"}));
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(leader().IsRun);

    name(104);
    EXPECT_TRUE(leader().IsRun);
    EXPECT_EQ(overlay(), nullptr);
    openMap();
    EXPECT_EQ(frame(), 29);
    EXPECT_EQ(hotSpots().size(), 2u);
}

// A map built while a step is shown shows it again on top; one tap still ends it once.
TEST_F(LeaderControlTest, AMapBuiltDuringAStepShowsItAgain) {
    enter();
    name(5);
    openMap();
    EXPECT_EQ(frame(), 12);
    openMap();
    EXPECT_TRUE(overlayOnTop());
    EXPECT_EQ(frame(), 12);
    clear();
    tapOverlay();
    EXPECT_EQ(sent(200, 16), (Lines{"12"}));
    EXPECT_FALSE(leader().IsRun);
}

// Skipping reports the mode of the cursor step (mode 7 runs step 15, which belongs to mode 2)
// and nothing else, and ends the mode.
TEST_F(LeaderControlTest, SkippingReportsTheStepsModeOnly) {
    enter();
    name(7);
    openMap();
    ASSERT_EQ(frame(), 15);
    clear();
    skip();
    EXPECT_EQ(sent(200, 17), (Lines{"2"}));
    EXPECT_TRUE(sent(200, 16).empty());
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(leader().IsRun);
    EXPECT_EQ(leaderStep(), -1);
    // No second mode has its steps: a later start shows nothing.
    openMap();
    EXPECT_EQ(overlay(), nullptr);
}

// A formation change (nextStep) while mode 6 waits reports step 13 unseen and shows step 14 at
// once, wherever the player is; no mode running, nextStep and start do nothing.
TEST_F(LeaderControlTest, NextStepReportsAWaitingStepAndShowsTheNext) {
    enter();
    leader().nextStep();
    leader().start();
    pump();
    EXPECT_TRUE(sent(200, 16).empty());
    name(6);
    EXPECT_EQ(overlay(), nullptr);
    leader().nextStep();
    pump();
    EXPECT_EQ(sent(200, 16), (Lines{"13"}));
    EXPECT_EQ(frame(), 14);
    EXPECT_EQ(cursor(), 14);
    tapOverlay();
    EXPECT_EQ(sent(200, 16), (Lines{"13", "14"}));
    EXPECT_FALSE(leader().IsRun);
}

// Ids named while a mode runs wait in order, each once and never the running one, and start as
// the running mode ends by its last step or by a skip; an unknown id leaves the running step
// tappable; the re-start of a login empties the queue.
TEST_F(LeaderControlTest, IdsNamedDuringAModeAreQueued) {
    enter();
    name(5);
    for (const int id : {3, 5, 3, 102, 999}) name(id);
    EXPECT_EQ(leader().leaderQune(), (std::deque<int>{3, 102}));
    EXPECT_TRUE(leader().IsRun);
    openMap();
    clear();
    tapOverlay();
    EXPECT_EQ(sent(200, 16), (Lines{"12"}));
    // Mode 3 waits for a map; 102 still queued.
    EXPECT_EQ(leader().factory().mode()->modeId(), 3);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(leader().leaderQune(), (std::deque<int>{102}));
    openMap();
    skip();
    // 102 is one of the lessons shown at once.
    EXPECT_EQ(frame(), 27);
    name(4);
    ASSERT_EQ(leader().leaderQune(), (std::deque<int>{4}));

    leader().destroyMode();
    EXPECT_TRUE(leader().leaderQune().empty());
    EXPECT_EQ(overlay(), nullptr);
}

// An unknown id with no mode running clears IsRun; -1 does nothing; 0 is mode 1.
TEST_F(LeaderControlTest, TheIdsOfTheServersPush) {
    enter();
    const struct {
        int id;
        int mode;  // the mode made, 0: none
    } cases[] = {{-1, 0}, {13, 0}, {100, 0}, {107, 0}, {205, 0}, {0, 1}, {12, 12}, {106, 106}, {201, 201}};
    for (const auto& c : cases) {
        leader().destroyMode();
        leader().testSetModeIndex(c.id);
        pump();
        const auto& mode = leader().factory().mode();
        EXPECT_EQ(mode ? mode->modeId() : 0, c.mode) << c.id;
        EXPECT_EQ(leader().IsRun, c.mode != 0) << c.id;
    }
}

// At logout the mode ends as at its end, sending nothing; its overlay leaves the stage.
TEST_F(LeaderControlTest, LogoutEndsTheModeSilently) {
    enter();
    name(8);
    openMap();
    ASSERT_TRUE(overlayOnTop());
    const auto shown = overlay();
    clear();
    leader().SetleaderView(nullptr);
    pump();
    EXPECT_EQ(shown->stage(), nullptr);
    EXPECT_FALSE(leader().IsRun);
    EXPECT_EQ(leader().factory().mode(), nullptr);
    EXPECT_EQ(leaderStep(), -1);
    EXPECT_TRUE(requests().empty());
}

}  // namespace
}  // namespace leadertest
