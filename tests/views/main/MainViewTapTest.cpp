/*
 * Taps the children of the head-up display and checks what follows: a window at level three, an
 * alert, a request to the game server or a change of the mail marker. Server pushes and app events
 * are the other inputs, for the order price, new mail and the feast windows. The view controller
 * keeps the level-three window between steps, so tests that open several in a row set it to null
 * before each one. Requests are counted from the last clear(), which is why it comes right before
 * the taps under test.
 */
#include "views/main/MainView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/CollectionProxy.h"
#include "platform/display/MovieClip.h"
#include "views/AlertController.h"
#include "views/component/IconButton.h"
#include "views/component/TextButton.h"
#include "views/feast/FeastBaseView.h"
#include "views/feast/FeastPrepareView.h"
#include "views/mail/MailBaseView.h"
#include "views/main/CdListView.h"
#include "views/main/MainViewTest.h"
#include "views/rank/RankBaseView.h"
#include "views/topUp/RechargeBaseView.h"
#include "views/worship/WorshipView.h"

#include <typeindex>

using namespace maintest;

namespace {

class MainViewTapTest : public MainViewTest {
protected:
    void tap(std::string_view child) { ui.tap(*hud()->dis(child)); }
    // Reads the controller's current window on every call; null means that none is open.
    [[nodiscard]] const std::shared_ptr<kestoria::BaseView>& window() const {
        return app().viewController().levelThirdView();
    }
    [[nodiscard]] std::shared_ptr<platform::MovieClip> mail() const {
        return hud()->dis<platform::MovieClip>("emailBtn");
    }
    [[nodiscard]] bool hasNewMail() const { return kestoria::ModelLocator::Instance().collectionProxy().hasNewMail; }
    // Pumps after the push, so a test can check the effect as soon as this returns.
    void push(std::uint16_t c1, std::uint16_t c2, std::vector<testsupport::ScriptField> fields) {
        game().push(ScriptPacket(c1, c2, std::move(fields)));
        pump();
    }
};

}  // namespace

TEST_F(MainViewTapTest, EachButtonOpensItsWindowAtLevelThree) {
    enter();
    const struct {
        const char* child;
        std::type_index window;
    } cases[] = {
        {"rankIcon1", typeid(kestoria::RankBaseView)},   {"worshipIcon1", typeid(kestoria::WorshipView)},
        {"feastIcon1", typeid(kestoria::FeastBaseView)}, {"topUpBtn", typeid(kestoria::RechargeBaseView)},
        {"cdBtn", typeid(kestoria::CdListView)},         {"emailBtn", typeid(kestoria::MailBaseView)},
    };
    for (const auto& c : cases) {
        app().viewController().setLevelThirdView(nullptr);  // the last window covers the display
        tap(c.child);
        ASSERT_NE(window(), nullptr) << c.child;
        // typeid of the dereferenced pointer gives the window's dynamic type, so the match is
        // exact and a class derived from the expected one would fail.
        EXPECT_EQ(std::type_index(typeid(*window())), c.window) << c.child;
        EXPECT_EQ(window()->parent(), app().viewController().levelThirdLayer().get()) << c.child;
    }
}

TEST_F(MainViewTapTest, ATextFieldADisabledButtonAndTheSettingsButtonDoNothing) {
    enter();
    // Both buttons react when enabled, as the tests for the windows and for buying orders show, so
    // the silence below comes from the disabling.
    hud()->orderButton()->setEnabled(false);
    hud()->cdButton()->setEnabled(false);
    clear();
    for (const char* child : {"sys_time_txt", "btn_order", "cdBtn", "setBtn"}) {
        tap(child);
        EXPECT_EQ(window(), nullptr) << child;
        EXPECT_EQ(alert(), std::nullopt) << child;
    }
    // Gives a request made by one of the taps the chance to go out before the list is read.
    pump();
    EXPECT_EQ(requests(), std::vector<std::string>{});
}

TEST_F(MainViewTapTest, BuyingOrdersAsksWithThePriceAndSendsOnOk) {
    enter();
    // A price of 0 still asks first and sends on OK; the refused case uses another price, 40, and
    // must send nothing.
    const struct {
        int price;
        bool ok;
    } cases[] = {{25, true}, {0, true}, {40, false}};
    for (const auto& c : cases) {
        // The values stay the same in each round; only the order price changes, and the question
        // has to quote the latest one, such as "spend 25 Rubies".
        pushStatus({350, 12000, 50000, 800, 2000, 6400, 20000, 150, 320, 18, 20}, 1, 1, c.price);
        // Makes the count of 200/12 below belong to this round alone.
        clear();
        tap("btn_order");
        EXPECT_EQ(alert(), "Are you sure you want to spend " + std::to_string(c.price) +
                               " Rubies to buy more attack orders?");
        const auto& box = kestoria::AlertController::Instance();
        ui.tap(*(c.ok ? box->okButton() : box->noButton())->skin());
        pump();
        EXPECT_EQ(alert(), std::nullopt);
        EXPECT_EQ(count("200/12"), c.ok ? 1 : 0) << c.price;
    }
}

TEST_F(MainViewTapTest, TheMailMarkerPlaysWhileNewMailWaits) {
    enter();
    EXPECT_FALSE(mail()->isPlaying());
    EXPECT_EQ(mail()->currentFrame(), 1);

    // A new mail starts it; opening one or deleting mails stops it, whatever else is unread.
    for (const int done : {3, 5}) {
        push(300, 1, {"a mail"});
        EXPECT_TRUE(mail()->isPlaying());
        // Lets the clip leave frame 1; otherwise the later check that it is back on frame 1 would
        // prove nothing.
        seconds(1);
        EXPECT_GT(mail()->currentFrame(), 1);
        push(300, done, {true, ""});
        EXPECT_FALSE(mail()->isPlaying()) << "300/" << done;
        EXPECT_EQ(mail()->currentFrame(), 1) << "300/" << done;
        // The flag in the model has to fall together with the marker, or the two would disagree
        // about waiting mail.
        EXPECT_FALSE(hasNewMail()) << "300/" << done;
    }

    // A tap stops it and opens the mail window.
    push(300, 1, {"a mail"});
    // Without the flag set here, finding it cleared after the tap would say nothing about the tap.
    ASSERT_TRUE(hasNewMail());
    tap("emailBtn");
    EXPECT_FALSE(mail()->isPlaying());
    EXPECT_EQ(mail()->currentFrame(), 1);
    EXPECT_FALSE(hasNewMail());
    EXPECT_TRUE(dynamic_cast<kestoria::MailBaseView*>(window().get()));
}

TEST_F(MainViewTapTest, TheFeastEventsOpenTheirWindowsWhileTheDisplayIsUp) {
    enter();
    const struct {
        std::string_view event;
        std::type_index window;
    } cases[] = {
        {kestoria::GameDefine::EVENT_NEW_PREPARE_FEAST_VIEW, typeid(kestoria::FeastPrepareView)},
        {kestoria::GameDefine::EVENT_FEAST_DISCOUNT_FEAST, typeid(kestoria::FeastBaseView)},
    };
    for (const auto& c : cases) {
        // Each event has to open a window by itself, so the one from the round before is taken
        // away first.
        app().viewController().setLevelThirdView(nullptr);
        app().dispatchEvent(platform::Event(c.event));
        ASSERT_NE(window(), nullptr) << c.event;
        EXPECT_EQ(std::type_index(typeid(*window())), c.window) << c.event;
    }
    // Gone with the display: another level-one view hears neither.
    app().viewController().showLoginView();
    for (const auto& c : cases) {
        app().dispatchEvent(platform::Event(c.event));
        // Null here also means that the feast window left from the loop above went with the
        // display.
        EXPECT_EQ(window(), nullptr) << c.event;
    }
}
