/*
 * Tests the enchant tab from its cost table up to the packets it sends and the boxes it shows.
 * costsOf() is checked alone first; the fixture tests then pick a piece, move the slider, tick the
 * VIP option and press the buttons, reading the card's texts and the recorded requests. Results of
 * 207/22 are pushed by hand, while list requests are answered by the script from enter(). The
 * buttons act on the picked piece, so tests pick again after pushing a new list.
 */
#include "views/enchant/EnchantView.h"

#include "views/component/RadioButton.h"
#include "views/component/SliderButton.h"
#include "views/enchant/EnchantTest.h"
#include "views/enchant/ReverseView.h"

#include <optional>

namespace enchanttest {
namespace {

using kestoria::EnchantView;

class EnchantViewTest : public EnchantTest {
protected:
    std::shared_ptr<EnchantView> openWith(const std::vector<Piece>& pieces, const std::vector<Piece>& reverse = {}) {
        enter(pieces, reverse);
        open(0);
        return tab<EnchantView>();
    }
    // The knob dragged to value v (it then snaps to its stop).
    void slideTo(const EnchantView& view, int v) {
        // v is a percentage of the distance the knob can move, which is the track's width less the
        // knob's. The knob's present x is taken off because a drag is an offset, so the helper
        // works from whichever stop the last slide left it at.
        const auto track = view.slider()->skin()->getChildByName("bgMc");
        const auto knob = view.slider()->skin()->getChildByName("maskMc");
        const double travel = track->width() - knob->width();
        ui.drag(*knob, travel * v / 100.0 + 1 - knob->x() - knob->width() / 2, 0);
        pump();
    }
    void tapVip(const EnchantView& view) { tapOn(*view.vipOption()->skin()); }
};

TEST(EnchantCosts, TheCostsFollowTheBandTheEnchantValueAndTheRarity) {
    struct Case {
        int v;
        int value;
        std::string rarity;
        EnchantView::Costs want;
    };
    // The bands meet at 24/25 and 75/76: 24 still gives stop 0, 25 and 75 give 50, and 76 gives
    // 100. The half price is rounded down, so 15 beryls become 7 and 23 become 11.
    const std::vector<Case> cases = {
        {0, 0, "7004,0005", {0, 5, 2, 5}},      {24, 0, "7004,0005", {0, 5, 2, 5}},
        {25, 0, "7004,0005", {50, 15, 7, 15}},  {75, 0, "7004,0005", {50, 15, 7, 15}},
        {76, 0, "7004,0005", {100, 30, 15, 25}}, {100, 12, "7004,0006", {100, 124, 62, 105}},
        {50, 7, "7004,0003", {50, 23, 11, 20}}, {0, 5, "7004,0001", {0, 8, 4, 10}},
    };
    for (const Case& c : cases) {
        const auto got = EnchantView::costsOf(c.v, c.value, c.rarity);
        EXPECT_EQ((std::vector<int>{got.stop, got.beryls, got.half, got.rubies}),
                  (std::vector<int>{c.want.stop, c.want.beryls, c.want.half, c.want.rubies}))
            << c.v << " " << c.value << " " << c.rarity;
    }
}

TEST_F(EnchantViewTest, TheFirstShowingAsksTwiceAndAPickDrawsTheCardAndTheControls) {
    Piece full{"2", "7004,0006", 12, 3, true, true};
    const auto view = openWith({Piece{"1"}, full});
    EXPECT_EQ(sent(207, 21), (Lines{"0", "0"}));
    // Piece 2 was given second but is shown first, so pick 0 below is the full piece and pick 1
    // the plain one.
    EXPECT_EQ(ids(*view), (std::vector<std::string>{"2", "1"}));

    pick(*view, 0);
    EXPECT_EQ(text(*view, "SrequireLvTxt"), "Level Required:");
    EXPECT_EQ(text(*view, "requireLvTxt"), "5") << "the piece's own demand";
    EXPECT_EQ(text(*view, "enchantValue"), "Strength + 12(Full)");
    EXPECT_EQ(text(*view, "currentHaveTxt"), "Beryls held: 260");
    EXPECT_FALSE(view->enchantButton()->enabled()) << "a full piece";
    // This piece has a bonus of 12, is bound and stands at level 3, so there is something for each
    // of the three buttons to undo. Piece 1 has no bonus, is unbound and is at level 1, and shows
    // none of them.
    for (auto b : {EnchantView::DISENCHANT, EnchantView::UNBIND, EnchantView::DEGRADE}) {
        EXPECT_TRUE(view->sharedButton(b)->skin()->visible()) << b;
    }
    EXPECT_EQ(text(*view, "costTxt"), "Light enchanting costs 22 beryls");

    pick(*view, 1);
    EXPECT_EQ(text(*view, "enchantValue"), "");
    EXPECT_EQ(text(*view, "SenchantValue"), "");
    EXPECT_TRUE(view->enchantButton()->enabled());
    for (auto b : {EnchantView::DISENCHANT, EnchantView::UNBIND, EnchantView::DEGRADE}) {
        EXPECT_FALSE(view->sharedButton(b)->skin()->visible()) << b;
    }
    EXPECT_EQ(text(*view, "costTxt"), "Light enchanting costs 5 beryls");
    EXPECT_EQ(ui.textOf(*view->vipOption()->textField()), "VIP: pay 5 Rubies to halve the beryl cost");
}

TEST_F(EnchantViewTest, TheKnobSnapsToItsStopAndTheStrengthSentFollowsIt) {
    const auto view = openWith({Piece{"1"}});
    pick(*view, 0);
    struct Case {
        int v;
        int stop;
        std::string cost;
        std::string strength;
    };
    // The strength sent is the index of the stop, not the knob's value: 30 snaps to 50 and goes as
    // 1, 76 snaps to 100 and goes as 2. The piece is picked once before the loop, and each round
    // still sends id 1.
    for (const Case& c : {Case{30, 50, "Medium enchanting costs 15 beryls", "1,1,0"},
                          Case{75, 50, "Medium enchanting costs 15 beryls", "1,1,0"},
                          Case{76, 100, "Strong enchanting costs 30 beryls", "1,2,0"},
                          Case{10, 0, "Light enchanting costs 5 beryls", "1,0,0"}}) {
        SCOPED_TRACE(c.v);
        slideTo(*view, c.v);
        EXPECT_EQ(view->slider()->value(), c.stop);
        EXPECT_EQ(text(*view, "costTxt"), c.cost);
        clear();
        tap(*view->enchantButton());
        EXPECT_EQ(sent(207, 22), (Lines{c.strength}));
        // Outcome 2 raises no box. The reply is still needed, because the enchant button is off
        // from the press until its answer and the next round presses it again.
        game().push(testsupport::ScriptPacket(207, 22, {true, "Piece 1", 2, 0}));  // no box
        pump();
    }
    // The last case left the knob at stop 0, so the cost falls from 5 to 2 and the third field
    // sent turns to 1.
    tapVip(*view);
    EXPECT_EQ(text(*view, "costTxt"), "Light enchanting costs 2 beryls") << "VIP halves the cost";
    clear();
    tap(*view->enchantButton());
    EXPECT_EQ(sent(207, 22), (Lines{"1,0,1"}));
}

TEST_F(EnchantViewTest, TheResultBoxSaysTheOutcomeAndTheLossIsAtMostTheValueHeld) {
    struct Case {
        int held;
        std::vector<ScriptField> reply;
        std::optional<std::string> box;
    };
    // The third field is the outcome and the fourth the change. A loss is cut to the bonus held:
    // with 2 held, -4 is reported as -2, and with 0 held there is nothing to lose, so the box says
    // the bonus did not change.
    const std::vector<Case> cases = {
        {2, {true, "Piece", 1, 3}, "Piece: enchant bonus +3!"},
        {2, {true, "Piece", 0, 0}, "The enchant bonus did not change."},
        {6, {true, "Piece", -1, -4}, "Piece: enchant bonus -4."},
        {2, {true, "Piece", -1, -4}, "Piece: enchant bonus -2."},
        {0, {true, "Piece", -1, -4}, "The enchant bonus did not change."},
    };
    const auto view = openWith({Piece{"1"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        // Case::held fills Piece::value, the bonus, not Piece::held. The list is pushed anew each
        // round because the reload after a result brings back the scripted piece with bonus 0.
        game().push(testsupport::ScriptPacket(207, 21, enchantList({Piece{"1", "7004,0005", c.held}})));
        pump();
        pick(*view, 0);
        clear();
        tap(*view->enchantButton());
        EXPECT_FALSE(view->enchantButton()->enabled());
        game().push(testsupport::ScriptPacket(207, 22, c.reply));
        pump();
        EXPECT_EQ(box(), c.box);
        EXPECT_TRUE(view->enchantButton()->enabled());
        EXPECT_EQ(requests(), (Lines{"207/22", "207/21"}));
    }
}

TEST_F(EnchantViewTest, WithNoPieceTheSliderAndVipOnlyMoveAndNothingIsSent) {
    const auto view = openWith({Piece{"1"}});
    clear();
    slideTo(*view, 80);
    tapVip(*view);
    tap(*view->enchantButton());
    EXPECT_EQ(text(*view, "costTxt"), "Cost");
    EXPECT_TRUE(requests().empty());
}

// A ticked VIP option halves the cost shown; hidden by a later list it neither halves the cost
// nor goes out ticked.
TEST_F(EnchantViewTest, AHiddenVipOptionNeitherHalvesTheCostNorIsSentTicked) {
    const auto view = openWith({Piece{"1"}});
    pick(*view, 0);
    tapVip(*view);
    EXPECT_EQ(text(*view, "costTxt"), "Light enchanting costs 2 beryls");
    // The second argument withdraws the VIP offer while the option is ticked; the new pick then
    // redraws the cost.
    game().push(testsupport::ScriptPacket(207, 21, enchantList({Piece{"1"}}, false)));
    pump();
    pick(*view, 0);
    ASSERT_FALSE(view->vipOption()->skin()->visible());
    EXPECT_EQ(text(*view, "costTxt"), "Light enchanting costs 5 beryls");
    clear();
    tap(*view->enchantButton());
    EXPECT_EQ(sent(207, 22), (Lines{"1,0,0"}));
}

TEST_F(EnchantViewTest, TheHiddenTabIsNotRedrawnByTheShownTabsReplies) {
    const auto view = openWith({Piece{"1", "7004,0005", 3, 2, true}}, {Piece{"8"}, Piece{"9"}});
    pick(*view, 0);
    showTab(1);
    const auto reverse = tab<kestoria::ReverseView>();
    ASSERT_TRUE(reverse);
    EXPECT_EQ(ids(*view), (Lines{"1"})) << "the reverse list left the enchant grid alone";
    EXPECT_EQ(ids(*reverse), (Lines{"8", "9"}));
    pick(*reverse, 0);
    // Switched off by hand as a marker: if the hidden tab took the reply to 207/5, the button
    // would be on again.
    view->sharedButton(EnchantView::UNBIND)->setEnabled(false);
    game().push(testsupport::ScriptPacket(207, 5, {false, "No"}));
    pump();
    EXPECT_FALSE(view->sharedButton(EnchantView::UNBIND)->enabled()) << "hidden: the reply is not its";

    showTab(0);
    clear();
    tap(*view->sharedButton(EnchantView::DEGRADE));
    const auto degrade = game().last(207, 3);
    ASSERT_TRUE(degrade);
    // The refusal pushed below carries this same command id. Its box shows the view's own wording
    // and not the text the server sent.
    EXPECT_EQ(degrade->commandId, 1u);
    EXPECT_EQ(requests(), (Lines{"207/3", "207/21"}));
    game().push(testsupport::ScriptPacket(207, 3, {false, "Server text"}).id(1));
    pump();
    EXPECT_EQ(box(), "Degrading failed.");
    clear();
    tap(*view->sharedButton(EnchantView::DISENCHANT));
    EXPECT_EQ(requests(), (Lines{"207/23", "207/21"}));
    EXPECT_TRUE(view->sharedButton(EnchantView::DISENCHANT)->enabled());
}

}  // namespace
}  // namespace enchanttest
