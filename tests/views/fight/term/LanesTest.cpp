/*
 * Plays small scripted battles on several lanes and checks when each step happens and where the
 * armies stand. A battle record goes through the data store and the sorter, which splits it by
 * lane, and the factory then builds a scene for each lane. After start, the tests advance the
 * clock by exact amounts and read positions, slots and the events that the host has collected. The
 * expected times add up from 100 ms to the first tick, 2000 ms for a walk and 200 ms between
 * actions, so a change to one of these shifts many tests.
 */
#include "views/fight/term/SceneFactory.h"

#include "models/fight/ActionControlLer.h"
#include "models/fight/FightTermDataProxy.h"
#include "platform/backend/StageImage.h"
#include "platform/core/Random.h"
#include "platform/display/Sprite.h"
#include "support/ReplyTable.h"
#include "support/ScreenTest.h"
#include "views/fight/term/Army.h"
#include "views/fight/term/FightScene.h"
#include "views/fight/term/SceneEvent.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using kestoria::ActionControlLer;
using kestoria::ActionVO;
using kestoria::ArmyVO;
using kestoria::FightTermDataProxy;
using kestoria::term::Army;
using kestoria::term::FightScene;
using kestoria::term::SceneEvent;
using kestoria::term::SceneFactory;
using platform::Value;
using testsupport::row;
using testsupport::table;

namespace {

// Attackers walk right from 20 to 250 and defenders left from 760 to 500, so a step forward adds
// to x for an attacker and takes from it for a defender.
constexpr double ATT_START_X = 20;
constexpr double ATT_FIRE_X = 250;
constexpr double DEF_START_X = 760;
constexpr double DEF_FIRE_X = 500;
constexpr double LANE_GAP = 120;

// Lane 0 lies at 20, lane 1 at 20 + 120 = 140 and lane 4 at 500.
double laneY(std::size_t lane) { return 20 + LANE_GAP * static_cast<double>(lane); }

// Seat 1 must stay filled, since tests read the clip and the bounds of seats()[0].
Value army(const std::string& id, const std::string& name) {
    return row({id, name, "4012,0001",
                table({row({"4002,0001", 1, 100, 120}), row({"4002,0002", 2, 50, 50}), row({"4002,0003", 5, 80, 80})})});
}

// The row order differs from the parameter order: the seat comes last here so that calls can leave
// it out, but goes second in the row.
Value act(const std::string& armyId, const std::string& code, const std::string& argument = "", const std::string& seat = "0") {
    return row({armyId, seat, code, argument});
}

const std::string ENTER{ActionVO::ENTER};
const std::string ATTACK{ActionVO::ATTACK};
const std::string HURT{ActionVO::HURT};
const std::string EXIT{ActionVO::EXIT};
const std::string CHANGE{ActionVO::CHANGE_SCENE};

// The team-battle screen's part in a battle, in small: it feeds a record through the store and
// the sorter, makes the lanes in its container with five points of each kind, answers lane
// changes, and counts what the lanes tell it.
class Host : public platform::Lifetime {
public:
    // A lane number is the index into these four lists, so battles here can use lanes 0 to 4.
    explicit Host(const std::shared_ptr<platform::Sprite>& container) : factory(container) {
        for (std::size_t i = 0; i < 5; ++i) {
            attStarts.push_back({ATT_START_X, laneY(i)});
            attFires.push_back({ATT_FIRE_X, laneY(i)});
            defStarts.push_back({DEF_START_X, laneY(i)});
            defFires.push_back({DEF_FIRE_X, laneY(i)});
        }
    }

    void load(Value attackers, Value defenders, Value actions) {
        record.setData(Value::array({std::move(attackers), std::move(defenders), std::move(actions), "1", ""}));
        // This is a copy, so adding the defenders does not lengthen the record's own list of
        // attackers.
        ArmyVO::List all = record.attArmyVOs();
        all.insert(all.end(), record.defArmyVOs().begin(), record.defArmyVOs().end());
        // The sorter must run before the factory, which takes the lane lists from it.
        sorter.init(record.actions(), all);
        factory.createScenes(sorter.sceneArmyList(), sorter.actionList(), attStarts, attFires, defStarts, defFires);
        // The scenes exist only after createScenes, so the listeners are added here and must be in
        // place before the test calls start.
        for (const auto& scene : factory.fightScenes()) {
            scene->addEventListener(SceneEvent::SHOW, this, &Host::onShow);
            scene->addEventListener(SceneEvent::EXIT, this, &Host::onExit);
            scene->addEventListener(SceneEvent::OVER, this, &Host::onOver);
            scene->addEventListener(SceneEvent::CHANGE_SCENE, this, &Host::onChange);
        }
    }

    FightScene& lane(std::size_t i) { return *factory.fightScenes().at(i); }
    [[nodiscard]] bool allOver() const {
        for (const auto& scene : factory.fightScenes()) {
            if (!scene->isOver()) return false;
        }
        return true;
    }
    // Each lane is reset before it is skipped, and one OVER per lane is expected from the pair.
    void skip() {
        for (const auto& scene : factory.fightScenes()) {
            scene->reset();
            scene->skip();
        }
    }

    FightTermDataProxy record;
    ActionControlLer sorter;
    SceneFactory factory;
    SceneFactory::Points attStarts, attFires, defStarts, defFires;
    std::vector<std::string> shown, exited;
    int overs = 0;

private:
    void onShow(SceneEvent& event) { shown.push_back(event.record()->Id); }
    void onExit(SceneEvent& event) { exited.push_back(event.record()->Id); }
    void onOver() { ++overs; }
    // Moves an army between lanes: it gets the points of its side in the new lane, joins that
    // lane's list and leaves its old slot. The old scene raises the event, and the new scene finds
    // the army through the sorter's list.
    void onChange(SceneEvent& event) {
        auto& slot = *event.army();
        const auto& argument = event.action()->action();
        // The new lane follows the colon: for "0:1" the text from index 2 on is "1", which gives
        // lane 1.
        const auto lane = static_cast<std::size_t>(std::stoi(argument.substr(argument.find(':') + 1)));
        // The record is taken out first, because the slot is emptied at the end.
        auto moved = slot.data();
        const bool att = moved->isAtt;
        // The points are changed before the record joins the new lane's list, so that the lane
        // does not find it with the points of the old one.
        moved->setPoints((att ? attStarts : defStarts)[lane], (att ? attFires : defFires)[lane]);
        sorter.sceneArmyList().at(lane).push_back(moved);
        slot.setData(nullptr);
    }
};

class LanesTest : public testsupport::ScreenTest {
protected:
    LanesTest() {
        // Seeded before the host exists, so that scenes and armies built later draw the same
        // numbers in each run.
        platform::Random::shared().seed(7);
        container = std::make_shared<platform::Sprite>();
        root->addChild(container);
        host = std::make_unique<Host>(container);
    }

    std::shared_ptr<platform::Sprite> container;
    // Declared after the container and so destroyed before it.
    std::unique_ptr<Host> host;
};

// Two armies on each of two lanes: they enter, lane 0's attacker strikes.
void twoLanes(Host& host, Value extra = table({})) {
    // The argument of an ENTER is the lane, which puts A1 and D1 on lane 0 and A2 and D2 on lane
    // 1. ATTACK and HURT carry no lane and belong to the lane where their army stands.
    Value actions = Value::array({act("A1", ENTER, "0"), act("D1", ENTER, "0"), act("A2", ENTER, "1"),
                                  act("D2", ENTER, "1"), act("A1", ATTACK), act("D1", HURT)});
    for (std::size_t i = 0; i < extra.size(); ++i) actions.push(extra[i]);
    host.load(table({army("A1", "North"), army("A2", "East")}), table({army("D1", "South"), army("D2", "West")}),
              std::move(actions));
}

}  // namespace

TEST_F(LanesTest, TheNextLaneStartsWhenTheFirstArmyOfTheLaneBeforeArrivesAndThePlayGoesOn200msLater) {
    twoLanes(*host);
    host->factory.start();
    EXPECT_TRUE(host->lane(0).running());
    EXPECT_FALSE(host->lane(1).running());

    advance(100);  // lane 0's first tick: A1 enters and the clock waits for its walk
    EXPECT_EQ(host->shown, (std::vector<std::string>{"A1"}));
    EXPECT_FALSE(host->lane(0).running());
    // At 2099 ms A1 is one millisecond short of its fire point, and the next millisecond must
    // bring the arrival, the restart of lane 0's clock and the start of lane 1 together.
    advance(1999);
    EXPECT_FALSE(host->lane(1).running());
    EXPECT_FALSE(host->lane(0).attArmy().isFire());
    advance(1);
    EXPECT_TRUE(host->lane(0).attArmy().isFire());
    EXPECT_EQ(host->lane(0).attArmy().x(), ATT_FIRE_X);
    EXPECT_TRUE(host->lane(0).running());
    EXPECT_TRUE(host->lane(1).running());

    // The arrival came at 2100 ms, so D1 is due at 2300 ms and its slot is still empty at 2299.
    advance(199);
    EXPECT_EQ(host->lane(0).defArmy().data(), nullptr);
    advance(1);
    ASSERT_NE(host->lane(0).defArmy().data(), nullptr);
    EXPECT_EQ(host->lane(0).defArmy().data()->Id, "D1");

    advance(20000);
    EXPECT_TRUE(host->allOver());
    EXPECT_EQ(host->overs, 2);
}

TEST_F(LanesTest, AnAttackLungesAndPushesTheArmyOppositeBack50msLater) {
    twoLanes(*host);
    host->factory.start();
    advance(100 + 2000 + 200 + 2000);  // both armies of lane 0 stand on their fire points
    auto& lane = host->lane(0);
    ASSERT_TRUE(lane.defArmy().isFire());
    advance(200);  // the attack
    // The push starts 50 ms after the attack, so at 40 ms the defender has not moved.
    advance(40);
    EXPECT_EQ(lane.defArmy().x(), DEF_FIRE_X);
    advance(400);
    // The lunge takes the attacker from 250 to 255, and the push takes the defender from 500 to
    // 505.
    EXPECT_DOUBLE_EQ(lane.attArmy().x(), ATT_FIRE_X + 5);
    EXPECT_DOUBLE_EQ(lane.defArmy().x(), DEF_FIRE_X + 5);  // back, toward its start
}

TEST_F(LanesTest, AnAttackWithNobodyOppositePushesNothing) {
    host->load(table({army("A1", "North")}), table({}), table({act("A1", ENTER, "0"), act("A1", ATTACK)}));
    host->factory.start();
    // With no defender to wait for, the attack falls at 2300 ms, and the last 400 ms let the lunge
    // finish.
    advance(100 + 2000 + 200 + 400);
    auto& lane = host->lane(0);
    EXPECT_DOUBLE_EQ(lane.attArmy().x(), ATT_FIRE_X + 5);
    EXPECT_EQ(lane.defArmy().data(), nullptr);
    advance(1000);
    EXPECT_TRUE(host->allOver());
}

TEST_F(LanesTest, ALeavingArmyWalksOutWhileItsLanePlaysOnAndItsSlotEmptiesOnArrival) {
    host->load(table({army("A1", "North")}), table({army("D1", "South")}),
               table({act("A1", ENTER, "0"), act("D1", ENTER, "0"), act("A1", EXIT), act("D1", HURT)}));
    host->factory.start();
    // D1 arrives at 4300 ms and the leave is played at 4500 ms.
    advance(100 + 2000 + 200 + 2000 + 200);  // the leave is played
    auto& lane = host->lane(0);
    ASSERT_NE(lane.attArmy().data(), nullptr);
    EXPECT_LT(lane.attArmy().units().seats()[0]->clip()->scaleX(), 0);  // turned round
    advance(200);  // the hurt is played during the walk
    // At 5000 ms the lane has played its last action but A1 is still walking out, so a lane can be
    // over while a slot is filled.
    advance(300);
    EXPECT_TRUE(lane.isOver());
    EXPECT_NE(lane.attArmy().data(), nullptr);
    EXPECT_TRUE(host->exited.empty());
    // 6500 ms is 2000 ms after the leave began, which is one full walk.
    advance(1500);
    EXPECT_EQ(lane.attArmy().data(), nullptr);
    EXPECT_EQ(host->exited, (std::vector<std::string>{"A1"}));
}

TEST_F(LanesTest, ALaneChangeIsPlayedInTheOldLaneAndTheArmyThenStandsOnTheNewLanesFirePoint) {
    host->load(table({army("A1", "North")}), table({army("D1", "South"), army("D2", "West")}),
               table({act("A1", ENTER, "0"), act("D1", ENTER, "0"), act("D2", ENTER, "1"), act("A1", CHANGE, "0:1"),
                      act("A1", ATTACK)}));
    host->factory.start();
    // This is 4400 ms, one step before the change at 4500 ms.
    advance(100 + 2000 + 200 + 2000 + 100);
    auto& next = host->lane(1);
    EXPECT_EQ(next.attArmy().data(), nullptr);  // its attack waits for the army
    advance(100);                               // the change, in lane 0
    EXPECT_EQ(host->lane(0).attArmy().data(), nullptr);
    // A1 does not walk in again: the new lane picks it up within 300 ms, already at the height of
    // lane 1, which is 140.
    advance(300);
    ASSERT_NE(next.attArmy().data(), nullptr);
    EXPECT_EQ(next.attArmy().data()->Id, "A1");
    EXPECT_EQ(next.attArmy().y(), laneY(1));
    advance(20000);
    EXPECT_TRUE(host->allOver());
}

// Decision of ours: a lane whose army never gets company plays on alone once no army can join
// it, so every battle ends, with one such lane or two.
TEST_F(LanesTest, LanesWithOneArmyWaitWhileAnArmyCanStillJoinAndThenPlayOn) {
    host->load(table({army("A1", "North")}), table({army("D1", "South")}),
               table({act("A1", ENTER, "0"), act("D1", ENTER, "1"), act("A1", ATTACK), act("D1", ATTACK)}));
    host->factory.start();
    // At 2400 ms lane 0's attack would have been due for 100 ms, but D1 is still on its way and
    // might have been company.
    advance(100 + 2000 + 300);  // lane 1's army walks in: lane 0 holds its attack
    EXPECT_DOUBLE_EQ(host->lane(0).attArmy().x(), ATT_FIRE_X);
    advance(2000);
    EXPECT_DOUBLE_EQ(host->lane(0).attArmy().x(), ATT_FIRE_X);
    advance(5000);
    // Both attacks have now been played without an opponent: the attacker lunged from 250 to 255
    // and the defender from 500 to 495.
    EXPECT_DOUBLE_EQ(host->lane(0).attArmy().x(), ATT_FIRE_X + 5);
    EXPECT_DOUBLE_EQ(host->lane(1).defArmy().x(), DEF_FIRE_X - 5);
    EXPECT_TRUE(host->allOver());
}

TEST_F(LanesTest, AGapAndAChangeIntoALaneNobodyEnteredStillEndEveryLane) {
    // Nobody enters lane 1 or lane 3. Lane 1 stays without an action, while lane 3 gets A1 through
    // the change.
    host->load(table({army("A1", "North")}), table({army("D1", "South")}),
               table({act("A1", ENTER, "0"), act("D1", ENTER, "2"), act("A1", CHANGE, "0:3"), act("A1", ATTACK)}));
    // The highest lane named is 3, so lanes 0 to 3 are made, including the gap.
    ASSERT_EQ(host->factory.fightScenes().size(), 4u);
    host->factory.start();
    advance(30000);
    EXPECT_TRUE(host->allOver());
    ASSERT_NE(host->lane(3).attArmy().data(), nullptr);
    // The lunge shows that the attack was played in lane 3 and not lost with the old lane.
    EXPECT_DOUBLE_EQ(host->lane(3).attArmy().x(), ATT_FIRE_X + 5);
}

TEST_F(LanesTest, SkipEndsEveryLaneAtOnceAndEmptiesEverySlot) {
    twoLanes(*host);
    host->factory.start();
    // At 2600 ms A1 has arrived, D1 is still walking and lane 1 has begun, so the skip meets lanes
    // in different states.
    advance(100 + 2000 + 500);
    host->skip();
    EXPECT_TRUE(host->allOver());
    EXPECT_EQ(host->overs, 2);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(host->lane(i).attArmy().data(), nullptr);
        EXPECT_EQ(host->lane(i).defArmy().data(), nullptr);
        EXPECT_FALSE(host->lane(i).running());
    }
    // Walks and ticks that were under way must not report a second end, so the total stays at 2.
    advance(10000);
    EXPECT_EQ(host->overs, 2);
}

TEST_F(LanesTest, ATeardownMidWalkStopsEveryLaneForGood) {
    twoLanes(*host);
    host->factory.start();
    advance(1000);  // A1 halfway in
    host->factory.destroy();
    advance(10000);
    // The scenes can still be read after destroy. A1's arrival would have set isFire and started
    // lane 1, so both show that the walk was stopped.
    EXPECT_FALSE(host->lane(0).running());
    EXPECT_FALSE(host->lane(1).running());
    EXPECT_FALSE(host->lane(0).attArmy().isFire());
    EXPECT_EQ(host->overs, 0);
}

TEST_F(LanesTest, ALaneMidBattleDrawsBothArmiesFacingEachOther) {
    twoLanes(*host);
    host->factory.start();
    // At 4600 ms the attack is 100 ms old and both armies of lane 0 are on the field.
    advance(100 + 2000 + 200 + 2000 + 200 + 100);
    const platform::StageImage image(*stage);
    // Saving the picture is optional: without the variable the test goes straight on to the
    // pixels.
    if (const char* folder = std::getenv("KESTORIA_SCREENSHOTS")) {
        EXPECT_TRUE(image.savePng(std::filesystem::path(folder) / "lanes-mid-battle.png"));
    }
    auto& lane = host->lane(0);
    // A unit of the attacker's front rank over the ground.
    const auto front = lane.attArmy().units().seats()[0]->skin()->getBounds(*stage);
    // Counts the pixels in the unit's bounds that differ from a point at 400, 600, below both
    // lanes in use. One differing pixel is enough to pass.
    int drawn = 0;
    for (int y = static_cast<int>(front.y); y < static_cast<int>(front.bottom()); ++y) {
        for (int x = static_cast<int>(front.x); x < static_cast<int>(front.right()); ++x) {
            if (image.pixel(x, y) != image.pixel(400, 600)) ++drawn;
        }
    }
    EXPECT_GT(drawn, 0);
}

TEST_F(LanesTest, AReplayKeepsTheLanesAndPlaysTheBattleAgainFromItsStart) {
    twoLanes(*host);
    host->factory.start();
    advance(20000);
    ASSERT_TRUE(host->allOver());
    // A copy of the list, so the comparison below checks that createScenes kept the same scenes
    // and did not build new ones.
    const auto first = host->factory.fightScenes();
    auto& h = *host;
    h.factory.createScenes(h.sorter.sceneArmyList(), h.sorter.actionList(), h.attStarts, h.attFires, h.defStarts, h.defFires);
    EXPECT_EQ(h.factory.fightScenes(), first);
    // Every lane was left over by the first play and must be reset before start.
    for (const auto& scene : first) scene->reset();
    h.factory.start();
    advance(100);
    EXPECT_FALSE(h.lane(0).isOver());
    // A1 is back at 20 on its first tick, not at the fire point where it stood before.
    EXPECT_EQ(h.lane(0).attArmy().x(), ATT_START_X);
    advance(20000);
    EXPECT_TRUE(h.allOver());
    // The listeners added in load still hang on the reused scenes, so the replay adds 2 to the
    // first 2.
    EXPECT_EQ(h.overs, 4);
}
