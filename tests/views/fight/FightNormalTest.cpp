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

// A code the table does not name plays nothing and lets the next step play in its own tick; no
// step is lost.
TEST_F(FightTest, AnUnnamedCodeBetweenTwoStepsPassesToTheNextInTheSameTick) {
    Record r;
    r.steps = table({row({1, "4004,0001", 0, 0}), row({1, "4009,0001", 0, 0}), row({1, "bad", 0, 0}),
                     row({10, "4003,0002", 0, 0})});
    play(r);
    advance(400);
    EXPECT_EQ(count("effect_4003_0002"), 0u);
    advance(100);  // 500 ms: the two unnamed codes and the text effect after them
    EXPECT_EQ(count("effect_4003_0002"), 1u);
    EXPECT_EQ(count("effect_4009_0001"), 0u);
    advance(300);
    EXPECT_FALSE(resultShown());
    advance(100);  // 900 ms: the text effect's wait is over
    EXPECT_TRUE(resultShown());
}

// Skip allowed: the button stops the clock where it is and shows the panel at once; Replay plays
// again from the first step. Skip withheld: no button until the first end, then on every replay.
TEST_F(FightTest, SkipStopsThePlaybackAtOnceAndAWithheldSkipComesAfterTheFirstEnd) {
    Record allowed;
    allowed.steps = table({row({1, "4004,0001", 0, 0}), row({10, "4008,0002", 0, 30}), row({10, "4008,0004", 0, 0})});
    Record withheld = allowed;
    withheld.skip = false;
    enter(scenario({allowed, withheld}));

    watch(idOf(0));
    ASSERT_EQ(fight()->skipButton()->parent(), fight()->topBar().get());
    EXPECT_EQ(ui.textOf(*ui.get(*fight()->skipButton(), "labelTxt")), "Skip");
    advance(100);
    ui.tap(*fight()->skipButton());
    EXPECT_TRUE(resultShown());
    EXPECT_FALSE(fight()->playing());
    EXPECT_EQ(events("EVENT_FIGHT_PLAY_OVER"), 1);
    advance(1000);  // nothing more is played, and once the runs and overlays end nothing moves
    EXPECT_EQ(unit(10).troops, 100);
    EXPECT_FALSE(clock.framePulseRunning());
    EXPECT_EQ(events("EVENT_FIGHT_PLAY_OVER"), 1);
    tapResult("button_replay");
    EXPECT_FALSE(resultShown());
    advance(500);
    EXPECT_EQ(unit(10).troops, 70);

    watch(idOf(1));
    clear();
    EXPECT_EQ(fight()->skipButton()->parent(), nullptr);
    advance(1100);
    ASSERT_TRUE(resultShown());
    EXPECT_EQ(fight()->skipButton()->parent(), fight()->topBar().get());
    tapResult("button_replay");
    EXPECT_TRUE(fight()->playing());
    EXPECT_EQ(fight()->skipButton()->parent(), fight()->topBar().get());
    ui.tap(*fight()->skipButton());
    EXPECT_TRUE(resultShown());
    EXPECT_EQ(events("EVENT_FIGHT_PLAY_OVER"), 2);
}

// Replay gives every unit its start troops, morale 0 and full opacity, takes the lasting effects
// off and plays from the first step again, its first tick 100 ms later; overlays still running
// from before finish on their own.
TEST_F(FightTest, ReplayStartsOverFromTheRecordWhileOldOverlaysFinish) {
    Record r;
    r.steps = table({row({1, "4008,0009", 0, 0}), row({10, "4008,0002", 0, 40}), row({10, "4008,0003", 0, 70}),
                     row({10, "4008,0019", 0, 0}), row({1, "4008,0003", 0, 20}), row({1, "4003,0001", 0, 0})});
    play(r);
    advance(500);  // the lasting effect, the loss, the morale, the death, the second morale
    EXPECT_EQ(unit(10).troops, 60);
    EXPECT_EQ(unit(10).morale, 70);
    EXPECT_EQ(unit(10).clip->alpha(), 0);
    EXPECT_EQ(count("effect_4008_0009"), 1u);
    advance(300);  // 800 ms: the end, the text effect of 500 ms still fading
    ASSERT_TRUE(resultShown());
    ASSERT_EQ(count("effect_4003_0001"), 1u);

    tapResult("button_replay");
    EXPECT_FALSE(resultShown());
    EXPECT_EQ(unit(10).troops, 100);
    EXPECT_EQ(unit(10).morale, 0);
    EXPECT_EQ(unit(1).morale, 0);
    EXPECT_EQ(unit(10).clip->alpha(), 1);
    EXPECT_EQ(count("effect_4008_0009"), 0u);
    EXPECT_TRUE(unit(1).effects.empty());
    EXPECT_EQ(count("effect_4003_0001"), 1u);  // still fading
    clock.advance(99);
    EXPECT_EQ(count("effect_4008_0009"), 0u);
    advance(101);  // the first step again, 100 ms after Replay; the old fade has ended
    EXPECT_EQ(count("effect_4008_0009"), 1u);
    EXPECT_EQ(count("effect_4003_0001"), 0u);
}

// The figures show troops as a share of full troops (k = ceil(c / m x n), A_i shown from
// i = n - k); at exactly 0 the unit disappears, below 0 it keeps what it last showed. The hover
// panel tells about units with troops left, a dead one too, beside the unit's clip.
TEST_F(FightTest, FiguresAndTheHoverPanelFollowTroopsAndMorale) {
    Record r;
    r.units = table({row({1, "Spearmen", 12, "4002,0001", 100, 100, "4012,0001"}),
                     row({10, "Bandits", 9, "4002,0001", 50, 100, "0"}),
                     row({11, "Raiders", 8, "4002,0003", 50, 100, ""}),
                     row({12, "Chief", 11, "4002,0001", 100, 100, "4009,0022"}),
                     row({13, "Rabble", 3, "4002,0002", 30, 0, "0"})});
    r.steps = table({row({10, "4008,0002", 0, 50}), row({11, "4008,0002", 0, 80}), row({12, "4008,0019", 0, 0}),
                     row({12, "4008,0003", 0, 150}), row({13, "4008,0003", 0, -20}), row({1, "4008,0004", 0, 0}),
                     row({1, "4008,0004", 0, 0})});
    play(r);
    const std::vector<std::string> fromFive{"A_5", "A_6", "A_7", "A_8", "A_9", "A_10"};
    EXPECT_EQ(figures(11), fromFive);  // 50 of 100: k = 5, and A_5 to A_10 show
    EXPECT_EQ(figures(1).size(), 10u);
    EXPECT_EQ(figures(13).size(), 10u);  // no full troops: every figure

    advance(1200);  // the losses, the death and the morale; their number overlays have risen away
    EXPECT_FALSE(unit(10).clip->visible());
    EXPECT_EQ(unit(11).troops, -30);
    EXPECT_TRUE(unit(11).clip->visible());
    EXPECT_EQ(figures(11), fromFive);
    ASSERT_EQ(numbers(), std::vector<std::string>{});

    ui.hover(*unit(11).clip);
    EXPECT_FALSE(infoShown());

    ui.hover(*unit(12).clip);  // dead, so unseen, but with its troops
    ASSERT_TRUE(infoShown());
    EXPECT_EQ(infoText("text_name"), "Chief");
    EXPECT_EQ(infoText("text_level"), "Lv11");
    EXPECT_EQ(infoText("Unit_Txt"), "Troops:");
    EXPECT_EQ(infoText("Morail_Txt"), "Morale:");
    EXPECT_EQ(infoText("text_unit"), "100/100");
    EXPECT_EQ(infoText("text_morale"), "150");
    EXPECT_DOUBLE_EQ(infoWidth("bar_hp"), 163);
    EXPECT_DOUBLE_EQ(infoWidth("bar_sp"), 163);  // morale above 100 fills the bar
    const auto face = infoFace();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->className(), "hero_face_4009_0022");
    EXPECT_EQ(std::vector<double>({face->x(), face->y(), face->width(), face->height()}),
              std::vector<double>({27, 27, 54, 54}));
    const auto& clip = *unit(12).clip;
    EXPECT_EQ(clip.x(), 757 + 125);  // mirrored, and moved 125 px right
    EXPECT_EQ(clip.scaleX(), -1);
    EXPECT_EQ(fight()->infoPanel()->x(), clip.x() - 325);
    EXPECT_EQ(fight()->infoPanel()->y(), clip.y() + 17);
    EXPECT_FALSE(fight()->infoPanel()->mouseEnabled());

    ui.hover(*unit(13).clip);  // no full troops: a full bar; a negative morale: an empty one
    EXPECT_EQ(infoText("text_unit"), "30/0");
    EXPECT_EQ(infoText("text_morale"), "-20");
    EXPECT_DOUBLE_EQ(infoWidth("bar_hp"), 163);
    EXPECT_DOUBLE_EQ(infoWidth("bar_sp"), 0);
    EXPECT_EQ(infoFace()->className(), "hero_face_4009_0020");  // "0": the stand-in face

    ui.hover(*unit(1).clip);
    EXPECT_EQ(infoText("text_morale"), "0");
    EXPECT_DOUBLE_EQ(infoWidth("bar_sp"), 0);
    EXPECT_EQ(fight()->infoPanel()->x(), unit(1).clip->x() + 105);
    ui.moveTo({480, 600});  // off the unit
    EXPECT_FALSE(infoShown());
}

// Within a kind of overlay the first to finish takes all of its kind off: the first text
// effect's fade removes a later one too, and the first one-shot effect to reach its last frame
// every one-shot effect. One-shot effects and projectiles are screen-blended, and mirrored on the
// defender's side; text effects stand 125 x 20 and unmirrored.
TEST_F(FightTest, TheFirstOverlayOfAKindToFinishTakesAllOfItsKindOff) {
    Record r;
    r.steps = table({row({1, "4003,0001", 0, 0}), row({10, "4003,0002", 0, 0}), row({1, "4004,0006", 0, 0}),
                     row({10, "4004,0003", 0, 0})});
    play(r);
    advance(100);
    ASSERT_EQ(count("effect_4003_0001"), 1u);
    const auto text = shown("effect_4003_0001")[0];
    EXPECT_NEAR(text->width(), 125, 1e-9);
    EXPECT_NEAR(text->height(), 20, 1e-9);
    EXPECT_EQ(text->blendMode(), platform::BlendMode::Normal);
    EXPECT_EQ(text->x(), 93 + 62);
    EXPECT_EQ(text->y(), 246 + 45);
    advance(400);  // 500 ms: the second, at seat 10, still unmirrored
    ASSERT_EQ(count("effect_4003_0002"), 1u);
    EXPECT_GT(shown("effect_4003_0002")[0]->scaleX(), 0);
    clock.advance(50);
    EXPECT_EQ(count("effect_4003_0001") + count("effect_4003_0002"), 2u);
    clock.advance(100);  // the first fade is over at 600 ms
    EXPECT_EQ(count("effect_4003_0001") + count("effect_4003_0002"), 0u);

    clock.advance(250);  // 900 ms: two one-shot effects of eight frames, at seat 10 and seat 1
    ASSERT_EQ(count("effect_4004_0003"), 1u);
    ASSERT_EQ(count("effect_4004_0006"), 1u);
    const auto defender = shown("effect_4004_0003")[0];
    EXPECT_EQ(defender->scaleX(), -1);
    EXPECT_EQ(defender->blendMode(), platform::BlendMode::Screen);
    EXPECT_EQ(shown("effect_4004_0006")[0]->scaleX(), 1);
    clock.advance(300);  // past the eighth frame of both
    EXPECT_EQ(count("effect_4004_0003") + count("effect_4004_0006"), 0u);
}

// A lasting effect stays on its unit until its off code (the code one higher) takes the effects
// of its own class off, and no other; code 4008,0011 blends normally, the others in screen mode.
// A death takes every lasting effect of the unit off.
TEST_F(FightTest, LastingEffectsComeAndGoByTheirCodes) {
    Record r;
    r.steps = table({row({1, "4008,0009", 0, 0}), row({1, "4008,0011", 0, 0}), row({1, "4008,0009", 0, 0}),
                     row({1, "4008,0010", 0, 0}), row({1, "4008,0012", 0, 0}), row({10, "4008,0013", 0, 0}),
                     row({10, "4008,0017", 0, 0}), row({10, "4008,0019", 0, 0})});
    play(r);
    advance(300);
    ASSERT_EQ(count("effect_4008_0009"), 2u);
    ASSERT_EQ(count("effect_4008_0011"), 1u);
    EXPECT_EQ(shown("effect_4008_0009")[0]->blendMode(), platform::BlendMode::Screen);
    EXPECT_EQ(shown("effect_4008_0011")[0]->blendMode(), platform::BlendMode::Normal);
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::InteractiveObject>(shown("effect_4008_0011")[0])->mouseEnabled());
    advance(100);  // 4008,0010 takes both 4008,0009 off
    EXPECT_EQ(count("effect_4008_0009"), 0u);
    EXPECT_EQ(count("effect_4008_0011"), 1u);
    EXPECT_EQ(unit(1).effects.size(), 1u);
    advance(100);
    EXPECT_EQ(count("effect_4008_0011"), 0u);
    advance(200);
    EXPECT_EQ(unit(10).effects.size(), 2u);
    advance(100);  // the death
    EXPECT_TRUE(unit(10).effects.empty());
    EXPECT_EQ(count("effect_4008_0013") + count("effect_4008_0017"), 0u);
}

// The projectile flies from the acting seat to the target seat in 0.5 s, mirrored when shot
// from the defender's side, and takes itself off at its tenth frame, before it lands.
TEST_F(FightTest, TheProjectileLeavesTheFieldAtItsTenthFrame) {
    Record r;
    r.steps = table({row({10, "4004,0002", 1, 0}), row({10, "4008,0004", 0, 0})});
    play(r);
    advance(100);
    ASSERT_EQ(count("effect_4004_0002"), 1u);
    const auto shot = std::dynamic_pointer_cast<MovieClip>(shown("effect_4004_0002")[0]);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->x(), 507 + 62);
    EXPECT_EQ(shot->scaleX(), -1);
    EXPECT_EQ(shot->blendMode(), platform::BlendMode::Screen);
    while (shot->parent() && shot->currentFrame() < 10) clock.advance(10);
    EXPECT_EQ(shot->parent(), nullptr);
    EXPECT_EQ(shot->currentFrame(), 10);
    EXPECT_FALSE(shot->isPlaying());
    EXPECT_GT(shot->x(), 93 + 62);  // still on its way
    advance(500);
    EXPECT_EQ(count("effect_4004_0002"), 0u);
}

// Records that break the rules: unit rows outside the 18 seats or on a seat already taken are
// left out; a step on a seat without a unit, or a projectile aimed off the seats, draws nothing
// and keeps its wait; troops are counted in 64 bits, without bounds.
TEST_F(FightTest, HostileRecordsDrawNothingAmissAndKeepTheirTiming) {
    Record r;
    r.units = table({row({1, "Spearmen", 12, "4002,0001", 2147483647, 2147483647, "0"}),
                     row({1, "Impostor", 1, "4002,0002", 5, 5, "0"}), row({0, "Nobody", 1, "4002,0001", 5, 5, "0"}),
                     row({19, "Nobody", 1, "4002,0001", 5, 5, "0"}), row({"x", "Nobody", 1, "4002,0001", 5, 5, "0"}),
                     row({10, "Bandits", 9, "4002,0001", 100, 100, "0"})});
    r.steps = table({row({5, "4004,0003", 0, 0}), row({1, "4004,0002", 19, 0}), row({1, "4008,0001", 0, 2147483647}),
                     row({10, "4008,0002", 0, -2147483647 - 1}), row({10, "4008,0001", 0, -2147483647 - 1}),
                     row({10, "4008,0001", 0, -2147483647 - 1}), row({10, "4008,0004", 0, 0})});
    play(r);
    EXPECT_EQ(unit(1).name, "Spearmen");
    for (const int seat : {0, 19}) EXPECT_EQ(fight()->unit(seat), nullptr);
    EXPECT_EQ(count("action_4002_0002"), 0u);
    EXPECT_EQ(count("action_4002_0001"), 2u);

    advance(100);  // a one-shot effect on an empty seat: nothing, and 500 ms to the next step
    EXPECT_EQ(count("effect_4004_0003"), 0u);
    advance(500);  // 600 ms: a projectile aimed off the seats: nothing, and 200 ms to the next
    EXPECT_EQ(count("effect_4004_0002"), 0u);
    advance(100);
    EXPECT_EQ(unit(1).troops, 2147483647);
    advance(100);  // 800 ms: the gains and losses, in the same tick
    EXPECT_EQ(unit(1).troops, 4294967294);
    EXPECT_EQ(unit(10).troops, 100 + 2147483648 - 2 * 2147483648);
    auto texts = numbers();
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"+2147483647", "+2147483648", "-2147483648", "-2147483648"}));
    EXPECT_EQ(figures(10), (std::vector<std::string>{"A_1", "A_2", "A_3", "A_4", "A_5", "A_6", "A_7", "A_8", "A_9",
                                                      "A_10"}));  // below 0: the figures it last showed
}
