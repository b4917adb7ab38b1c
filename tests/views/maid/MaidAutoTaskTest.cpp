/*
 * Checks the maid's auto-task tab by scripting the server's answers, opening the tab and reading
 * the text, colour and buttons of its list cells. Message 303/1 carries the state, 303/4 the types
 * on offer, 303/9 creates a task and 303/10 ends one. Rules are added to the scenario before it is
 * entered; afterwards push() delivers a new state without a request. Countdowns and the delayed
 * state request move only with advance(), which takes milliseconds.
 */
#include "views/maid/MaidAutoTask.h"

#include "support/Placement.h"
#include "views/component/IconButton.h"
#include "views/component/TextButton.h"
#include "views/component/list/ListComponet.h"
#include "views/maid/MaidTest.h"
#include "views/maid/info/MaidTaskItemRender.h"
#include "views/maid/info/MaidTaskSelectedView.h"

namespace maidtest {
namespace {

using kestoria::MaidAutoTask;
using kestoria::MaidTaskItemRender;

// The task types on offer (303/4 rows), the first `count` of twelve.
Value offered(int count = 9) {
    // Row 1 is "9003,0001" with "Type 1" and row 12 is "9003,0012" with "Type 12". The padding
    // works for numbers of up to four digits; a longer one would make the subtraction wrap.
    Value rows = Value::array();
    for (int i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        rows.push(Value::array({"9003," + std::string(4 - n.size(), '0') + n, "Type " + n}));
    }
    return rows;
}

class MaidAutoTaskTest : public MaidTest {
protected:
    // Adds the general answers behind the rules a test has already put into the scenario. A rule
    // limited by times(1) is therefore used first, and later requests get the answers given here.
    std::shared_ptr<MaidAutoTask> openWith(std::vector<ScriptField> state, Scenario s = scenario()) {
        s.game.on(303, 1).send(303, 1, std::move(state));
        s.game.on(303, 4).send(303, 4, {true, "", offered()});
        enter(std::move(s));
        open(1);
        return tab<MaidAutoTask>();
    }
    [[nodiscard]] std::shared_ptr<MaidTaskItemRender> cell(int i) const {
        // Looks the cell up on each call, so after a push it gives the cell that the list holds
        // now.
        return std::dynamic_pointer_cast<MaidTaskItemRender>(tab<MaidAutoTask>()->list()->cellAt(i));
    }
    [[nodiscard]] std::string line(int i) const { return text(*cell(i)->text()); }
    [[nodiscard]] std::string markup(int i) const { return cell(i)->text()->htmlText(); }
    // Which of the add, confirm and cancel buttons the cell shows.
    [[nodiscard]] std::string buttons(int i) const {
        // Names come in a fixed order with a space after each, so tests compare the whole string:
        // "confirm " means that button alone, and "" means none.
        const auto c = cell(i);
        std::string shown;
        if (c->addBtn()->skin()->visible()) shown += "add ";
        if (c->confirmBtn()->skin()->visible()) shown += "confirm ";
        if (c->cancelBtn()->skin()->visible()) shown += "cancel ";
        return shown;
    }
    // The type grid's button of the offered row at `i`.
    void choose(int i) {
        // The add slot is the last row and its grid must already be open. Seats count from 0, so
        // choose(1) picks the type "9003,0002".
        tap(*cell(rows() - 1)->grid()->buttons()->seats().at(static_cast<std::size_t>(i))->skin());
    }
    [[nodiscard]] int rows() const { return tab<MaidAutoTask>()->list()->length(); }
};

TEST_F(MaidAutoTaskTest, TheStateListsTheTasksAndTheAddSlotLastOnlyWhenTheFlagIsTheBooleanTrue) {
    // Two tasks make two rows, or three when the add slot follows them.
    const Value tasks = Value::array({task("9003,0002", "Capital", 2), task("9003,0006", "Iron Sword", 2)});
    const auto view = openWith(maid(3, Value(true), tasks));
    ASSERT_TRUE(view);
    EXPECT_EQ(text(*view->dis("nameTxt")), "AnnLv.3");
    struct Case {
        Value flag;
        int rows;
    };
    // The text "true" and the number 1 must not bring up the add slot, so the flag's type matters
    // as well as its value.
    for (const Case& c : {Case{Value(true), 3}, Case{Value(false), 2}, Case{Value("true"), 2}, Case{Value(1), 2}}) {
        SCOPED_TRACE(testsupport::ValueText::describe(c.flag));
        push(303, 1, maid(3, c.flag, tasks));
        ASSERT_EQ(rows(), c.rows);
        EXPECT_EQ(buttons(0), "confirm ");
        if (c.rows == 3) {
            EXPECT_EQ(buttons(2), "add ");
            EXPECT_EQ(line(2), "");
        }
    }
}

TEST_F(MaidAutoTaskTest, EachStateDrawsItsTextColourAndButton) {
    const auto view = openWith(maid());
    struct Case {
        const char* name;
        Value row;
        const char* text;
        std::string_view colour;
        const char* buttons;
        bool counting;
    };
    // The third argument of task() is the status: 0 runs, 1 and 2 have stopped, -1 is pending. A
    // stopped row shows its note for status 1 but not for 2. An end 3725000 ms away is 3725
    // seconds, or 1 hour, 2 minutes and 5 seconds. The running power-up has an end time too, yet
    // it shows no time and does not count.
    const Case cases[] = {
        {"running power-up", task("9003,0009", "Aldric", 0, ScriptField::nowCell(60000)), "Powering up heroes...", GREEN,
         "cancel ", false},
        {"running, target escaped", task("9003,0002", "<b>Capital</b>", 0, ScriptField::nowCell(3725000), 3),
         "Levy: <b>Capital</b> | Time left: 01:02:05 | Count: 3", GREEN, "cancel ", true},
        {"running, unknown type", task("9003,0042", "X", 0, ScriptField::nowCell(10000), 1),
         ": X | Time left: 00:00:10 | Count: 1", GREEN, "cancel ", true},
        {"stopped with a note", task("9003,0006", "Iron Sword", 1, Value(0), 0, "Not enough gold."),
         "Auto Enhance has stopped. Not enough gold.", RED, "confirm ", false},
        {"stopped", task("9003,0007", "", 2, Value(0), 0, "Not shown."), "Auto Dispatch has stopped. ", RED, "confirm ",
         false},
        {"pending", task("9003,0008", "", -1), "Harvesting...", GREEN, "", false},
        {"other state", task("9003,0001", "", 5), "", GREEN, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        push(303, 1, maid(2, Value(true), Value::array({c.row})));
        // One task and the add slot.
        ASSERT_EQ(rows(), 2);
        EXPECT_EQ(line(0), c.text);
        // An empty text has no coloured markup to look for.
        if (*c.text) {
            EXPECT_NE(markup(0).find(std::string(c.colour)), std::string::npos) << markup(0);
        }
        EXPECT_EQ(buttons(0), c.buttons);
        EXPECT_EQ(cell(0)->counting(), c.counting);
    }
    EXPECT_TRUE(view);
}

TEST_F(MaidAutoTaskTest, ACountdownOfFivePointSevenSecondsAsksForTheStateOnceOnTheSixthTick) {
    Scenario s = scenario();
    // Answers only the first state request, with a task that has 5.7 seconds to run. Later
    // requests get the stopped task passed to openWith.
    s.game.on(303, 1).times(1).send(303, 1, maid(2, Value(true), Value::array({task("9003,0002", "Capital", 0,
                                                                                      ScriptField::nowCell(5700))})));
    openWith(maid(2, Value(true), Value::array({task("9003,0002", "Capital", 2)})), std::move(s));
    // Part seconds are cut off, so 5.7 shows as 05.
    EXPECT_EQ(line(0), "Levy: Capital | Time left: 00:00:05 | Count: 0");
    clear();
    // After five ticks 0.7 seconds remain, which shows as 00 but is not yet the end, so no request
    // may have gone out.
    for (const char* left : {"04", "03", "02", "01", "00"}) {
        advance(1000);
        EXPECT_EQ(line(0), "Levy: Capital | Time left: 00:00:" + std::string(left) + " | Count: 0");
    }
    EXPECT_EQ(sent(303, 1).size(), 0u);
    // The sixth tick passes the end by 0.3 seconds, and this triggers the request.
    advance(1000);
    EXPECT_EQ(sent(303, 1).size(), 1u);
    // The answer shows the task stopped: nothing counts any more.
    EXPECT_EQ(buttons(0), "confirm ");
    advance(3000);
    EXPECT_EQ(sent(303, 1).size(), 1u);
}

TEST_F(MaidAutoTaskTest, ACellGivenAnotherRecordDropsItsCountdown) {
    const auto view = openWith(maid(2, Value(true), Value::array({task("9003,0002", "Capital", 0, ScriptField::nowCell(2500))})));
    // Held across the push so that the old cell can be checked even if the list puts another one
    // in its place.
    const auto first = cell(0);
    ASSERT_TRUE(first->counting());
    push(303, 1, maid(2, Value(true), Value::array({task("9003,0006", "Iron Sword", 2)})));
    EXPECT_FALSE(first->counting());
    EXPECT_FALSE(cell(0)->counting());
    clear();
    // Five seconds is well past the 2.5 the dropped countdown had left, so a timer still running
    // would have sent its request by now.
    advance(5000);
    EXPECT_EQ(sent(303, 1).size(), 0u);
    EXPECT_TRUE(view);
}

TEST_F(MaidAutoTaskTest, CancelAndConfirmEndTheTaskOfTheirRow) {
    Scenario s = scenario();
    s.game.on(303, 10).send(303, 10, {true, ""});
    openWith(maid(2, Value(true), Value::array({task("9003,0002", "Capital", 0, ScriptField::nowCell(60000)),
                                                task("9003,0006", "Iron Sword", 1, Value(0), 0, "Done.")})),
             std::move(s));
    clear();
    tap(*cell(0)->cancelBtn());
    tap(*cell(1)->confirmBtn());
    // Each request carries only the id of the task in the tapped row.
    EXPECT_EQ(typed(303, 10), (Lines{"[\"9003,0002\"]", "[\"9003,0006\"]"}));
    // Ending a task is followed by a request for the state. The scripted state is the same again,
    // so the second row is still there for its own tap.
    EXPECT_EQ(requests(), (Lines{"303/10", "303/1", "303/10", "303/1"}));
}

TEST_F(MaidAutoTaskTest, EveryPressOfTheAddButtonAsksForTheTypesAndTheGridShowsTheFirstNine) {
    Scenario s = scenario();
    // Offers twelve types so that the limit of nine seats is put to the test; "Type 10" to "Type
    // 12" get no button.
    s.game.on(303, 4).times(1).send(303, 4, {true, "", offered(12)});
    openWith(maid(2, Value(true), Value::array({task("9003,0002", "Capital", 2)})), std::move(s));
    const auto slot = cell(1);
    clear();
    tap(*slot->addBtn());
    const auto grid = slot->grid();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->parent(), slot.get());
    // The open grid takes the place of the row that holds the add button.
    EXPECT_FALSE(slot->row()->visible());
    const auto& seats = grid->buttons()->seats();
    ASSERT_EQ(seats.size(), 9u);
    for (std::size_t i = 0; i < seats.size(); ++i) {
        EXPECT_TRUE(seats[i]->skin()->visible());
        EXPECT_EQ(seats[i]->label(), "Type " + std::to_string(i + 1));
    }
    // The grid is made once; asking goes out on every press.
    slot->row()->setVisible(true);
    // Hidden for the second press, with the row shown again, so that the tap can reach the add
    // button.
    grid->setVisible(false);
    tap(*slot->addBtn());
    grid->setVisible(true);
    EXPECT_EQ(slot->grid(), grid);
    EXPECT_EQ(requests(), (Lines{"303/4", "303/4"}));
}

// With the add slot low in the list, opening its grid brings the grid's first row of types
// into view whole.
TEST_F(MaidAutoTaskTest, TheGridOpensWithItsFirstRowInView) {
    // Five tasks put the add slot in the sixth row, index 5.
    Value tasks = Value::array();
    for (int i = 0; i < 5; ++i) tasks.push(task("9003,0002", "Town " + std::to_string(i), 2));
    openWith(maid(2, Value(true), tasks));
    ASSERT_EQ(rows(), 6);
    const auto slot = cell(5);
    tap(*slot->addBtn());
    const auto& list = tab<MaidAutoTask>()->list();
    const auto corner = list->localToGlobal({0, 0});
    // The list's visible area in stage coordinates, built from its corner and its fixed size. The
    // buttons' bounds are taken against the stage as well, so the two can be compared.
    const platform::Rectangle view{corner.x, corner.y, MaidAutoTask::LIST_WIDTH, MaidAutoTask::LIST_HEIGHT};
    const auto& seats = slot->grid()->buttons()->seats();
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(testsupport::within(seats[i]->skin()->getBounds(*stage), view)) << "type button " << i + 1;
    }
}

TEST_F(MaidAutoTaskTest, ALevyTaskIsCreatedAtOnceAndShowsPendingUntilTheStateTenSecondsLater) {
    Scenario s = scenario();
    s.game.on(303, 9).send(303, 9, {true, ""});
    openWith(maid(2, Value(true), Value::array({task("9003,0006", "Iron Sword", 2)})), std::move(s));
    // The second round swaps the maid view for another while the task is pending, to show that the
    // delayed request does not depend on the view staying open.
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced);
        // Opens the tab again in each round, which brings the list back to one task and the add
        // slot; cell(1) is that slot.
        open(1);
        tap(*cell(1)->addBtn());
        clear();
        choose(1);
        EXPECT_EQ(typed(303, 9), (Lines{"[\"9003,0002\"]"}));
        // A successful creation is followed by a new request for the types, but not yet by one for
        // the state.
        EXPECT_EQ(requests(), (Lines{"303/9", "303/4"}));
        // The reply to 303/9 brings no task row, so the pending row is put in on the client's
        // side, between the existing task and the add slot.
        ASSERT_EQ(rows(), 3);
        EXPECT_EQ(line(1), "Levying...");
        EXPECT_NE(markup(1).find(std::string(GREEN)), std::string::npos);
        EXPECT_EQ(buttons(1), "");
        EXPECT_FALSE(cell(2)->row()->visible());  // the add slot keeps its grid open
        if (replaced) {
            app().viewController().showGovernView(0);
            pump();
        }
        clear();
        // Stops 100 ms short of ten seconds, so that the next step pins the moment of the request.
        advance(9900);
        EXPECT_EQ(sent(303, 1).size(), 0u);
        advance(100);
        const Lines asked = requests();
        // Only the first two requests and their order are fixed; others may follow them.
        ASSERT_GE(asked.size(), 2u);
        EXPECT_EQ(asked[0], "303/1");
        EXPECT_EQ(asked[1], "200/6");
    }
}

}  // namespace
}  // namespace maidtest
