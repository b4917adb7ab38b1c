/*
 * Exercises the store's enhance tab from list to card to request: a 207/20 list fills the tiles, a
 * pick puts a piece on the card, and the buttons send commands for that piece. openWith() scripts
 * the lists but leaves the enhancement, 207/2, unanswered, so tests push its reply when they need
 * it. Many checks pick again after a new list or an enhancement, because the card and its buttons
 * are renewed by a pick and not by the list alone.
 */
#include "views/store/EnhanceView.h"

#include "platform/controls/DataProvider.h"
#include "support/Placement.h"
#include "support/ScriptPacket.h"
#include "views/component/CDBar.h"
#include "views/component/list/PageTileList.h"
#include "views/component/RadioButton.h"
#include "views/store/StoreListView.h"
#include "views/store/StoreTest.h"

namespace storetest {
namespace {

using kestoria::EnhanceView;

// One row of the enhance list (21 columns); the defaults make an unbound level-2 piece.
struct Piece {
    // Also builds the piece's second column and its name, so a distinct id makes the whole row
    // distinct.
    std::string id;
    int level = 2;
    bool bound = false;
    // Decides the order of the tiles, the rarer piece first, so an index given to pick() counts in
    // the sorted list.
    std::string rate = "7004,0003";

    // The 12 and the "4" are what the card shows as "+12 " and "(+4)"; level and bound decide
    // which buttons appear and how they are labelled.
    [[nodiscard]] Value row() const {
        return Value::array({id, "6001," + id, "Piece " + id, rate, "7003,0001", "", "5", level, "7002,0001", 12,
                             "7002,0002", 0, "300", "4", "0", "20", bound, false, 0, 0, ""});
    }
};

// The fields of an enhance list: rate, rising, cooldown end (ms from now), enhancing allowed
// meanwhile, ruby option offered, the pieces.
std::vector<ScriptField> enhanceList(const std::vector<Piece>& pieces, int rate = 35, int rising = 1,
                                     double cdMs = 0, bool busyAllowed = true, bool ruby = true) {
    // The pieces keep their given order here; an empty vector gives a valid, accepted list with no
    // rows.
    Value table = Value::array();
    for (const Piece& p : pieces) table.push(p.row());
    return {true, "", rate, rising, ScriptField::now(cdMs), busyAllowed, 0, ruby, table};
}

class EnhanceViewTest : public StoreTest {
protected:
    // The enhance tab shown, its lists answered by `lists` in turn (the last one repeated); the
    // enhancement is left unanswered.
    std::shared_ptr<EnhanceView> openWith(std::vector<std::vector<ScriptField>> lists) {
        Scenario s = scenario();
        for (std::size_t i = 0; i < lists.size(); ++i) {
            auto& rule = s.game.on(207, 20);
            // Each list but the last is limited to one use, so the next rule takes over for the
            // next request. With lists A and B, the opening gets A and all later requests get B.
            if (i + 1 < lists.size()) rule.times(1);
            rule.send(207, 20, lists[i]);
        }
        for (std::uint16_t op : {3, 4, 5}) s.game.on(207, op).send(207, op, {true, ""});
        enter(std::move(s));
        open(2);
        const auto view = tab<EnhanceView>();
        clear();
        return view;
    }
    void pick(const EnhanceView& view, int index) {
        // The tile list is looked up anew at each pick, and the index must name a filled cell.
        ui.tap(*ui.get<kestoria::PageTileList>(*view.list(), "list")->cellAt(index));
        pump();
    }
    // A list the server sends unasked, then a pick of cell 0.
    void pushAndPick(const EnhanceView& view, std::vector<ScriptField> list) {
        // The new list alone does not renew the card, so the pick has to come after the pump that
        // delivers it.
        game().push(testsupport::ScriptPacket(207, 20, std::move(list)));
        pump();
        pick(view, 0);
    }
    void tapSpeedUp(const EnhanceView& view) { tap(*view.bar()->processBtn()); }
};

// The text repeats the rate as sent, while the bar's scale is the rate divided by 100 and held
// between 0 and 1: 35 gives 0.35, 150 gives 1.0 and -20 gives 0.0. A rising value of 1 reads
// "Rising" and 0 reads "Falling".
TEST_F(EnhanceViewTest, TheCardShowsTheRateWithItsTrendAndTheBarHeldWithinAWholeBar) {
    const auto view = openWith({enhanceList({Piece{"1"}})});
    struct Case {
        int rate;
        int rising;
        std::string line;
        double scale;
    };
    for (const Case& c : {Case{35, 1, "Success Rate: 35% (Rising)", 0.35}, Case{60, 0, "Success Rate: 60% (Falling)", 0.6},
                          Case{150, 1, "Success Rate: 150% (Rising)", 1.0}, Case{-20, 0, "Success Rate: -20% (Falling)", 0.0}}) {
        SCOPED_TRACE(c.rate);
        pushAndPick(*view, enhanceList({Piece{"1"}}, c.rate, c.rising));
        EXPECT_EQ(text(*view, "rateTxt"), c.line);
        EXPECT_DOUBLE_EQ(view->dis<platform::Sprite>("proBar")->getChildByName("bg")->scaleX(), c.scale);
        EXPECT_EQ(text(*view, "mainAtrriTxt").substr(0, 4), "+12 ");
        EXPECT_NE(text(*view, "mainAtrriTxt").find("  (+4)"), std::string::npos);
    }
}

// Here a price step is five minutes: the whole 300000 ms spans left plus one. So 750000 ms costs
// 3, 299000 costs 1 and exactly 300000 already costs 2.
TEST_F(EnhanceViewTest, TheSpeedUpIsPricedAtTheTapAndOkSendsItWithTheTabsRequestId) {
    const auto view = openWith({enhanceList({Piece{"1"}})});
    struct Case {
        double ms;
        std::string price;
    };
    for (const Case& c : {Case{750000, "3"}, Case{299000, "1"}, Case{300000, "2"}}) {
        SCOPED_TRACE(c.ms);
        // The added second is used up before the tap. For 299000 this separates the two moments:
        // priced at the push it would cost 2, at the tap it costs 1.
        pushAndPick(*view, enhanceList({Piece{"1"}}, 35, 1, c.ms + 1000));
        advance(1000);
        tapSpeedUp(*view);
        EXPECT_EQ(alert(), "Are you sure you want to spend " + c.price + " Rubies to finish this cooldown now?");
        answer(true);
        const auto speedUp = game().last(200, 8);
        ASSERT_TRUE(speedUp);
        // The request id ties the speed-up to this tab; the dispatch tab sends the same command
        // with another id and other fields.
        EXPECT_EQ(speedUp->commandId, EnhanceView::CMD_ID);
        EXPECT_EQ(speedUp->fields.toString(), "5,0");
    }
}

// Four cooldowns in turn on one view: a long one that forbids enhancing, a long one that allows
// it, one too short for a bar, and one that runs out while the card is open.
TEST_F(EnhanceViewTest, TheCooldownGatesEnhanceUnlessItAllowsItAndItsEndFreesEnhance) {
    const auto view = openWith({enhanceList({Piece{"1"}}, 35, 1, 600000, false)});
    pick(*view, 0);
    EXPECT_FALSE(view->button(EnhanceView::ENHANCE)->enabled()) << "not allowed during the cooldown";
    EXPECT_TRUE(view->bar()->offersSpeedUp());
    advance(1000);
    EXPECT_TRUE(testsupport::within(testsupport::drawnText(*view->bar()->labelTxt()), card(*view)))
        << view->bar()->labelTxt()->text();

    pushAndPick(*view, enhanceList({Piece{"1"}}, 35, 1, 600000, true));
    EXPECT_TRUE(view->button(EnhanceView::ENHANCE)->enabled()) << "allowed during the cooldown";

    pushAndPick(*view, enhanceList({Piece{"1"}}, 35, 1, 1000, false));
    // One second left counts as no cooldown, so Enhance is free at once even though this list
    // forbids it meanwhile.
    EXPECT_EQ(view->bar()->secondsLeft(), 0) << "a second or less shows no bar";
    EXPECT_FALSE(view->bar()->offersSpeedUp());
    EXPECT_TRUE(view->button(EnhanceView::ENHANCE)->enabled());

    pushAndPick(*view, enhanceList({Piece{"1"}}, 35, 1, 10000, false));
    EXPECT_FALSE(view->button(EnhanceView::ENHANCE)->enabled());
    // No pick follows the advance: the end of the bar itself must enable the button on the card
    // already shown.
    advance(10000);
    EXPECT_TRUE(view->button(EnhanceView::ENHANCE)->enabled()) << "the bar's end";
}

// A reply holds acceptance, its message, success, a number, a flag and a text. Success shows the
// standard line or the text sent with it, failure shows the number, and a refusal shows its
// message and asks for nothing further.
TEST_F(EnhanceViewTest, AnEnhancementAsksForTheListTwiceAndALevelGainAlsoForTheCooldowns) {
    struct Case {
        std::vector<ScriptField> reply;
        Lines requests;
        std::string box;
    };
    const std::vector<Case> cases = {
        {{true, "", true, 0, false, ""}, {"207/2", "207/20", "207/20", "200/6"}, "Enhancement successful!"},
        {{true, "", true, 0, true, "A shining blade!"}, {"207/2", "207/20", "207/20", "200/6"}, "A shining blade!"},
        {{true, "", false, 3, false, ""}, {"207/2", "207/20", "207/20"}, "Enhancement failed: 3"},
        {{false, "No gold", false, 0, false, ""}, {"207/2"}, "No gold"},
    };
    const auto view = openWith({enhanceList({Piece{"1"}})});
    // All cases share one view, so the pick at the top also renews the card left behind by the
    // case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        pick(*view, 0);
        clear();
        tap(*view->button(EnhanceView::ENHANCE));
        // The reply is pushed by hand since the script has no rule for 207/2; without it the
        // follow-up requests would not start.
        game().push(testsupport::ScriptPacket(207, 2, c.reply));
        pump();
        EXPECT_EQ(requests(), c.requests);
        EXPECT_EQ(box(), c.box);
        EXPECT_FALSE(view->button(EnhanceView::ENHANCE)->enabled()) << "until the next pick";
        pick(*view, 0);
        EXPECT_TRUE(view->button(EnhanceView::ENHANCE)->enabled());
    }
}

// The opening list offers the ruby option and the lists after it do not. The request's second
// field must therefore follow both the tick and whether the option is visible, not the tick alone.
TEST_F(EnhanceViewTest, TheRubyOptionIsSentTickedOnlyWhileItIsShown) {
    const auto view = openWith({enhanceList({Piece{"1"}}), enhanceList({Piece{"1"}}, 35, 1, 0, true, false)});
    pick(*view, 0);
    EXPECT_EQ(ui.textOf(*view->rubyOption()->textField()), "15 Rubies: sure success");
    EXPECT_TRUE(testsupport::within(testsupport::drawnText(*view->rubyOption()->textField()), card(*view)));
    clear();
    tap(*view->button(EnhanceView::ENHANCE));
    EXPECT_EQ(sent(207, 2), (Lines{"1,false"})) << "never ticked";
    ui.tap(*view->rubyOption()->skin());
    pump();
    EXPECT_TRUE(view->rubyOption()->select());
    // The pick enables Enhance again after the first request, and the tick has to survive it for
    // "1,true" to be sent.
    pick(*view, 0);
    clear();
    tap(*view->button(EnhanceView::ENHANCE));
    EXPECT_EQ(sent(207, 2), (Lines{"1,true"}));
    // This failed result makes the view ask for its list, and the second scripted list, without
    // the option, is what comes back.
    game().push(testsupport::ScriptPacket(207, 2, {true, "", false, 0, false, ""}));
    pump();

    // The lists after it no longer offer the option: it hides, still ticked, and goes as false.
    ASSERT_FALSE(view->rubyOption()->skin()->visible());
    pick(*view, 0);
    clear();
    tap(*view->button(EnhanceView::ENHANCE));
    EXPECT_EQ(sent(207, 2), (Lines{"1,false"}));
}

// The level-1 bound piece offers Unbind and hides Degrade; the level-3 loose piece offers Bind and
// shows Degrade. Unbind goes out as 207/5 and Bind as 207/4, each carrying the piece's id.
TEST_F(EnhanceViewTest, BindLabelDegradeShownByLevelAndTheirRequests) {
    Piece bound{"1", 1, true};
    Piece loose{"2", 3, false, "7004,0001"};
    const auto view = openWith({enhanceList({bound, loose})});
    pick(*view, 0);  // the rarer first: "1"
    EXPECT_EQ(view->button(EnhanceView::BIND)->label(), "Unbind");
    EXPECT_FALSE(view->button(EnhanceView::DEGRADE)->skin()->visible());
    clear();
    tap(*view->button(EnhanceView::BIND));
    // The command succeeds and a new list is fetched, yet the card still describes the piece as it
    // was picked.
    EXPECT_EQ(requests(), (Lines{"207/5", "207/20"}));
    EXPECT_EQ(view->button(EnhanceView::BIND)->label(), "Unbind") << "the card stays until a pick";

    pick(*view, 1);
    EXPECT_EQ(view->button(EnhanceView::BIND)->label(), "Bind");
    EXPECT_TRUE(view->button(EnhanceView::DEGRADE)->skin()->visible());
    clear();
    tap(*view->button(EnhanceView::DEGRADE));
    const auto degrade = game().last(207, 3);
    ASSERT_TRUE(degrade);
    EXPECT_EQ(degrade->commandId, 0u);
    EXPECT_EQ(requests(), (Lines{"207/3", "207/20"}));
    tap(*view->button(EnhanceView::BIND));
    EXPECT_EQ(sent(207, 4), (Lines{"2"}));
}

// Degrade waits for its answer: a pick meanwhile does not offer it again, the answer does; after
// an empty list a pick offers it.
TEST_F(EnhanceViewTest, DegradeComesBackWithItsAnswerNotWithAPick) {
    Scenario s = scenario();
    // The empty list answers the opening once, after which the two-piece rule applies. The degrade
    // answer is held back for 1000 ms, which leaves time to pick another piece while it is
    // pending.
    s.game.on(207, 20).times(1).send(207, 20, enhanceList({}));
    s.game.on(207, 20).send(207, 20, enhanceList({Piece{"1"}, Piece{"2"}}));
    s.game.on(207, 3).wait(1000).send(207, 3, {true, ""});
    enter(std::move(s));
    open(2);
    const auto view = tab<EnhanceView>();
    EXPECT_FALSE(view->button(EnhanceView::DEGRADE)->enabled()) << "the empty state";
    game().push(testsupport::ScriptPacket(207, 20, enhanceList({Piece{"1"}, Piece{"2"}})));
    pump();
    pick(*view, 0);
    EXPECT_TRUE(view->button(EnhanceView::DEGRADE)->enabled());
    clear();
    tap(*view->button(EnhanceView::DEGRADE));
    EXPECT_EQ(sent(207, 3), (Lines{"1"}));
    pick(*view, 1);
    // The block belongs to the view and not to the piece: "2" was never degraded, but its button
    // stays disabled as well.
    EXPECT_FALSE(view->button(EnhanceView::DEGRADE)->enabled()) << "the first degrade is unanswered";
    ui.tap(*view->button(EnhanceView::DEGRADE)->skin());
    pump();
    // The tap on the disabled button added nothing to the one request already sent.
    EXPECT_EQ(sent(207, 3).size(), 1u);
    advance(1000);
    pump();
    // The answer alone enables the button, with no further pick, and it causes exactly one request
    // for the list.
    EXPECT_TRUE(view->button(EnhanceView::DEGRADE)->enabled());
    EXPECT_EQ(sent(207, 20).size(), 1u);
}

// The list carries a rate of 35, but with no piece to apply it to the card falls back to 100% and
// a hint, with an empty name.
TEST_F(EnhanceViewTest, AListWithoutARowShowsTheEmptyState) {
    const auto view = openWith({enhanceList({})});
    EXPECT_EQ(text(*view, "rateTxt"), "Success Rate: 100%");
    EXPECT_EQ(text(*view, "proTxt"), "You have no equipment to enhance.");
    EXPECT_EQ(text(*view, "nameTxt"), "");
    for (auto b : {EnhanceView::ENHANCE, EnhanceView::DEGRADE, EnhanceView::BIND}) {
        EXPECT_FALSE(view->button(b)->enabled());
    }
    clear();
    // With no piece on the card there is no id to send, so the tap must end without any request.
    tap(*view->button(EnhanceView::ENHANCE));
    EXPECT_TRUE(requests().empty());
}

}  // namespace
}  // namespace storetest
