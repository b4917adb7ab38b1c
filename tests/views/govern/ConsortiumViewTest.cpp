/*
 * Opens the merchant tab against a scripted server and checks what it shows and sends. The record
 * from 305/1 fills the seats, and picking a seat fills the detail fields and decides whether
 * hiring is possible. A hire goes out as 305/2 and hiring all as 305/3, each followed by a new
 * 305/1 for the list. Tests call clear before acting, so that the requests they compare hold just
 * the result of that action.
 */
#include "views/govern/ConsortiumView.h"

#include "platform/filters/ColorMatrixFilter.h"
#include "platform/geom/Point.h"
#include "utils/FieldReader.h"
#include "views/component/IconButton.h"
#include "views/component/SmallIconSeat.h"
#include "views/govern/BusinessManItemReder.h"
#include "views/govern/GovernTest.h"

#include <gmock/gmock.h>

namespace governtest {
namespace {

using kestoria::ConsortiumView;

// A merchant row: id, name, description, effect code, price, hired.
Value merchant(int n, bool hired, Value price = 50) {
    // The id joins a fixed first part and n, so merchant 2 is "7201,2", the text a hire must send
    // back.
    return Value::array({"7201," + std::to_string(n), "Merchant " + std::to_string(n), "Deals in goods " + std::to_string(n),
                         "E1", price, hired});
}

// The fields are the success flag, an empty message, the merchant rows and the price for hiring
// all.
std::vector<ScriptField> league(Value rows, Value hireAll) { return {true, "", rows, hireAll}; }

// Gives null unless the object has exactly one filter and it is a colour matrix, so an extra or
// missing filter fails the test. The pointer leads into the filter and must not be kept once the
// filter is replaced.
const platform::ColorMatrixFilter::Values* matrixOf(const platform::DisplayObject& object) {
    if (object.filters().size() != 1) return nullptr;
    const auto* m = dynamic_cast<const platform::ColorMatrixFilter*>(object.filters()[0].get());
    return m ? &m->matrix : nullptr;
}

class ConsortiumViewTest : public GovernTest {
protected:
    // The replies are scripted before enter, which takes the scenario over. The tab asks for 305/1
    // when it opens, so the view comes back with its record already shown.
    std::shared_ptr<ConsortiumView> openWith(std::vector<ScriptField> record) {
        Scenario s = scenario();
        s.game.on(305, 1).send(305, 1, std::move(record));
        s.game.on(305, 2).send(305, 2, {true, ""});
        s.game.on(305, 3).send(305, 3, {true, ""});
        enter(std::move(s));
        open(3);
        return tab<ConsortiumView>();
    }
    // Seats count from 0, in the order of the merchant rows.
    void pickSeat(const ConsortiumView& view, int seat) {
        ui.tap(*view.seat(seat)->skin());
        pump();
    }
};

TEST_F(ConsortiumViewTest, ARecordFillsTheSeatsHidesTheRestAndPicksTheFirst) {
    const auto view = openWith(league(Value::array({merchant(1, true), merchant(2, false), merchant(3, false)}), 120));
    ASSERT_TRUE(view);
    EXPECT_EQ(requests(), (Lines{"305/1"}));
    EXPECT_TRUE(view->hireAllButton()->enabled());
    EXPECT_EQ(text(*view, "s_hireAllRuby"), "120");
    const auto picture = [&](int seat) { return view->seat(seat)->picture()->skin(); };
    // Merchant 1 is hired and merchant 2 is not, and the picture's colour matrix is what tells
    // them apart.
    const auto* over = matrixOf(*picture(0));
    const auto* dark = matrixOf(*picture(1));
    ASSERT_TRUE(over && dark);
    EXPECT_EQ(*over, kestoria::IconButton::Matrix_Over);
    EXPECT_EQ(*dark, kestoria::IconButton::Matrix_Default);
    // Three rows fill seats 0 to 2, so the other nine of the twelve must be hidden.
    for (int i = 3; i < 12; ++i) EXPECT_FALSE(view->seat(i)->skin()->visible()) << i;
    // Seat 0 is picked: a hired merchant shows no price and cannot be hired again.
    EXPECT_EQ(view->pickedSeat(), 0);
    EXPECT_EQ(text(*view, "s_name"), "Merchant 1");
    EXPECT_EQ(text(*view, "s_merchant"), "Hired");
    EXPECT_EQ(text(*view, "s_hireRuby"), "");
    EXPECT_FALSE(view->rubyIcon()->icon());
    EXPECT_FALSE(view->hireButton()->enabled());
    // An unhired merchant shows its price and may be hired.
    pickSeat(*view, 1);
    EXPECT_EQ(text(*view, "s_info"), "Deals in goods 2");
    EXPECT_EQ(text(*view, "s_merchant"), "");
    EXPECT_EQ(text(*view, "s_hireRuby"), "50");
    EXPECT_TRUE(view->rubyIcon()->icon());
    EXPECT_TRUE(view->hireButton()->enabled());
    // Hovering a seat leaves its look.
    ui.hover(*view->seat(1)->skin());
    EXPECT_EQ(*matrixOf(*picture(1)), kestoria::IconButton::Matrix_Default);
}

TEST_F(ConsortiumViewTest, ButtonsWaitForTheFirstRecordAndAZeroPriceDisablesHireAll) {
    Scenario s = scenario();
    enter(std::move(s));  // 305/1 unanswered
    open(3);
    const auto view = tab<ConsortiumView>();
    EXPECT_FALSE(view->hireButton()->enabled());
    EXPECT_FALSE(view->hireAllButton()->enabled());
    // The price may come as a number or as text, and both forms of zero must disable the button.
    // The merchant stays unhired throughout, so the price is the one thing that changes.
    for (const Value& price : {Value(0), Value("0"), Value(300)}) {
        SCOPED_TRACE(price.toString());
        push(305, 1, league(Value::array({merchant(1, false)}), price));
        EXPECT_EQ(view->hireAllButton()->enabled(), kestoria::FieldReader::number(price) != 0);
    }
}

TEST_F(ConsortiumViewTest, AHireSendsTheIdKeepsTheSeatAndShowsTheMerchantHired) {
    const auto view = openWith(league(Value::array({merchant(1, false), merchant(2, false)}), 100));
    pickSeat(*view, 1);
    clear();
    tap(*view->hireButton());
    // The request carries the id of the merchant on the picked seat. Seat 0 is free to hire as
    // well, so sending the first row by mistake would show up here.
    EXPECT_EQ(sent(305, 2), (Lines{Value::array({"7201,2"}).toString()}));
    // The list is asked for after the hire, so that it can report the new state.
    EXPECT_EQ(requests(), (Lines{"305/2", "305/1"}));
    EXPECT_THAT(timeline(), testing::Contains("box: Merchant hired successfully!"));
    // The server now reports the merchant hired; the same seat stays picked.
    push(305, 1, league(Value::array({merchant(1, false), merchant(2, true)}), 50));
    EXPECT_EQ(view->pickedSeat(), 1);
    EXPECT_EQ(text(*view, "s_merchant"), "Hired");
    EXPECT_FALSE(view->hireButton()->enabled());
}

TEST_F(ConsortiumViewTest, HireAllAsksFirstNoReenablesItAndYesSendsIt) {
    const auto view = openWith(league(Value::array({merchant(1, false)}), 100));
    clear();
    tap(*view->hireAllButton());
    // The button is disabled as soon as the question appears, which keeps a second press from
    // asking twice.
    EXPECT_FALSE(view->hireAllButton()->enabled());
    EXPECT_EQ(ui.textOf(*kestoria::AlertController::Instance()->messageField()),
              "Are you sure you want to hire all merchants?");
    // Refusing sends nothing and enables the button again, so the second press below can open the
    // question anew.
    answer(false);
    EXPECT_EQ(requests(), Lines{});
    EXPECT_TRUE(view->hireAllButton()->enabled());
    tap(*view->hireAllButton());
    answer(true);
    EXPECT_EQ(requests(), (Lines{"305/3", "305/1"}));
}

TEST_F(ConsortiumViewTest, APressWhereAHiddenSeatStandsChangesNothing) {
    const auto view = openWith(league(Value::array({merchant(1, false), merchant(2, true)}), 100));
    pickSeat(*view, 1);
    // Two merchants leave seat 5 hidden, so the press goes to a place on the stage and not to the
    // seat itself. The point 45, 45 is measured from the seat's own corner and then converted.
    ui.tapAt(view->seat(5)->skin()->localToGlobal(platform::Point{45, 45}));
    pump();
    // Seat 1 was picked beforehand because seat 0 is the default, so a fall back to the first seat
    // would be noticed.
    EXPECT_EQ(view->pickedSeat(), 1);
    EXPECT_EQ(text(*view, "s_name"), "Merchant 2");
}

}  // namespace
}  // namespace governtest
