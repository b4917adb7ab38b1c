#include "views/fight/FightNormal.h"

#include "views/fight/FightTest.h"

using fighttest::FightTest;
using fighttest::Record;
using platform::MovieClip;
using testsupport::row;
using testsupport::table;

namespace {

// Whether every figure of the unit plays, on a frame from `first` to `last`.
::testing::AssertionResult figuresRun(const kestoria::FightUnit& unit, int first, int last) {
    for (int i = 1; i <= 10; ++i) {
        const auto figure = std::dynamic_pointer_cast<MovieClip>(unit.clip->getChildByName("A_" + std::to_string(i)));
        if (!figure) return ::testing::AssertionFailure() << "no A_" << i;
        if (!figure->isPlaying() || figure->currentFrame() < first || figure->currentFrame() > last) {
            return ::testing::AssertionFailure() << "A_" << i << " on frame " << figure->currentFrame()
                                                 << (figure->isPlaying() ? " playing" : " stopped");
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

// An attack, a loss of 30 with its defence, then a pause: each step follows the one before by its
// code's count of 100 ms ticks, and the end comes on the first tick after the last.
TEST_F(FightTest, StepsFollowEachOtherByTheirCountsAndTheScriptEndsOnTheResultPanel) {
    Record r;
    r.steps = table({row({1, "4004,0001", 0, 0}), row({10, "4008,0002", 0, 30}), row({10, "4008,0004", 0, 0})});
    play(r);
    ASSERT_NE(fight(), nullptr);
    EXPECT_TRUE(fight()->playing());
    EXPECT_EQ(ui.textOf(*ui.get(*fight()->topBar(), "text_atk")), "Alder  Lv12");
    EXPECT_EQ(ui.textOf(*ui.get(*fight()->topBar(), "text_def")), "Lv9  Bandits");
    EXPECT_FALSE(figuresRun(unit(1), 1, 40));  // standing still

    advance(100);  // the attack: each figure of seat 1 starts from frame 2 within 80 ms
    clock.advance(80);
    EXPECT_TRUE(figuresRun(unit(1), 2, 5));
    advance(220);  // 400 ms
    EXPECT_EQ(unit(10).troops, 100);
    EXPECT_EQ(count("effect_4004_0001"), 0u);

    advance(100);  // 500 ms: the loss, its number and its two hit effects, then the pause
    EXPECT_EQ(unit(10).troops, 70);
    EXPECT_EQ(count("effect_4004_0001"), 2u);
    EXPECT_EQ(numbers(), (std::vector<std::string>{"-30"}));
    clock.advance(80);
    EXPECT_TRUE(figuresRun(unit(10), 20, 23));  // the defence, from frame 20

    advance(420);  // 1000 ms
    EXPECT_FALSE(resultShown());
    EXPECT_EQ(events("EVENT_FIGHT_PLAY_OVER"), 0);
    advance(100);  // 1100 ms
    EXPECT_TRUE(resultShown());
    EXPECT_FALSE(fight()->playing());
    EXPECT_EQ(events("EVENT_FIGHT_PLAY_OVER"), 1);
}

// When the panel comes up: a script without steps ends on the first tick; one whose last step
// is a same-tick code ends in that tick; a morale step lets the next one wait for the next tick.
TEST_F(FightTest, TheEndComesOnTheTickAfterTheLastWaitOrInTheLastSameTickStep) {
    struct Case {
        const char* name;
        platform::Value steps;
        int endMs;
    };
    const std::vector<Case> cases{
        {"no steps", table({}), 100},
        {"a same-tick last step", table({row({1, "4004,0001", 0, 0}), row({1, "4008,0001", 0, 5})}), 500},
        {"a morale step", table({row({1, "4008,0003", 0, 40})}), 200},
        {"a projectile", table({row({1, "4004,0002", 10, 0})}), 300},
        {"one-shot effects", table({row({1, "4004,0003", 0, 0}), row({1, "4004,0005", 0, 0}), row({1, "4004,0006", 0, 0})}), 1300},
    };
    std::vector<Record> records(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) records[i].steps = cases[i].steps;
    enter(scenario(records));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        watch(idOf(i));  // each battle replaces the one before
        clear();
        if (cases[i].endMs > 100) advance(cases[i].endMs - 100);
        EXPECT_FALSE(resultShown());
        advance(100);
        EXPECT_TRUE(resultShown());
        EXPECT_EQ(events("EVENT_FIGHT_PLAY_OVER"), 1);
    }
}
