#include "views/fight/FightChain.h"

#include "classes/ModelLocator.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"
#include "views/fight/FightTest.h"

using fighttest::FightTest;
using fighttest::Record;
using kestoria::FightChain;
using kestoria::GameDefine;
using platform::Value;

namespace {

class FightChainTest : public FightTest {
protected:
    static testsupport::Scenario chainScenario() {
        auto s = scenario();
        s.game.on(202, 7).times(1).send(202, 7, {false, "No orders left."});
        s.game.on(202, 7).send(202, 7, {true, "", "77"});
        s.game.on(202, 9).when(0, "404").send(202, 9, {false, "No such battle."});
        s.game.on(202, 9).when(0, "77").send(202, 9, Record().fields());
        return s;
    }
    void attackNpc(int& wayBackCount) {
        FightChain::instance().attack(202, 7, Value::array({"7001,0002"}), GameDefine::EVENT_TAKE_NPC_SUCESSES,
                                      [&wayBackCount] { ++wayBackCount; });
        pump();
    }
    void closeAlert() { ui.tap(*kestoria::AlertController::Instance()->closeButton()->skin()); }
    // The events of every step of a chain, raised as if some other request had raised them.
    void raiseStrayEvents() {
        for (const auto event : {GameDefine::EVENT_TAKE_NPC_SUCESSES, GameDefine::EVENT_GET_FIGHT_DATA_SUCESSES,
                                 GameDefine::EVENT_FIGHT_EXIT}) {
            app().dispatchEvent(platform::Event(event));
        }
        pump();
    }
    [[nodiscard]] int records() const {
        int n = 0;
        for (const auto& p : packets()) n += p.is(202, 9) ? 1 : 0;
        return n;
    }
};

}  // namespace

// A failed attack disarms the chain; the next attack goes on to its record, its battle and, on
// the battle's close, its own way back, once. Nothing of either is left listening.
TEST_F(FightChainTest, AFailedAttackThenASuccessfulOneGiveOneBattleAndOneWayBack) {
    enter(chainScenario());
    int failed = 0;
    int won = 0;
    attackNpc(failed);
    EXPECT_EQ(alert(), "No orders left.");
    EXPECT_EQ(FightChain::instance().state(), FightChain::State::Idle);
    EXPECT_EQ(records(), 0);
    EXPECT_EQ(fight(), nullptr);
    closeAlert();

    attackNpc(won);
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(game().last(202, 9)->fields[0].toString(), "77");
    ASSERT_NE(fight(), nullptr);
    EXPECT_EQ(FightChain::instance().state(), FightChain::State::Playing);
    advance(100);
    tapResult("button_close");
    EXPECT_EQ(won, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(FightChain::instance().state(), FightChain::State::Idle);

    raiseStrayEvents();
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(won, 1);
    EXPECT_EQ(failed, 0);
}

// A record the server refuses disarms the chain as well; a chain armed anew, before the last
// one got its answer, replaces it, and only the new one's way back runs.
TEST_F(FightChainTest, AFailedRecordDisarmsAndANewArmingReplacesTheLast) {
    enter(chainScenario());
    int missing = 0;
    FightChain::instance().watch("404", [&missing] { ++missing; });
    pump();
    EXPECT_EQ(alert(), "No such battle.");
    EXPECT_EQ(FightChain::instance().state(), FightChain::State::Idle);
    closeAlert();
    raiseStrayEvents();
    EXPECT_EQ(fight(), nullptr);

    int replaced = 0;
    int watched = 0;
    FightChain::instance().attack(202, 8, Value::array({"P1"}), GameDefine::EVENT_TAKE_PLAYER_SUCESSES,
                                  [&replaced] { ++replaced; });  // never answered
    FightChain::instance().watch("77", [&watched] { ++watched; });
    pump();
    ASSERT_NE(fight(), nullptr);
    EXPECT_EQ(kestoria::ModelLocator::Instance().systerProxy().fightId, "77");
    advance(100);
    tapResult("button_close");
    raiseStrayEvents();
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(records(), 2);
}
