/*
 * Puts one army on a test stage and checks how it shows its units, walks and reacts to battle
 * actions. The fixture builds a record of two units with a start point and a fire point, and hands
 * it to an army already on the stage. The tests call the army directly, move time on with advance,
 * and read back seats, position, message box and the events the army raises on itself.
 */
#include "views/fight/term/Army.h"

#include "models/fight/ArmyVO.h"
#include "models/fight/UnitVO.h"
#include "platform/core/Random.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "support/ReplyTable.h"
#include "support/ScreenTest.h"
#include "views/fight/term/SceneEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using kestoria::ActionVO;
using kestoria::ArmyVO;
using kestoria::UnitVO;
using kestoria::term::Army;
using kestoria::term::SceneEvent;
using platform::Value;
using testsupport::row;
using testsupport::table;

namespace {

// Counts the events an army raises on itself.
class Heard : public platform::Lifetime {
public:
    explicit Heard(Army& army) {
        army.addEventListener(SceneEvent::Fire, this, &Heard::onFire);
        army.addEventListener(SceneEvent::EXIT, this, &Heard::onExit);
    }
    // The totals count arrivals, so a walk that reported its end twice would show as 2.
    int fire = 0;
    int exit = 0;

private:
    void onFire() { ++fire; }
    void onExit() { ++exit; }
};

class ArmyTest : public testsupport::ScreenTest {
protected:
    ArmyTest() {
        // The fixed seed makes whatever draws on the shared random source repeat from run to run.
        platform::Random::shared().seed(3);
        // A unit row reads type, seat, count and full count: seat 1 holds 100 of 120, and seat 2
        // holds 40 of 40 under a type that has no clip.
        record = std::make_shared<ArmyVO>(row({"A7", "Iron <Wolves>", "4012,0001",
                                               table({row({"4002,0001", 1, 100, 120}), row({"bad-type", 2, 40, 40})})}));
        record->setPoints({20, 50}, {250, 50});
        army = std::make_shared<Army>(true);
        root->addChild(army);
        army->setData(record);
    }

    // The row wants the seat before the code, the reverse of the parameters. The army id is fixed
    // to that of the fixture's record.
    static ActionVO action(const std::string& code, const std::string& seat, const std::string& argument) {
        return ActionVO(row({"A7", seat, code, argument}));
    }

    std::shared_ptr<ArmyVO> record;
    std::shared_ptr<Army> army;
};

}  // namespace

TEST_F(ArmyTest, TroopChangesStopAtNoneAndAtFullAndFloatTheirNumberOnlyOverAUnit) {
    auto seats = army->units().seats();
    auto* first = seats[0];
    const int before = first->skin()->numChildren();
    // 100 + 50 would be 150, so the count stops at the full 120, while the number that floats up
    // is still the 50 of the action.
    army->addBlood(action(std::string(ActionVO::GAIN_TROOPS), "1", "50"));
    EXPECT_EQ(first->count(), 120);
    EXPECT_EQ(first->skin()->numChildren(), before + 1);  // the floating "+ 50"
    // The loss does not fit in 32 bits, so a narrowed number would show here as a wrong count.
    army->disBlood(action(std::string(ActionVO::LOSE_TROOPS), "1", "9000000000"));
    EXPECT_EQ(first->count(), 0);
    EXPECT_FALSE(first->clip()->visible());

    auto* empty = seats[3];
    const int emptyBefore = empty->skin()->numChildren();
    // Actions number seats from 1, so 4 means seats[3]. No unit stands there or on 10, and neither
    // action may add a number or reveal a seat.
    army->disBlood(action(std::string(ActionVO::LOSE_TROOPS), "4", "5"));
    army->addBlood(action(std::string(ActionVO::GAIN_TROOPS), "10", "5"));
    EXPECT_EQ(empty->skin()->numChildren(), emptyBefore);
    EXPECT_FALSE(empty->skin()->visible());
}

TEST_F(ArmyTest, UnitsGoToTheSeatTheyNameAndAMissingClipShowsThePlaceholder) {
    auto seats = army->units().seats();
    EXPECT_TRUE(seats[0]->skin()->visible());
    ASSERT_NE(seats[1]->clip(), nullptr);
    EXPECT_TRUE(seats[1]->clip()->visible());
    const auto& placeholder = *seats[1]->clip();
    for (int i = 0; i < placeholder.numChildren(); ++i) {
        EXPECT_EQ(dynamic_cast<platform::MovieClip*>(placeholder.getChildAt(i).get()), nullptr);  // no figures
    }
    ASSERT_NE(seats[0]->clip(), nullptr);
    EXPECT_NE(dynamic_cast<platform::MovieClip*>(seats[0]->clip()->getChildAt(0).get()), nullptr);
    for (std::size_t i = 2; i < seats.size(); ++i) EXPECT_FALSE(seats[i]->skin()->visible()) << i;

    ArmyVO::Units outside{std::make_shared<UnitVO>(row({"4002,0001", 10, 5, 5}))};
    army->units().clear();
    army->units().show(outside);
    for (auto* seat : army->units().seats()) EXPECT_FALSE(seat->skin()->visible());
}

TEST_F(ArmyTest, AWalkArrivesExactlyOnItsPointAndAnInterruptedOneNever) {
    Heard heard(*army);
    army->walkTo({250, 50});
    // One second is too short to arrive, and the 3000 ms after moveTo would be enough for a
    // leftover walk to raise Fire.
    advance(1000);
    army->moveTo({100, 60});
    advance(3000);
    EXPECT_EQ(heard.fire, 0);
    EXPECT_FALSE(army->isFire());

    // This walk starts where moveTo left the army, at 100, 60. A count of 1 shows that the broken
    // walk added nothing.
    army->walkTo({250, 50});
    advance(2000);
    EXPECT_EQ(army->x(), 250);
    EXPECT_EQ(heard.fire, 1);
    EXPECT_TRUE(army->isFire());

    army->exitScene(action(std::string(ActionVO::EXIT), "0", ""));
    advance(2000);
    EXPECT_EQ(heard.exit, 1);
}

TEST_F(ArmyTest, TheMessageShowsTheNameAsTypedThenTheTextBesideTheFace) {
    army->gotoScene(action(std::string(ActionVO::ENTER), "0", "0"));
    auto& box = army->info();
    ASSERT_EQ(box.skin()->parent(), army.get());
    EXPECT_EQ(box.skin()->x(), -60);
    EXPECT_EQ(box.skin()->y(), -12);
    const auto label = std::dynamic_pointer_cast<platform::TextField>(box.skin()->getChildByName("labelTxt"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Iron <Wolves> Our army enters the battlefield!");
    // The name has 13 characters, 0 to 12, and a space at 13, so 0 lies in the name and 14 is the
    // first letter of the text.
    EXPECT_EQ(label->getTextFormat(0, 1).color, 0xFF9966u);
    EXPECT_EQ(label->getTextFormat(14, 15).color, 0xFFFF00u);
    advance(2000);
    EXPECT_EQ(box.skin()->parent(), nullptr);  // taken off on arrival
}
