/*
 * Plays the maid window's task tab through its dialogs, from the add slot's grid of task types to
 * the create request 303/9. withLists() scripts the candidates the dialogs are filled with,
 * openGrid() opens a window with the grid, choose() taps a type, and each test then works the
 * dialog's own controls. clear() sets the point from which requests are read, so it belongs after
 * the set-up taps and before the tap under test. A dialog counts as open while the task tab is its
 * parent; the levy chooser is a pop-up and is judged by its stage instead.
 */
#include "classes/ModelLocator.h"
#include "classes/PopWiewController.h"
#include "models/PlayerProxy.h"
#include "models/maid/MaidTaskVO.h"
#include "support/Placement.h"
#include "views/component/IconButton.h"
#include "views/component/RadioButton.h"
#include "views/component/TextButton.h"
#include "views/component/list/ListComponet.h"
#include "views/component/list/ScrollListComponet.h"
#include "views/maid/MaidAutoTask.h"
#include "views/maid/MaidTest.h"
#include "views/maid/info/AutoDispatchView.h"
#include "views/maid/info/AutoEquipEnhanceView.h"
#include "views/maid/info/AutoPoerUpView.h"
#include "views/maid/info/ChooseEventSreen.h"
#include "views/maid/info/MaidTaskItemRender.h"
#include "views/maid/info/MaidTaskSelectedView.h"
#include "views/maid/info/UpgradeMaidScreen.h"
#include "views/tip/SimpleAlertTip.h"

#include <functional>

namespace maidtest {
namespace {

using kestoria::AutoPoerUpView;
using kestoria::MaidAutoTask;
using kestoria::MaidTaskItemRender;
using kestoria::MaidTaskSelectedView;

// The nine task types on offer, in their order.
Value types() {
    // The digit is glued to the id, which keeps its four-digit form only for 1 to 9: type 3
    // becomes "9003,0003" with the name "Type 3".
    Value rows = Value::array();
    for (int i = 1; i <= 9; ++i) rows.push(Value::array({"9003,000" + std::to_string(i), "Type " + std::to_string(i)}));
    return rows;
}

// 303/6: heroes [id, name, T, Y, Z, level, face] and the power-up modes [id, name, cost kind, cost].
std::vector<ScriptField> heroes(Value rows) {
    // The last mode, with id 0 and cost 0, can be tapped in the list like the others, but a
    // confirm with it is refused.
    return {true, "", std::move(rows),
            Value::array({Value::array({"1", "Merit Mode", "1001,0004", 10}), Value::array({"2", "Ruby Mode", "1001,0006", 5}),
                          Value::array({"0", "Free Mode", "1001,0001", 0})})};
}
// The three numbers after the name are where the goal fields start, and together with the level
// they fix the ranges the power-up test expects.
Value aldric() { return Value::array({"4001,0001", "Aldric", 30, 24, 18, 7, "4012,0001"}); }
Value brenna() { return Value::array({"4001,0002", "Brenna", 22, 31, 27, 5, "4012,0002"}); }
// Cyra is put only among the trainable heroes, so her id in a request shows that it was filled
// from that list.
Value cyra() { return Value::array({"4001,0003", "Cyra", 10, 10, 10, 1, "4012,0003"}); }

// Scripts the task tab's server answers and reaches the add slot, its grid and the dialogs from
// the window shown at the moment of the call.
class MaidDialogsTest : public MaidTest {
protected:
    // The candidates answered as given; creating a task always succeeds.
    static Scenario withLists(Value buildings, Value powerUpHeroes, Value trainableHeroes, Value equipment) {
        // An empty array for a list stands for a server with no candidates of that kind, which
        // leaves the matching dialog with nothing to choose.
        Scenario s = scenario();
        s.game.on(303, 1).send(303, 1, maid(2, Value(true)));
        s.game.on(303, 4).send(303, 4, {true, "", types()});
        s.game.on(303, 5).send(303, 5, {true, "", std::move(buildings)});
        // One command serves both hero lists and its first field tells them apart: 0 brings the
        // heroes to power up, 1 those to train.
        s.game.on(303, 6).when(0, Value(0)).send(303, 6, heroes(std::move(powerUpHeroes)));
        s.game.on(303, 6).when(0, Value(1)).send(303, 6, heroes(std::move(trainableHeroes)));
        s.game.on(303, 7).send(303, 7, {true, "", Value::array({Value::array({"3001,0002", "Farming", "More grain."})})});
        s.game.on(303, 12).send(303, 12, {true, "", std::move(equipment)});
        s.game.on(303, 9).send(303, 9, {true, ""});
        return s;
    }
    // The first row of a list is the one a dialog sends when the player picks nothing, so B1,
    // Aldric and the sword turn up in the expected requests, while B11 and Brenna do not.
    static Scenario full() {
        return withLists(Value::array({Value::array({"B1", "Castle"}), Value::array({"B11", "Granary"})}),
                         Value::array({aldric(), brenna()}), Value::array({cyra()}),
                         Value::array({Value::array({"7101,0001", "5001,0003", "Iron Sword", "7004,0002", 4, "4", 30, "5", 6})}));
    }

    // A new maid window on the task tab with the add slot's grid open.
    void openGrid() {
        open(1);
        tap(*slot()->addBtn());
    }
    // The add slot is the last cell of the task list. It is looked up again on each call, because
    // creating a task or opening a new window can change which cell that is.
    [[nodiscard]] std::shared_ptr<MaidTaskItemRender> slot() const {
        const auto list = tab<MaidAutoTask>()->list();
        return std::dynamic_pointer_cast<MaidTaskItemRender>(list->cellAt(list->length() - 1));
    }
    [[nodiscard]] const std::shared_ptr<MaidTaskSelectedView>& grid() const { return slot()->grid(); }
    // Types count from 1 and seats from 0, so type 9 taps seat 8. With a type outside the grid
    // at() throws instead of tapping a wrong seat.
    void choose(int type) { tap(*grid()->buttons()->seats().at(static_cast<std::size_t>(type - 1))->skin()); }
    // A closed dialog can live on as an object, so being open is read from its parent and not from
    // the pointer.
    [[nodiscard]] bool onTab(const platform::DisplayObject& dialog) const {
        return dialog.parent() == tab<MaidAutoTask>().get();
    }
};

// Runs each type with as few taps as it needs and compares the whole request, where quoted values
// are texts and bare ones numbers.
TEST_F(MaidDialogsTest, EachTypeSendsItsCreateFieldsWithTheirWireKinds) {
    enter(full());
    struct Case {
        int type;
        std::function<void()> act;  // what the player does once the type is chosen
        const char* fields;
    };
    // Takes a getter instead of a button because the dialog is reached through the grid, which is
    // not open yet when the table is built; the getter runs only inside act().
    const auto confirm = [this](const std::function<kestoria::TextButton*()>& button) {
        return [this, button] { tap(*button()); };
    };
    // A request is the type id followed by pairs of a field id and its value. Types 2 and 8 have
    // no dialog and go out on the choice itself. Type 9 shows the mixed kinds: the mode is the
    // text "1", while the budget 0 and the goals 30, 24 and 18 are numbers.
    const Case cases[] = {
        {1, confirm([] {
             return std::dynamic_pointer_cast<kestoria::ChooseEventSreen>(kestoria::PopWiewController::Instance().currView())
                 ->option(1);
         }),
         R"(["9003,0001", "9004,0001", 1])"},
        {2, [] {}, R"(["9003,0002"])"},
        {3, confirm([this] { return grid()->upgradeView()->confirmBtn(); }),
         R"(["9003,0003", "9004,0002", "4001,0003", "9004,0003", "10"])"},
        {4, confirm([this] { return grid()->upgradeView()->confirmBtn(); }),
         R"(["9003,0004", "9004,0004", "B1", "9004,0005", "10"])"},
        {5, confirm([this] { return grid()->upgradeView()->confirmBtn(); }),
         R"(["9003,0005", "9004,0006", "3001,0002", "9004,0007", "10"])"},
        {6, confirm([this] { return grid()->enhanceView()->confirmBtn(); }),
         R"(["9003,0006", "9004,0008", "7101,0001", "9004,0009", "0", "9004,0010", "0"])"},
        {7,
         [this] {
             // The kind has no preset, so it must be tapped before the confirm; the quality and
             // gold left alone go out as empty texts.
             tap(*grid()->dispatchView()->kindBtn(1));
             tap(*grid()->dispatchView()->confirmBtn());
         },
         R"(["9003,0007", "9004,0017", 1, "9004,0018", "", "9004,0019", ""])"},
        {8, [] {}, R"(["9003,0008"])"},
        {9, confirm([this] { return grid()->powerUpView()->confirmBtn(); }),
         R"(["9003,0009", "9004,0011", "4001,0001", "9004,0012", "1", "9004,0013", 0, "9004,0014", 30, "9004,0015", 24, "9004,0016", 18])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        openGrid();
        // Held from before the choice, since grid() would search the list again after the creation
        // and might not return the grid whose dialogs are checked below.
        const auto shown = grid();
        clear();
        choose(c.type);
        c.act();
        EXPECT_EQ(typed(303, 9), (Lines{c.fields}));
        // Created: the pending row takes the chosen type's name.
        const auto view = tab<MaidAutoTask>();
        EXPECT_EQ(view->maidTaskVO()->type, "9003,000" + std::to_string(c.type));
        // The casts bring four classes to one base so that they fit in a single list. Each case
        // uses one dialog at most, so the others may be null and are passed over.
        for (const auto& dialog : {std::static_pointer_cast<platform::DisplayObject>(shown->upgradeView()),
                                   std::static_pointer_cast<platform::DisplayObject>(shown->enhanceView()),
                                   std::static_pointer_cast<platform::DisplayObject>(shown->dispatchView()),
                                   std::static_pointer_cast<platform::DisplayObject>(shown->powerUpView())}) {
            if (dialog) {
                EXPECT_FALSE(onTab(*dialog));
            }
        }
    }
}

// Answer 1 is covered by the table of all types, which leaves answer 2 and the close button;
// closing must take the chooser away without creating a task.
TEST_F(MaidDialogsTest, TheLevyChooserAnswersOneOrTwoAndEveryButtonClosesIt) {
    enter(full());
    struct Case {
        int answer;  // 0: the close button
        Lines sent;
    };
    for (const Case& c : {Case{2, {R"(["9003,0001", "9004,0001", 2])"}}, Case{0, {}}}) {
        SCOPED_TRACE(c.answer);
        openGrid();
        choose(1);
        const auto chooser =
            std::dynamic_pointer_cast<kestoria::ChooseEventSreen>(kestoria::PopWiewController::Instance().currView());
        ASSERT_TRUE(chooser);
        // The chooser has to be on the stage first, or the check that it has left would pass
        // without showing anything.
        ASSERT_TRUE(chooser->stage());
        clear();
        tap(c.answer ? *chooser->option(c.answer) : *chooser->closeBtn());
        EXPECT_EQ(typed(303, 9), c.sent);
        EXPECT_FALSE(chooser->stage());
    }
}

// The levy chooser's answers are written inside their buttons, and the dispatch dialog's kind
// and quality labels each keep to their own place inside the dialog.
TEST_F(MaidDialogsTest, TheChoosersAndTheDispatchDialogsLabelsKeepToTheirPlaces) {
    enter(full());
    openGrid();
    choose(1);
    const auto chooser = std::dynamic_pointer_cast<kestoria::ChooseEventSreen>(kestoria::PopWiewController::Instance().currView());
    ASSERT_TRUE(chooser);
    for (int answer : {1, 2}) {
        const auto& button = chooser->option(answer)->skin();
        const auto label = std::dynamic_pointer_cast<platform::TextField>(button->getChildByName("labelTxt"));
        ASSERT_TRUE(label);
        EXPECT_FALSE(label->text().empty());
        // Both rectangles are in stage coordinates, and the button's first child serves as the
        // area the text must stay inside.
        EXPECT_TRUE(testsupport::within(testsupport::drawnText(*label), button->getChildAt(0)->getBounds(*stage))) << label->text();
    }
    tap(*chooser->closeBtn());

    choose(7);
    const auto dispatch = grid()->dispatchView();
    const auto dialog = dispatch->dis()->getBounds(*stage);
    // Holds two rectangles for each radio, its text and then its icon, so index / 2 gives the
    // radio. A failure at "3 and 4" means the icon of kind 2 touches the text of the first box.
    std::vector<platform::Rectangle> drawn;
    for (auto* radio : {dispatch->kindBtn(1), dispatch->kindBtn(2), dispatch->box(1), dispatch->box(2), dispatch->box(3)}) {
        const auto& label = radio->textField();
        ASSERT_TRUE(label);
        drawn.push_back(testsupport::drawnText(*label));
        EXPECT_TRUE(testsupport::within(drawn.back(), dialog)) << label->text();
        drawn.push_back(radio->skin()->getChildByName("icon_mc")->getBounds(*stage));
    }
    // Starting b after a compares each pair once and no rectangle with itself: ten rectangles make
    // 45 pairs.
    for (std::size_t a = 0; a < drawn.size(); ++a) {
        for (std::size_t b = a + 1; b < drawn.size(); ++b) {
            EXPECT_FALSE(testsupport::overlaps(drawn[a], drawn[b])) << a << " and " << b;
        }
    }
}

TEST_F(MaidDialogsTest, TheDispatchQualityTextIsBuiltFromTheBoxesTickedAtTheConfirm) {
    enter(full());
    // The coins are the upper limit of the gold field, so 4500 typed below ends as 300.
    kestoria::ModelLocator::Instance().playerProxy().Coin = 300;
    openGrid();
    choose(7);
    const auto dispatch = grid()->dispatchView();
    clear();
    // No kind: nothing goes out and the dialog stays, however often.
    tap(*dispatch->box(1));
    tap(*dispatch->confirmBtn());
    tap(*dispatch->confirmBtn());
    EXPECT_EQ(typed(303, 9), Lines{});
    EXPECT_TRUE(onTab(*dispatch));
    // Gold above the coins is cut to them while typing.
    type(*std::dynamic_pointer_cast<platform::TextField>(dispatch->dis("txt_gold")), "4500");
    EXPECT_EQ(text(*dispatch->dis("txt_gold")), "300");
    tap(*dispatch->kindBtn(1));
    tap(*dispatch->confirmBtn());
    EXPECT_EQ(typed(303, 9), (Lines{R"(["9003,0007", "9004,0017", 1, "9004,0018", "7004,0002", "9004,0019", "300"])"}));
    EXPECT_FALSE(onTab(*dispatch));

    // Shown again from the grid, still open, it keeps what it had: the second and third boxes
    // and kind 2.
    choose(7);
    EXPECT_TRUE(onTab(*dispatch));
    clear();
    // A tap switches a box over: the first is still ticked from the last time and goes off, the
    // other two go on. The text then starts with the separator, as the first box adds nothing
    // before it.
    tap(*dispatch->box(1));
    tap(*dispatch->box(2));
    tap(*dispatch->box(3));
    tap(*dispatch->kindBtn(2));
    // The kinds exclude each other, unlike the boxes, so picking kind 2 must release kind 1.
    EXPECT_FALSE(dispatch->kindBtn(1)->select());
    tap(*dispatch->confirmBtn());
    EXPECT_EQ(typed(303, 9),
              (Lines{R"(["9003,0007", "9004,0017", 2, "9004,0018", ";7004,0003;7004,0004", "9004,0019", "300"])"}));
}

// Follows the goals through both limits: the number of digits is held while typing, the range only
// once a second has passed, so that a number can be typed in full before it is corrected.
TEST_F(MaidDialogsTest, PowerUpGoalsStartAtTheHerosAttributesAndAreBroughtWithinTheirRangeASecondAfterAChange) {
    enter(full());
    auto& player = kestoria::ModelLocator::Instance().playerProxy();
    // The two currencies get different amounts so that the budget shows which one caps it: 500
    // with merit, 300 with rubies.
    player.Credit = 500;
    player.Gold = 300;
    openGrid();
    choose(9);
    const auto power = grid()->powerUpView();
    ASSERT_TRUE(onTab(*power));
    const auto goal = [&](AutoPoerUpView::Goal g) { return power->goalField(g); };
    EXPECT_EQ(text(*goal(AutoPoerUpView::STRENGTH)), "30");
    EXPECT_EQ(text(*goal(AutoPoerUpView::WISDOM)), "24");
    EXPECT_EQ(text(*goal(AutoPoerUpView::INTELLIGENCE)), "18");
    EXPECT_EQ(text(*power->dis("coinType")), "Merit");

    // Aldric, level 7: T 30 to 57, Y 24 to 51, Z 18 to 45; at most three digits.
    type(*goal(AutoPoerUpView::STRENGTH), "99");
    type(*goal(AutoPoerUpView::WISDOM), "1234");
    type(*goal(AutoPoerUpView::INTELLIGENCE), "");
    EXPECT_EQ(text(*goal(AutoPoerUpView::WISDOM)), "123");
    // The range is applied at one second and not before: at 900 ms the 99 still stands, 100 ms
    // later it has become 57. An emptied field falls back to the hero's own value, here 18.
    advance(900);
    EXPECT_EQ(text(*goal(AutoPoerUpView::STRENGTH)), "99");
    advance(100);
    EXPECT_EQ(text(*goal(AutoPoerUpView::STRENGTH)), "57");
    EXPECT_EQ(text(*goal(AutoPoerUpView::WISDOM)), "51");
    EXPECT_EQ(text(*goal(AutoPoerUpView::INTELLIGENCE)), "18");
    type(*goal(AutoPoerUpView::STRENGTH), "");
    advance(1000);
    EXPECT_EQ(text(*goal(AutoPoerUpView::STRENGTH)), "30");

    // Brenna, level 5: her own attributes and bounds.
    tap(*power->heroList()->seats().at(1)->skin());
    EXPECT_EQ(text(*goal(AutoPoerUpView::WISDOM)), "31");
    type(*goal(AutoPoerUpView::INTELLIGENCE), "99");
    advance(1000);
    EXPECT_EQ(text(*goal(AutoPoerUpView::INTELLIGENCE)), "52");

    // The budget: merit for mode 1, rubies for any other, the cap applied when the mode changes.
    type(*power->budgetField(), "900");
    EXPECT_EQ(text(*power->budgetField()), "500");
    // The 500 already in the field is cut by the switch alone, without another key being pressed.
    tap(*power->modeList()->seats().at(1)->skin());
    EXPECT_EQ(text(*power->budgetField()), "300");
    EXPECT_EQ(text(*power->dis("coinType")), "Rubies");

    // Mode id 0 is no mode to work with.
    tap(*power->modeList()->seats().at(2)->skin());
    clear();
    tap(*power->confirmBtn());
    EXPECT_EQ(box(), "Please make a choice first.");
    EXPECT_EQ(typed(303, 9), Lines{});
    EXPECT_TRUE(onTab(*power));
}

// Goes through the upgrade, power-up and enhance dialogs in one window; the first two answer with
// a message, the last says nothing.
TEST_F(MaidDialogsTest, AConfirmWithoutTheNeededChoiceTellsOrStaysSilentAndSendsNothing) {
    enter(withLists(Value::array(), Value::array(), Value::array({cyra()}), Value::array()));
    openGrid();
    // A hero chosen for training is not carried over to a building task with no buildings.
    choose(3);
    // Types 3 and 4 share this dialog object, which is why a hero left from the training could
    // otherwise be sent as a building.
    const auto upgrade = grid()->upgradeView();
    ASSERT_FALSE(upgrade->choice().isNull());
    tap(*upgrade->closeBtn());
    choose(4);
    clear();
    tap(*upgrade->confirmBtn());
    EXPECT_EQ(box(), "Please make a choice first.");
    EXPECT_TRUE(onTab(*upgrade));
    // Both refusals show the same words, so the first tip must run out before the next one can
    // prove anything.
    advance(kestoria::SimpleAlertTip::DELAY_MS);

    tap(*upgrade->closeBtn());
    EXPECT_FALSE(onTab(*upgrade));
    choose(9);
    tap(*grid()->powerUpView()->confirmBtn());
    EXPECT_EQ(box(), "Please make a choice first.");
    advance(kestoria::SimpleAlertTip::DELAY_MS);

    tap(*grid()->powerUpView()->closeBtn());
    choose(6);
    const auto enhance = grid()->enhanceView();
    const auto gold = std::dynamic_pointer_cast<platform::TextField>(enhance->dis("txt_gold"));
    EXPECT_EQ(text(*gold), "0");
    // The field takes two characters, so the third key has no effect and 123 stays 12.
    type(*gold, "123");
    EXPECT_EQ(text(*gold), "12");
    tap(*enhance->confirmBtn());
    EXPECT_TRUE(onTab(*enhance));
    // The last clear() came before the first refused confirm, so this covers all three dialogs.
    EXPECT_EQ(typed(303, 9), Lines{});
}

// Both dialogs are filled by 303/6, so a reply for the training heroes must not replace the
// power-up list or reset its goals.
TEST_F(MaidDialogsTest, AHeroListReplyRedrawsOnlyTheDialogThatAskedForIt) {
    enter(full());
    openGrid();
    choose(9);
    const auto power = grid()->powerUpView();
    ASSERT_EQ(power->heroList()->data().size(), 2u);
    tap(*power->closeBtn());
    clear();
    choose(3);
    EXPECT_EQ(typed(303, 6), (Lines{"[1]"}));
    EXPECT_EQ(grid()->upgradeView()->list()->data().size(), 1u);
    EXPECT_EQ(power->heroList()->data().size(), 2u);
    EXPECT_EQ(text(*power->goalField(AutoPoerUpView::STRENGTH)), "30");
    // The power-up dialog asked once, when it was made.
    choose(9);
    // The list still holds the one request for trainable heroes; a second request by the power-up
    // dialog would appear here as "[0]".
    EXPECT_EQ(typed(303, 6), (Lines{"[1]"}));
}

}  // namespace
}  // namespace maidtest
