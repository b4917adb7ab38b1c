#include "views/topUp/RechargeBaseView.h"

#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "platform/controls/TabButton.h"
#include "platform/system/Browser.h"
#include "support/AppFixture.h"
#include "support/LoginScenario.h"
#include "support/StandInBrowser.h"
#include "support/WebScript.h"
#include "utils/InterNet.h"
#include "utils/Language.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"
#include "views/component/list/ExTabBar.h"
#include "views/component/list/IRender.h"
#include "views/component/list/ScrollListComponet.h"
#include "views/topUp/RechargeForAndroidView.h"
#include "views/topUp/RechargeIntroView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// An account name that would add query keys if it went into an address unencoded.
constexpr const char* ACCOUNT = "Jo Ann&x=1";
// ACCOUNT percent-encoded by hand: the space becomes %20, & becomes %26 and = becomes %3D. Writing
// it out keeps the expected addresses independent of the encoder under test.
constexpr const char* ENCODED_ACCOUNT = "Jo%20Ann%26x%3D1";

class RechargeTest : public testsupport::AppFixture {
protected:
    // The city as ACCOUNT with the top-up feature unlocked or not, the VIP data answered (VIP 3,
    // 1200 to the next level) and the pre-validation answering `preValidate` (none: not found).
    void open(std::optional<std::string> preValidate = "1,ok", bool unlocked = true) {
        // Both cases pass a list with one id; the locked one merely lacks "3002,5003", the id the
        // window's tabs need to take taps.
        testsupport::Scenario s = testsupport::LoginScenario::entered(unlocked ? std::vector<std::string>{"3002,5003"}
                                                                              : std::vector<std::string>{"3002,0001"});
        s.game.on(200, 13).send(200, 13, {true, "", 0, 3, 0, 1200});
        s.web.preValidate = std::move(preValidate);
        // Copied before the scenario is moved into start(), since preValidateAnswers() later needs
        // the whole web script and s can no longer be read by then.
        web_ = s.web;
        start(std::move(s));
        app().login(server(), ACCOUNT, testsupport::LoginScenario::DEMO_DIGEST);
        pump();
        // Drops what the login itself sent, so that requests() afterwards starts with the commands
        // the window causes.
        clear();
        app().viewController().setLevelThirdView(std::make_shared<kestoria::RechargeBaseView>());
        pump();
        window_ = std::dynamic_pointer_cast<kestoria::RechargeBaseView>(app().viewController().levelThirdView());
        ASSERT_NE(window_, nullptr);
    }
    // Tabs count from 0: 0 is the payment page, 1 the VIP page. With top-up locked the tap changes
    // nothing, so a caller must check page() rather than assume the switch.
    void showTab(int i) {
        ui.tap(*window_->tabBar()->tabs()[static_cast<std::size_t>(i)]);
        pump();
    }
    // Null when the page now showing is of another type, so the same call both fetches a page and
    // tells which tab is in front.
    template <class Page>
    [[nodiscard]] std::shared_ptr<Page> page() const {
        return std::dynamic_pointer_cast<Page>(window_->currentView());
    }
    [[nodiscard]] std::string text(const kestoria::BaseView& view, const char* name) const {
        return ui.textOf(*view.dis(name));
    }
    void tapRow(const kestoria::RechargePage& view, int i) {
        ui.tap(*view.list()->seats()[static_cast<std::size_t>(i)]->skin());
        pump();
    }
    [[nodiscard]] std::string api() { return standins().web().apiBase(); }
    [[nodiscard]] std::size_t preValidations() { return standins().web().count("PreValidate"); }

    // The pre-validation's answer from now on.
    void preValidateAnswers(std::optional<std::string> reply) {
        // Only this field changes; the script is then set as a whole, so the rest of web_ must
        // still hold what open() started with.
        web_.preValidate = std::move(reply);
        standins().web().setScript(web_);
    }

    std::shared_ptr<kestoria::RechargeBaseView> window_;
    testsupport::WebScript web_;
    testsupport::StandInBrowser browser;  // opens every page, unless told to fail
};

TEST_F(RechargeTest, ThePaymentTabAsksForTheVipDataOnceAndTheVipTabOnEveryShowing) {
    open();
    const auto pay = page<kestoria::RechargeForAndroidView>();
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(requests(), (Lines{"200/13"}));
    EXPECT_EQ(text(*pay, "currLvl"), "3");
    EXPECT_EQ(text(*pay, "nextLvNumTxt"), "1200");
    EXPECT_EQ(text(*pay, "ScurrentVIPTxt"), "Current VIP Level:");

    showTab(1);
    const auto vip = page<kestoria::RechargeIntroView>();
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(text(*vip, "currLvl"), "3");
    showTab(0);
    // The same object, not just the same type: a page is kept while the other tab shows and comes
    // back on the next tap.
    EXPECT_EQ(page<kestoria::RechargeForAndroidView>(), pay);
    showTab(1);
    EXPECT_EQ(page<kestoria::RechargeIntroView>(), vip);
    // Nothing was cleared since open(), so the list covers all showings: payment once, VIP twice,
    // and none for the return to the payment tab.
    EXPECT_EQ(requests(), (Lines{"200/13", "200/13", "200/13"}));

    // The ten VIP levels, drawn afresh on each showing.
    ASSERT_EQ(vip->list()->seats().size(), 10u);
    // Levels count from 1 and seats from 0, so VIP 1 is in seat 0 and VIP 10 in seat 9.
    for (int n = 1; n <= 10; ++n) {
        const auto& row = *vip->list()->seats()[static_cast<std::size_t>(n - 1)]->skin();
        EXPECT_EQ(ui.textOf(*ui.get(row, "s_title")), "VIP " + std::to_string(n));
    }
    EXPECT_EQ(ui.textOf(*ui.get(*vip->list()->seats()[0]->skin(), "s_info")), "Daily VIP gift and one extra build queue.");
    EXPECT_EQ(ui.textOf(*ui.get(*vip->list()->seats()[9]->skin(), "s_info")),
              "All VIP 9 benefits, plus the best daily VIP gift.");
}

TEST_F(RechargeTest, ThePaymentRowsShowTheirCaptionsAndTheFirstOpensItsPageWithEncodedValues) {
    open();
    const auto pay = page<kestoria::RechargeForAndroidView>();
    const auto& rows = pay->list()->seats();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(ui.textOf(*ui.get(*rows[0]->skin(), "introTxt")), "支付宝");
    EXPECT_EQ(ui.textOf(*ui.get(*rows[1]->skin(), "introTxt")), "Pay with PayPal");
    EXPECT_EQ(ui.textOf(*ui.get(*rows[1]->skin(), "priceTxt")), "");
    EXPECT_FALSE(ui.get(*rows[0]->skin(), "buyBtn")->visible());

    // Every tap acts, also on the row already chosen.
    clear();
    tapRow(*pay, 0);
    tapRow(*pay, 0);
    // With the raw account name the address would end in "&x=1" and carry a third key; encoded,
    // the whole name stays the value of Passport.
    const std::string page = api() + "Recharge_Alipay.aspx?ServerCode=" + testsupport::LoginScenario::SERVER_CODE +
                             "&Passport=" + ENCODED_ACCOUNT;
    EXPECT_EQ(opened(), (Lines{page, page}));
    EXPECT_TRUE(rows[0]->selected());
    // Opening the page goes through the browser alone and sends the game server nothing.
    EXPECT_EQ(requests(), (Lines{}));
}

// Both payment rows of a line lie inside the list's area, the gaps between them kept.
TEST_F(RechargeTest, BothPaymentRowsFitTheList) {
    open();
    const auto pay = page<kestoria::RechargeForAndroidView>();
    const auto& stage = *ui.stage();
    // The list's window: its width and height from where its container stands.
    const auto* holder = pay->list()->listSprite()->parent();
    // The container's origin is turned into stage coordinates because the rows' bounds below are
    // measured against the stage too; otherwise the edges could not be compared.
    const auto origin = holder->localToGlobal({0, 0});
    const platform::Rectangle area{origin.x, origin.y, double(pay->list()->width), double(pay->list()->height)};
    const auto& rows = pay->list()->seats();
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& row : rows) {
        const auto box = row->skin()->getBounds(stage);
        EXPECT_GE(box.left(), area.left());
        EXPECT_LE(box.right(), area.right());
    }
    // Measured from the right edge of the first row to the left edge of the second, so overlapping
    // rows would give a negative number.
    EXPECT_EQ(rows[1]->skin()->getBounds(stage).left() - rows[0]->skin()->getBounds(stage).right(), 12);
}

// A payment page the browser cannot open is told in the alert, for either row; a page it opens
// is not.
TEST_F(RechargeTest, APaymentPageTheBrowserCannotOpenIsTold) {
    open();
    const auto pay = page<kestoria::RechargeForAndroidView>();
    const std::string told = kestoria::Language::getLanguage(kestoria::InterNet::CANNOT_OPEN_TEXT);
    for (const std::string body : {"exit 0", "exit 2"}) {
        browser.setBody(body);
        for (const int row : {0, 1}) {
            // The count before the tap is kept because opened() grows over all four rounds. Row 1
            // gets its page too, since open() left the pre-validation answering "1,ok".
            const auto before = opened().size();
            tapRow(*pay, row);
            ASSERT_EQ(opened().size(), before + 1) << body << " row " << row;
            // The browser's exit status arrives only after the tap has returned, so the alert may
            // be read only once no browser is awaited any more.
            ASSERT_TRUE(clock.runUntil([] { return platform::Browser::awaited() == 0; }));
            pump();
            EXPECT_EQ(alert(), body == "exit 0" ? std::nullopt : std::optional<std::string>(told)) << body << " row " << row;
            if (alert()) {
                ui.tap(*kestoria::AlertController::Instance()->closeButton()->skin());
                pump();
            }
        }
    }
}

TEST_F(RechargeTest, ThePreValidationOpensTheSecondPageOnlyWhenItsFlagReadsAsOne) {
    struct Case {
        std::optional<std::string> reply;
        bool opens;
        std::optional<std::string> alert;
    };
    // The flag before the comma is read as a number, so " 1" and "01" pass like "1". A refusal
    // shows the text after the comma, here "no"; a failed call opens nothing and shows nothing.
    const Case cases[] = {
        {"1,ok", true, std::nullopt}, {" 1,ok", true, std::nullopt}, {"01,ok", true, std::nullopt},
        {"0,no", false, "no"},        {std::nullopt, false, std::nullopt},
    };
    open();
    const auto pay = page<kestoria::RechargeForAndroidView>();
    clear();
    // preValidations() counts from the start of the app, so this running total proves exactly one
    // more call per tap, whatever the previous answer was.
    std::size_t asked = 0;
    for (const Case& c : cases) {
        const std::string label = c.reply.value_or("(failed)");
        preValidateAnswers(c.reply);
        const auto before = opened().size();
        tapRow(*pay, 1);
        ASSERT_EQ(preValidations(), ++asked) << label;
        const auto check = standins().web().requests().back();
        EXPECT_EQ(check.path, "/_.aspx") << label;
        EXPECT_EQ(check.param("GameCode"), "KV_EN") << label;
        // param() gives the decoded value, hence the comparison with the plain account name. The
        // missing key "x" below shows that the & inside the name did not split the query.
        EXPECT_EQ(check.param("Passport"), ACCOUNT) << label;
        EXPECT_EQ(check.query.count("x"), 0u) << label;
        const Lines now = opened();
        if (c.opens) {
            ASSERT_EQ(now.size(), before + 1) << label;
            // Unlike the first row's page, this address also carries GameCode, ahead of ServerCode
            // and Passport.
            EXPECT_EQ(now.back(), api() + "Recharge_Paypal.aspx?GameCode=KV_EN&ServerCode=" +
                                      testsupport::LoginScenario::SERVER_CODE + "&Passport=" + ENCODED_ACCOUNT)
                << label;
        } else {
            EXPECT_EQ(now.size(), before) << label;
        }
        EXPECT_EQ(alert(), c.alert) << label;
        // The alert must be closed before the next case: the failed call follows "0,no" and
        // expects no alert, but would still find the "no" left from before.
        if (c.alert) {
            ui.tap(*kestoria::AlertController::Instance()->closeButton()->skin());
            pump();
        }
    }
    EXPECT_EQ(requests(), (Lines{}));
}

TEST_F(RechargeTest, WithTopUpLockedTheWindowStillOpensOnThePaymentTabAndTheTabsTakeNoTap) {
    open("1,ok", false);
    EXPECT_NE(page<kestoria::RechargeForAndroidView>(), nullptr);
    EXPECT_FALSE(window_->tabBar()->tabs()[1]->enabled());
    clear();
    // The tap lands on a disabled tab. Had the VIP page come up, the page type would differ and a
    // 200/13 would stand in the cleared request list.
    showTab(1);
    EXPECT_NE(page<kestoria::RechargeForAndroidView>(), nullptr);
    EXPECT_EQ(requests(), (Lines{}));
}

}  // namespace
