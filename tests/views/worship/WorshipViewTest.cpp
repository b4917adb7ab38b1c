/*
 * Drives the worship window inside the headless app against a scripted server and checks what it
 * shows, asks and sends. A test scripts the replies to 205/24 (the worship data) and 205/25 (the
 * worship result), enters the city at a chosen level, opens the window and taps it through the UI
 * driver. The scripted replies have to be in place before the city is entered, and the window
 * opens only after that. Helpers then read the five seats back as text, icon names and running
 * animations, while the request log shows what reached the server.
 */
#include "views/worship/WorshipView.h"

#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "support/AppFixture.h"
#include "support/LoginScenario.h"
#include "support/ScriptPacket.h"
#include "utils/ObjectUtils.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"
#include "views/component/list/ListComponet.h"
#include "views/tip/SimpleTxtTip.h"
#include "views/worship/GodItemRender.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using platform::Value;
using testsupport::ScriptField;
using testsupport::ScriptPacket;

namespace {

// A god row: id, unlocked, unlock condition, price, award.
Value god(ScriptField id, bool unlocked, int price = 0) {
    // The award is derived from the price, so the two texts of a seat can't be mistaken for each
    // other: a price of 20 gives "Gold x200". The condition is 40 in each row, which a locked seat
    // shows as "Unlocks at: 40".
    return Value::array({id.value, unlocked, 40, price, "Gold x" + std::to_string(price * 10)});
}

std::vector<ScriptField> gods(Value::ArrayData rows, int allPrice = 300) {
    // The last field is the price of worshipping all gods at once. It is separate from the row
    // prices and appears in costTxt and in the worship-all question.
    return {true, "", Value(std::move(rows)), allPrice};
}

// The player's status at a level.
std::vector<ScriptField> player(int level) {
    // Only the level varies, so a difference between two statuses can come from nothing else.
    return {"Alder", level, 350, 12000, 50000, 800, 2000, 6400, 20000, 150, 320, 18, 20, false, false, false,
            false, false, 1, "6001,0003", 1, "1", 3, 2, 10, "Welcome.", "Oakshield"};
}

class WorshipViewTest : public testsupport::AppFixture {
protected:
    // bitNum is static and would otherwise carry its value from one test into the next in the same
    // process.
    void SetUp() override { kestoria::GodItemRender::bitNum = 0; }

    // The city with the player at `level`, against a server that answers the worship data from
    // the rules given (none: no answer) and every worship with `result`.
    void enterWith(int level, testsupport::Scenario s, std::vector<ScriptField> result = {true, "", "A blessing!"}) {
        // The worship reply is added first because the scenario is moved away on entering. The
        // status is pushed once the app is in the city, so the requested level is the latest one
        // when the window opens.
        s.game.on(205, 25).send(205, 25, std::move(result));
        enter(std::move(s));
        game().push(ScriptPacket(200, 5, player(level)));
        pump();
    }
    void enterWith(int level, std::optional<std::vector<ScriptField>> data,
                   std::vector<ScriptField> result = {true, "", "A blessing!"}) {
        testsupport::Scenario s = testsupport::LoginScenario::entered();
        if (data) s.game.on(205, 24).send(205, 24, std::move(*data));
        enterWith(level, std::move(s), std::move(result));
    }
    void open() {
        app().viewController().showSacirficeView();
        pump();
        // Holding the window here keeps the object alive after it closes, so a test can still
        // inspect it.
        view_ = std::dynamic_pointer_cast<kestoria::WorshipView>(app().viewController().levelThirdView());
        ASSERT_NE(view_, nullptr);
    }
    void open(int level, std::optional<std::vector<ScriptField>> data,
              std::vector<ScriptField> result = {true, "", "A blessing!"}) {
        enterWith(level, std::move(data), std::move(result));
        open();
    }
    [[nodiscard]] kestoria::GodItemRender& seat(int k) const { return *view_->god(k); }
    [[nodiscard]] std::string text(int k, const std::string& name) const { return ui.textOf(*ui.get(*seat(k).skin(), name)); }
    [[nodiscard]] std::string icon(int k, const std::string& name) const {
        const auto box = ui.get<platform::DisplayObjectContainer>(*seat(k).skin(), name);
        // An empty box yields an empty string, which is how the tests see that a seat shows no
        // icon; otherwise only the first child counts.
        return box->numChildren() ? kestoria::ObjectUtils::GetClassName(*box->getChildAt(0)) : "";
    }
    // The seats whose worship animation runs from frame 2.
    [[nodiscard]] std::vector<int> animated() const {
        std::vector<int> out;
        for (int k = 1; k <= 5; ++k) {
            // Both conditions are needed: a clip that plays while hidden, or shows while stopped,
            // is not counted. Seats are numbered from 1 and come out in ascending order.
            const auto& clip = seat(k).animation();
            if (clip->visible() && clip->isPlaying()) out.push_back(k);
        }
        return out;
    }
    void tap(const platform::DisplayObject& object) {
        ui.tap(object);
        pump();
    }
    void answer(bool yes) {
        const auto& alert = kestoria::AlertController::Instance();
        tap(*(yes ? alert->okButton() : alert->noButton())->skin());
    }

    std::shared_ptr<kestoria::WorshipView> view_;
};

TEST_F(WorshipViewTest, WorshipAllIsEnabledFromLevelEightyAsTheLevelStandsWhenTheDataArrive) {
    open(80, gods({god(1, true, 50)}));
    // Opening the window sends the data request ahead of the status request.
    EXPECT_EQ(requests(), (Lines{"205/24", "200/5"}));
    EXPECT_TRUE(view_->allCreatBtn()->enabled());
    struct Case {
        int levelAtData;
        int levelAfter;
        bool enabled;
    };
    // The expected state flips on each pass, from enabled at the opening to false, true and false,
    // so a button that ignored the new data would fail. In the first case level 79 disables it and
    // the later 99 does not bring it back.
    for (const Case c : {Case{79, 99, false}, Case{80, 10, true}, Case{12, 80, false}}) {
        game().push(ScriptPacket(200, 5, player(c.levelAtData)));
        // The status must go ahead of the data, since the level known when the data arrive decides
        // the button.
        game().push(ScriptPacket(205, 24, gods({god(1, true, 50)})));
        pump();
        EXPECT_EQ(view_->allCreatBtn()->enabled(), c.enabled) << c.levelAtData;
        // A later status alone leaves the button as it is.
        game().push(ScriptPacket(200, 5, player(c.levelAfter)));
        pump();
        EXPECT_EQ(view_->allCreatBtn()->enabled(), c.enabled) << c.levelAtData;
    }
}

TEST_F(WorshipViewTest, UnlockedGodsShowTheirPictureNamePriceAndAwardAndLockedOnesTheirCondition) {
    // The locked gods carry prices of 40 and 50, so their empty price and award texts show that
    // the seat hides the values, not that there were none.
    open(90, gods({god(1, true, 10), god(2, true, 20), god(3, true, 30), god(4, false, 40), god(5, false, 50)}, 300));
    EXPECT_EQ(ui.textOf(*view_->dis("costTxt")), "300Rubies");
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(icon(k, "iconMc"), "god_0" + std::to_string(k)) << k;
        EXPECT_EQ(icon(k, "smallIcon"), "worship.InformationLabel") << k;
        EXPECT_EQ(text(k, "rubyTxt"), std::to_string(k * 10) + " Rubies") << k;
        EXPECT_EQ(text(k, "awardTxt"), "Gold x" + std::to_string(k * 100)) << k;
        EXPECT_EQ(text(k, "unlockTxt"), "") << k;
    }
    EXPECT_EQ(text(1, "god_name"), "God of War");
    for (int k = 4; k <= 5; ++k) {
        EXPECT_EQ(icon(k, "iconMc"), "worship.IconLock") << k;
        EXPECT_EQ(icon(k, "smallIcon"), "") << k;
        EXPECT_EQ(text(k, "unlockTxt"), "Unlocks at: 40") << k;
        EXPECT_EQ(text(k, "rubyTxt"), "") << k;
        EXPECT_EQ(text(k, "awardTxt"), "") << k;
        EXPECT_EQ(text(k, "god_name"), "") << k;
    }

    // A locked god asks nothing and sends nothing.
    clear();
    tap(*seat(4).skin());
    EXPECT_EQ(alert(), std::nullopt);
    EXPECT_EQ(requests(), (Lines{}));
}

TEST_F(WorshipViewTest, WorshipAllAnimatesTheSeatsUpToTheLastUnlockedGodAndNeverMoreThanFive) {
    struct Case {
        const char* title;
        Value::ArrayData rows;
        std::vector<int> animated;
        const char* name5;
        const char* icon5;
    };
    // In the second case gods 1 to 4 are locked yet animate, because god 5 after them is unlocked.
    // In the third, id 7 sits in the fifth row: its seat gets the error icon and no name, and the
    // animation still covers just five seats.
    const Case cases[] = {
        {"gods 1 to 3", {god(1, true), god(2, true), god(3, true), god(4, false), god(5, false)}, {1, 2, 3}, "", "worship.IconLock"},
        {"only god 5", {god(1, false), god(2, false), god(3, false), god(4, false), god(5, true)}, {1, 2, 3, 4, 5},
         "God of Fortune", "god_05"},
        {"a god 7", {god(1, false), god(2, false), god(3, false), god(4, false), god(7, true)}, {1, 2, 3, 4, 5}, "",
         "IconError"},
    };
    // Each window gets its case's rows, when it opens and when it asks again after the worship.
    testsupport::Scenario s = testsupport::LoginScenario::entered();
    // Two replies for each of three cases make six, used in order. A window that asked once too
    // often or too seldom would leave the following case with the wrong rows.
    for (const Case& c : cases) s.game.on(205, 24).times(2).send(205, 24, gods(c.rows, 120));
    enterWith(80, std::move(s));
    for (const Case& c : cases) {
        open();
        EXPECT_EQ(text(5, "god_name"), c.name5) << c.title;
        EXPECT_EQ(icon(5, "iconMc"), c.icon5) << c.title;
        clear();
        tap(*view_->allCreatBtn()->skin());
        EXPECT_EQ(alert(), "Are you sure you want to spend 120 Rubies to worship?") << c.title;
        answer(true);
        EXPECT_EQ(animated(), c.animated) << c.title;
        EXPECT_EQ(requests(), (Lines{"205/25", "205/24"})) << c.title;
        // Worship-all uses the same command as a single god, with 0 in place of the god's id.
        EXPECT_EQ(sent(205, 25), (Lines{"0"})) << c.title;
    }
}

TEST_F(WorshipViewTest, YesOnAGodAnimatesItsSeatAndASuccessFloatsTheResultAndAsksOnceAgain) {
    open(10, gods({god(1, true, 10), god(2, true, 20), god(3, true, 30), god(4, false), god(5, false)}));
    // Worship-all before level 80 does nothing.
    clear();
    tap(*view_->allCreatBtn()->skin());
    EXPECT_EQ(alert(), std::nullopt);

    tap(*seat(3).skin());
    EXPECT_EQ(alert(), "Are you sure you want to spend 30 Rubies to worship?");
    // Declining must leave no trace, neither a request nor a running animation, before the same
    // seat is tapped again.
    answer(false);
    EXPECT_EQ(requests(), (Lines{}));
    EXPECT_EQ(animated(), (std::vector<int>{}));

    tap(*seat(3).skin());
    answer(true);
    EXPECT_EQ(sent(205, 25), (Lines{"3"}));
    EXPECT_EQ(requests(), (Lines{"205/25", "205/24"}));
    EXPECT_EQ(seat(3).animation()->currentFrame() >= 2, true);
    const auto& tip = kestoria::SimpleTxtTip::getInstance();
    EXPECT_EQ(tip.field()->text(), "A blessing!");
    // The tip's centre, its left edge plus half its width, has to lie within 5 of x = 500,
    // whatever width the text gives it.
    EXPECT_NEAR(tip.board()->x() + tip.board()->width() / 2, 500, 5);
}

TEST_F(WorshipViewTest, ARefusedWorshipShowsTheServersTextAndTheAnimationPlaysOn) {
    open(10, gods({god(1, true, 10), god(2, false), god(3, false), god(4, false), god(5, false)}),
         {false, "Not enough rubies."});
    clear();
    tap(*seat(1).skin());
    answer(true);
    EXPECT_EQ(alert(), "Not enough rubies.");
    // Unlike a success, a refusal is not followed by another 205/24.
    EXPECT_EQ(requests(), (Lines{"205/25"}));
    EXPECT_EQ(animated(), (std::vector<int>{1}));
}

TEST_F(WorshipViewTest, CloseDestroysTheWindowWhichNoLongerHearsRepliesAndIsReplacedSafely) {
    // Level 80 would be enough for worship-all, so the missing data alone keep the button from
    // asking.
    open(80, std::nullopt);
    // Before any data, worship-all does nothing.
    tap(*view_->allCreatBtn()->skin());
    EXPECT_EQ(alert(), std::nullopt);

    tap(*ui.get(*view_->dis(), "close_btn"));
    EXPECT_EQ(view_->parent(), nullptr);
    EXPECT_EQ(view_->dis(), nullptr);
    EXPECT_EQ(view_->list(), nullptr);
    clear();
    game().push(ScriptPacket(205, 24, gods({god(1, true, 10)})));
    // A window still listening would answer this success by asking for the data again, so the
    // empty request list below proves it is detached.
    game().push(ScriptPacket(205, 25, {true, "", "Late"}));
    pump();
    EXPECT_EQ(requests(), (Lines{}));
    // The level-three slot still holds it; replacing it destroys it again.
    EXPECT_EQ(app().viewController().levelThirdView(), view_);
    // The old window has already lost its display and list here, so destroying it must also work
    // on one that was taken down before.
    app().viewController().showSacirficeView();
    pump();
    EXPECT_NE(app().viewController().levelThirdView(), view_);
}

}  // namespace
