/*
 * Pins how the war map's fight pop-up plays a pushed fight. A test pushes message 302/17, moves a
 * manual clock on, and then reads the units' counts and frames, the floating text and the result
 * clip. Steps run one per 300 ms tick, and the result takes a tick of its own after the last step.
 * The pop-up belongs to the map, so the map has to be open before a fight is pushed, and it stays
 * open for further fights in the same test.
 */
#include "views/fight/SliverFightView.h"

#include "views/fight/GoldWarTest.h"
#include "views/tip/SimpleTxtTip.h"

namespace goldwartest {
namespace {

using kestoria::SliverFightView;

class SliverFightViewTest : public GoldWarTest {
protected:
    // The map open with the fight pushed: the pop-up's clock starts now.
    std::shared_ptr<SliverFightView> fight(const Fight& f) {
        // open() enters the app anew, so it runs just for the first fight of a test; a later one
        // lands on the same map, where it takes the place of the pop-up before it.
        if (!opened_) open();
        opened_ = true;
        pushFight(f);
        return map()->fightView();
    }
    // GoogleTest builds a new fixture object for each test, so this starts false in each of them.
    bool opened_ = false;
    // Exactly `ms` of the manual clock.
    void run(int ms) { ui.advance(ms); }
    static Value steps(std::initializer_list<Value> rows) { return Value::array(rows); }
    static Value step(int seat, const char* code, int value) { return row({seat, code, value}); }
};

TEST_F(SliverFightViewTest, APopUpIsCentredOnTheMapWithBothSidesAndItsUnitsOnTheirSeats) {
    Fight f;
    // Seats 1 and 10 stand on opposite sides. The rows for seats 19 and 0 get no unit, as the null
    // checks at the end show.
    f.units = table({row({0, 1, 100, 100}), row({0, 10, 50, 100}), row({0, 19, 1, 1}), row({0, 0, 1, 1})});
    const auto view = fight(f);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->parent(), map().get());
    // The last child is drawn on top, so the pop-up covers whatever else the map shows.
    EXPECT_EQ(map()->getChildIndex(view.get()), map()->numChildren() - 1);
    // The expected position comes from a view without a fight, because unit clips on the shown one
    // could change its measured size.
    const SliverFightView bare;
    EXPECT_DOUBLE_EQ(view->x(), (960 - bare.width()) / 2);
    EXPECT_DOUBLE_EQ(view->y(), (640 - bare.height()) / 2);
    EXPECT_EQ(ui.textOf(*view->dis("attTxt")), "Alder 12.Lv");
    EXPECT_EQ(ui.textOf(*view->dis("defTxt")), "Brann 14.Lv");
    const auto* attacker = view->unit(1);
    const auto* defender = view->unit(10);
    ASSERT_TRUE(attacker && defender);
    EXPECT_EQ(attacker->clip->className(), "action_8002_0003");
    EXPECT_EQ(defender->clip->className(), "action_8002_0004");
    EXPECT_EQ(attacker->clip->x(), 91 + 115);
    EXPECT_EQ(attacker->clip->y(), 214 + 134);
    EXPECT_EQ(defender->clip->x(), 373 + 145);
    EXPECT_EQ(defender->clip->y(), 122 + 105);
    EXPECT_EQ(attacker->clip->parent(), view->dis().get());
    // The strength frame is the count's share of the full count in tenths: 100 of 100 gives frame
    // 10, 50 of 100 gives frame 5.
    EXPECT_EQ(attacker->clip->currentFrame(), 10);
    EXPECT_EQ(defender->clip->currentFrame(), 5);
    EXPECT_EQ(view->unit(19), nullptr);
    EXPECT_EQ(view->unit(0), nullptr);
}

TEST_F(SliverFightViewTest, AFightWithoutStepsShowsItsResultOneStepAfterShow) {
    const auto view = fight(Fight{});
    // One millisecond short of the tick, and then the tick itself, fix the delay from both sides.
    run(SliverFightView::STEP_MS - 1);
    EXPECT_EQ(view->resultClip(), nullptr);
    run(1);
    ASSERT_TRUE(view->resultClip());
    EXPECT_FALSE(view->playing());
    EXPECT_EQ(view->resultClip()->parent(), view.get());
    EXPECT_EQ(view->getChildIndex(view->resultClip().get()), view->numChildren() - 1);
    EXPECT_DOUBLE_EQ(view->resultClip()->x(), (view->width() - view->resultClip()->width()) / 2);
    EXPECT_DOUBLE_EQ(view->resultClip()->y(), (view->height() - view->resultClip()->height()) / 2);
}

TEST_F(SliverFightViewTest, TheResultCodeNamesTheResultClip) {
    struct Case {
        const char* code;
        const char* clip;  // "" for none
    };
    // The part after the comma picks the clip: 0009 for the attacker, 0006 for a draw, 0003 and
    // 0000 for the defender. Another part before the comma, a missing number or an empty code
    // gives no clip.
    for (const Case& c : {Case{"4007,0003", "sliver.defWinMc"}, Case{"4007,0006", "sliver.drawMc"},
                          Case{"4007,0009", "sliver.attWinMc"}, Case{"4007,0000", "sliver.defWinMc"},
                          Case{"4008,0009", ""}, Case{"4007,", ""}, Case{"", ""}}) {
        SCOPED_TRACE(c.code);
        Fight f;
        f.result = c.code;
        // Each pass replaces the pop-up of the pass before, so a clip seen here belongs to this
        // code.
        const auto view = fight(f);
        run(SliverFightView::STEP_MS);
        EXPECT_EQ(view->resultClip() ? view->resultClip()->className() : "", c.clip);
    }
}

// Steps play one per 300 ms, each on its seat's unit; the strength frame follows the count, and
// a unit brought to nothing is hidden for good.
TEST_F(SliverFightViewTest, StepsChangeCountsWithinTheirBoundsAndRedrawTheStrength) {
    Fight f;
    f.units = table({row({0, 3, 40, 100}), row({0, 12, 30, 100}), row({0, 13, 60, 100}), row({0, 14, 5, 0})});
    // Seat 3 goes 40 - 35 = 5, then 5 - 10 stops at 0, then 0 + 500 stops at the full 100. Seat 12
    // goes from 30 to 0, seat 13 from 60 to 100, and seat 14 from 5 to 0.
    f.steps = steps({step(3, "4008,0026", 35), step(3, "4008,0026", 10), step(3, "4008,0027", 500),
                     step(12, "4008,0026", 50), step(13, "4008,0027", 500), step(14, "4008,0026", 5),
                     step(13, "4008,0099", 7), step(5, "4008,0026", 9)});
    const auto view = fight(f);
    const auto* unit3 = view->unit(3);
    EXPECT_EQ(unit3->clip->currentFrame(), 4);
    EXPECT_EQ(view->unit(14)->clip->currentFrame(), 10);  // no full count: the last frame
    run(300);
    EXPECT_EQ(unit3->count, 5);
    EXPECT_EQ(unit3->clip->currentFrame(), 1);
    run(300);
    EXPECT_EQ(unit3->count, 0);
    EXPECT_FALSE(unit3->clip->visible());
    run(300);
    EXPECT_EQ(unit3->count, 100);
    EXPECT_FALSE(unit3->clip->visible());
    run(300);
    EXPECT_EQ(view->unit(12)->count, 0);
    run(300);
    EXPECT_EQ(view->unit(13)->count, 100);
    EXPECT_EQ(view->unit(13)->clip->currentFrame(), 10);
    run(300);
    EXPECT_FALSE(view->unit(14)->clip->visible());
    run(600);  // an unknown code and a seat without a unit: a step each, nothing done
    EXPECT_EQ(view->unit(13)->count, 100);
    // The eight steps have taken 2400 ms; the result needs the ninth tick, at 2700 ms.
    EXPECT_EQ(view->resultClip(), nullptr);
    run(300);
    EXPECT_TRUE(view->resultClip());
}

// Counts beyond 32 bits; a negative loss adds past the full count, and a gain from there stops
// at the full count.
TEST_F(SliverFightViewTest, CountsPastThe32BitRangeKeepTheirStrength) {
    Fight f;
    // 3e9 is past the signed 32-bit limit of 2147483647 and 5e9 past the unsigned one of
    // 4294967295, so a count cut to 32 bits would show a wrong value. 3e9 of 5e9 is 0.6, hence
    // frame 6 at the start.
    f.units = table({row({0, 15, 3e9, 5e9}), row({0, 16, 3e9, 4e9})});
    // The first row's values type the table's columns on the wire: a real carries them all.
    f.steps = Value::array({row({16, "4008,0027", 5e9}), row({15, "4008,0026", 1e9}), row({15, "4008,0026", -4e9}),
                            row({15, "4008,0027", 1e0})});
    const auto view = fight(f);
    EXPECT_EQ(view->unit(15)->clip->currentFrame(), 6);
    run(300);
    // 3e9 + 5e9 would be 8e9; the gain stops at seat 16's full count.
    EXPECT_EQ(view->unit(16)->count, 4000000000);
    run(300);
    EXPECT_EQ(view->unit(15)->count, 2000000000);
    EXPECT_EQ(view->unit(15)->clip->currentFrame(), 4);
    run(300);  // a negative loss adds
    // 2e9 - (-4e9) = 6e9: a loss is held at 0 from below, but not at the full count from above.
    EXPECT_EQ(view->unit(15)->count, 6000000000);
    run(300);
    // The gain of 1 finds the count already at 6e9, so the cap lowers it.
    EXPECT_EQ(view->unit(15)->count, 5000000000) << "a gain stops at the full count";
}

TEST_F(SliverFightViewTest, StepTextsFloatAtTheirSidesAnchorAndFiguresRunTheirLabels) {
    Fight f;
    f.units = table({row({0, 3, 40, 100}), row({0, 12, 80, 100})});
    f.steps = steps({step(12, "4008,0026", 20), step(3, "4008,0027", 15), step(3, "4008,0024", 0),
                     step(12, "4008,0025", 0)});
    const auto view = fight(f);
    // The tip is one shared instance, so each check reads the text of the latest step.
    auto& tip = kestoria::SimpleTxtTip::getInstance();
    // Half the text's width added to the board's left edge gives the middle, which can be compared
    // for texts of different lengths.
    const auto centreX = [&tip] { return tip.board()->x() + tip.field()->textWidth() / 2; };
    run(300);
    EXPECT_EQ(tip.field()->text(), " - 20");
    EXPECT_DOUBLE_EQ(centreX(), 553);
    run(300);
    EXPECT_EQ(tip.field()->text(), " + 15");
    EXPECT_DOUBLE_EQ(centreX(), 402);
    const auto figureOf = [](const SliverFightView::Unit& unit) {
        return std::dynamic_pointer_cast<platform::MovieClip>(unit.clip->getChildByName("A_1"));
    };
    run(300);
    EXPECT_EQ(figureOf(*view->unit(3))->currentLabel(), "attack");
    // The 4008,0024 step turned seat 3's figure alone; seat 12's keeps its label until its own
    // 4008,0025 step.
    EXPECT_EQ(figureOf(*view->unit(12))->currentLabel(), "move");
    run(300);
    EXPECT_EQ(figureOf(*view->unit(12))->currentLabel(), "hurt");
}

TEST_F(SliverFightViewTest, ClosingStopsThePlaybackAndANewFightReplacesTheOpenOne) {
    Fight f;
    // Three losses of 10 from the default 100: the single tick before closing plays the first and
    // leaves 90.
    f.steps = steps({step(1, "4008,0026", 10), step(1, "4008,0026", 10), step(1, "4008,0026", 10)});
    // The test's own pointer keeps the closed pop-up readable after the map lets go of it.
    const auto first = fight(f);
    run(300);
    tap(*first->closeButton());
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_FALSE(first->playing());
    EXPECT_EQ(first->unit(1)->count, 90);
    // Long enough for the two steps left and the result, 900 ms together, had the playback gone
    // on.
    run(3000);
    EXPECT_EQ(first->resultClip(), nullptr);
    first->destroy();  // again: nothing more happens
    EXPECT_EQ(map()->fightView(), nullptr);

    const auto second = fight(f);
    // This one arrives while the second is still playing. It has no steps, yet it counts as
    // playing until its result tick.
    const auto third = fight(Fight{});
    EXPECT_NE(second, third);
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_FALSE(second->playing());
    EXPECT_EQ(map()->fightView(), third);
    EXPECT_TRUE(third->playing());
}

}  // namespace
}  // namespace goldwartest
