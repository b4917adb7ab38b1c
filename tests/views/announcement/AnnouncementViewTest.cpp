/*
 * Drives the notice board inside the whole app and checks what it draws and what it asks the
 * server for. Scripted or pushed 304/1 packets carry the board's data in; the tests then read the
 * drawn texts, the class names of the icons and the list of requests. The order is fixed: script
 * the answer, call enter(), then store the result of open() in board_, because text(), icon() and
 * tap() look up their paths through it. tap() pumps by itself, while a pushed packet needs a
 * pump() before its effect is read.
 */
#include "views/announcement/AnnouncementView.h"

#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "models/protocol/CodeMatchIconUtils.h"
#include "platform/display/DisplayObjectContainer.h"
#include "support/AppFixture.h"
#include "support/IdlePing.h"
#include "support/ScenarioFile.h"
#include "support/ScriptPacket.h"
#include "utils/ObjectUtils.h"
#include "views/announcement/AnnouncementFuli.h"
#include "views/main/MainCity.h"
#include "views/mission/QuestTest.h"
#include "views/tip/SimpleAlertTip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::Value;
using testsupport::ScriptField;

namespace {

// The board's 304/1 fields: text, today's code, amount, claimable, tomorrow's code, amount,
// unread, benefit code, currency, limit, stock, price.
std::vector<ScriptField> board(const char* today, int amount, ScriptField claimable, const char* benefit = "1001,0002") {
    // The leading true and empty text are the success flag and message that come before the listed
    // fields. Limit 10 and stock 7 are drawn as "7/10", price 2.5 as "2.5", and the bold tags
    // around News do not reach the shown text.
    return {true, "", "<b>News</b>", today, amount, claimable, "1001,0001", 5000, 0, benefit, "1001,0006", 10, 7, 2.5};
}

class BoardTest : public questtest::QuestTest {
protected:
    // The board, opened from the city's notice hot-spot.
    std::shared_ptr<kestoria::AnnouncementView> open() {
        // Needs enter() first, with the city on the second level, since the cast result is used at
        // once. The board itself is looked up on the third level, and the result is null if
        // another view is there.
        auto city = std::dynamic_pointer_cast<kestoria::MainCity>(app().viewController().levelSecondView());
        ui.tap(*city->dis<platform::DisplayObject>("B27"));
        pump();
        return std::dynamic_pointer_cast<kestoria::AnnouncementView>(app().viewController().levelThirdView());
    }
    [[nodiscard]] std::string text(const std::string& path) const { return ui.textOf(*ui.get(*board_->dis(), path)); }
    [[nodiscard]] std::string icon(const std::string& path) const {
        const auto seat = ui.get<platform::DisplayObjectContainer>(*board_->dis(), path);
        // Only the lowest child is looked at, and an empty seat gives "", so a missing icon fails
        // a comparison instead of throwing.
        return seat->numChildren() ? kestoria::ObjectUtils::GetClassName(*seat->getChildAt(0)) : "";
    }
    void tap(const std::string& path) {
        ui.tap(*ui.get(*board_->dis(), path));
        pump();
    }

    // Shared ownership keeps the board alive after Close has taken it off the screen, so a test
    // can still read its skin.
    std::shared_ptr<kestoria::AnnouncementView> board_;
};

// Expected names come from the lookup table, so the expectations do not depend on its wording.
std::string nameOf(const char* code) { return kestoria::CodeMatchIconUtils::getDdropPropNameByType(code); }

}  // namespace

TEST_F(BoardTest, TheBoardDrawsItsRewardsAndAClaimTipNamesTheRewardShownBeforeTheRefresh) {
    answer(304, 1, board("1001,0006", 20, true));
    enter();
    board_ = open();
    ASSERT_NE(board_, nullptr);
    EXPECT_EQ(requests(), (Lines{"304/1"}));
    EXPECT_EQ(text("announcementTxt"), "News");
    EXPECT_EQ(text("item1/loginReceiveNameTxt"), nameOf("1001,0006"));
    EXPECT_EQ(text("item1/loginReceiveTxt"), "20");
    EXPECT_EQ(icon("item1/icon1"), "announcement_1001_0006");
    EXPECT_EQ(text("item2/loginReceiveNameTxt"), nameOf("1001,0001"));
    EXPECT_EQ(text("item2/loginReceiveTxt"), "5000");
    EXPECT_EQ(text("item3/loginFuliTxt"), nameOf("1001,0002"));
    EXPECT_EQ(text("item3/buyNumTxt"), "7/10");
    EXPECT_EQ(text("item3/priceTxt"), "2.5");
    EXPECT_EQ(icon("item3/icon3"), "main.Icon_S019");
    EXPECT_EQ(text("SLoginBonusTxt"), "Login Bonus");
    EXPECT_EQ(text("item2/SclaimTxt"), "Claim");

    // Tomorrow's panel never reacts; today's claims once per tap.
    clear();
    tap("item2");
    EXPECT_EQ(requests(), (Lines{}));
    // Scripted before the tap because the claim sends 304/2 and then asks for 304/1 again. The
    // refresh brings 300 of another reward, yet the tip must still say 20 of 1001,0006, so the
    // claimed reward has to be remembered before the new data replace it.
    answer(304, 1, board("1001,0001", 300, false));
    tap("item1");
    EXPECT_EQ(requests(), (Lines{"304/2", "304/1"}));
    EXPECT_EQ(box(), "You have obtained 20 " + nameOf("1001,0006") + "!");
    EXPECT_EQ(text("item1/loginReceiveTxt"), "300");

    // F5 false greys the panel: a tap sends nothing.
    advance(kestoria::SimpleAlertTip::DELAY_MS);
    clear();
    tap("item1");
    EXPECT_EQ(requests(), (Lines{}));
}

TEST_F(BoardTest, ThePriceIconIsGoldOnlyForTheGoldPricedItemAndAnUnknownRewardHasNoNameOrIcon) {
    struct Case {
        const char* benefit;
        const char* priceIcon;
    };
    const Case cases[] = {{"1001,0003", "main.Icon_S018"}, {"1001,0001", "main.Icon_S020"}, {"1001,0002", "main.Icon_S020"}};
    // "9-9" stands for a code without a match: the name is drawn empty, but the icon seat is not
    // left empty and holds an IconError object.
    answer(304, 1, board("9-9", 0, 0, cases[0].benefit));
    enter();
    board_ = open();
    EXPECT_EQ(text("item1/loginReceiveNameTxt"), "");
    EXPECT_EQ(icon("item1/icon1"), "IconError");
    for (const Case& c : cases) {
        // The same open board is redrawn for each case. As icon() reads child 0, a gold icon left
        // beneath the new one would still be found in the second case and fail it.
        game().push(testsupport::ScriptPacket(304, 1, board("1001,0006", 1, true, c.benefit)));
        pump();
        EXPECT_EQ(icon("item3/iconSeat"), c.priceIcon) << c.benefit;
    }
}

TEST_F(BoardTest, TheBenefitPanelOpensOnePopUpOnceDataAreDrawnAndAPurchaseAsksAgain) {
    script_.rules.emplace_front(304, 1);  // the first ask goes unanswered
    enter();
    board_ = open();
    tap("item3");
    EXPECT_EQ(board_->fuli(), nullptr);

    game().push(testsupport::ScriptPacket(304, 1, board("1001,0006", 20, true)));
    pump();
    tap("item3");
    // The pop-up is created by the first tap that finds data drawn, and is added to the board
    // itself, centred: half of the width and height left over on each side.
    const auto fuli = board_->fuli();
    ASSERT_NE(fuli, nullptr);
    EXPECT_EQ(fuli->parent(), board_.get());
    EXPECT_NEAR(fuli->x(), (board_->width() - fuli->width()) / 2, 1e-9);
    EXPECT_NEAR(fuli->y(), (board_->height() - fuli->height()) / 2, 1e-9);
    EXPECT_EQ(ui.textOf(*ui.get(*fuli->dis(), "buyNumTxt")), "7/10");
    ui.tap(*ui.get(*fuli->dis(), "cancelBtn"));
    EXPECT_EQ(fuli->parent(), nullptr);
    tap("item3");
    // Cancel only detached the pop-up. The board keeps the object, and the next tap puts the same
    // one back.
    EXPECT_EQ(board_->fuli(), fuli);
    EXPECT_EQ(fuli->parent(), board_.get());

    clear();
    game().push(testsupport::ScriptPacket(304, 3, {true, ""}));
    pump();
    // The board asks again, and so does its pop-up.
    EXPECT_EQ(requests(), (Lines{"304/1", "304/1"}));

    // Close takes the board off the screen; it still redraws.
    tap("closeBtn");
    EXPECT_EQ(board_->parent(), nullptr);
    // 77 differs from the 20 drawn before, so finding it proves that the detached board handled
    // this packet.
    game().push(testsupport::ScriptPacket(304, 1, board("1001,0006", 77, true)));
    pump();
    EXPECT_EQ(ui.textOf(*ui.find(*board_->dis(), "item1/loginReceiveTxt")), "77");
}
