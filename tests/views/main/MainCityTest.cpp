#include "views/main/MainCity.h"

#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "classes/PopWiewController.h"
#include "classes/ViewController.h"
#include "models/CollectionProxy.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "support/AppFixture.h"
#include "support/ScenarioFile.h"
#include "views/announcement/AnnouncementView.h"
#include "views/component/list/ExTabBar.h"
#include "views/mail/MailBaseView.h"
#include "views/main/AfficheView.h"
#include "views/main/CdListView.h"
#include "views/main/UpgradeView.h"
#include "views/store/StoreBaseView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

using platform::Value;
using testsupport::ScriptField;
using testsupport::ScriptPacket;

namespace {

const std::string DIGEST = "0cc175b9c0f1b6a831c399e269772661";

// The demo account logged in: the city stands at level two with the demo's building list
// (B1 5, B4 3, B6 4, B10 2, B11 3, B13 1, B20 0, B23 1, B26 1); the pop-up's requests get answers.
class MainCityTest : public testsupport::AppFixture {
protected:
    void SetUp() override {
        auto s = testsupport::ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json");
        start(std::move(s));
        app().login(server(), "demo", DIGEST);
        pump();
        clear();
    }

    [[nodiscard]] std::shared_ptr<kestoria::MainCity> city() const {
        return std::dynamic_pointer_cast<kestoria::MainCity>(app().viewController().levelSecondView());
    }
    [[nodiscard]] std::shared_ptr<platform::MovieClip> spot(const std::string& id) const {
        auto found = city()->dis<platform::MovieClip>(id);
        if (!found) throw std::runtime_error("no hot-spot " + id);
        return found;
    }
    // "hidden", or the badge: "-" while it is hidden, else its text; "*" while the effect plays.
    [[nodiscard]] std::string look(const std::string& id) const {
        const auto s = spot(id);
        if (!s->visible()) return "hidden";
        const auto badge = ui.get(*s, "bLevel");
        std::string out = badge->visible() ? ui.textOf(*ui.get(*s, "bLevel/__txtLevel")) : "-";
        if (ui.get<platform::MovieClip>(*s, "bEffect")->isPlaying()) out += "*";
        return out;
    }
    [[nodiscard]] std::vector<std::string> looks(const std::vector<std::string>& ids) const {
        std::vector<std::string> out;
        for (const auto& id : ids) out.push_back(id + " " + look(id));
        return out;
    }
    void pushBuildings(Value table) {
        game().push(ScriptPacket(203, 1, {std::move(table)}));
        pump();
    }
    // The fields of every request of the command since the start, as text.
    [[nodiscard]] std::vector<std::string> sent(std::uint32_t c1, std::uint32_t c2) const {
        std::vector<std::string> out;
        for (const auto& p : packets()) {
            if (p.is(c1, c2)) out.push_back(p.fields.toString());
        }
        return out;
    }
    [[nodiscard]] int mailFrame() const { return spot("B28")->currentFrame(); }
    void newCity() {
        app().viewController().setLevelSecondView(nullptr);
        app().viewController().showMainCity();
    }

    const std::vector<std::string> shown{"B1", "B2", "B4", "B13", "B20", "B26"};
};

Value row(const char* id, const char* code, int level) { return Value::array({id, code, level}); }

}  // namespace

TEST_F(MainCityTest, EnteringTheGameShowsTheListedBuildingsWithoutEffectAtTheStartPosition) {
    ASSERT_NE(city(), nullptr);
    EXPECT_EQ(std::make_pair(city()->x(), city()->y()), std::make_pair(-530.0, -112.0));
    // Level 0 is shown without a badge; the first levels of a new city play no effect.
    EXPECT_EQ(looks(shown), (std::vector<std::string>{"B1 5", "B2 hidden", "B4 3", "B13 1", "B20 -", "B26 1"}));
    // The notice board's countdown mark starts hidden; no mail, so the marker is off.
    EXPECT_FALSE(ui.get(*spot("B27"), "timerIcon")->visible());
    EXPECT_EQ(mailFrame(), 1);

    // A city built anew shows the list kept from the last push at once, before its own 203/4
    // is answered, and the same levels arriving again play nothing.
    newCity();
    EXPECT_EQ(looks(shown), (std::vector<std::string>{"B1 5", "B2 hidden", "B4 3", "B13 1", "B20 -", "B26 1"}));
    pump();
    EXPECT_EQ(requests(), (Lines{"203/4"}));
    EXPECT_EQ(looks(shown), (std::vector<std::string>{"B1 5", "B2 hidden", "B4 3", "B13 1", "B20 -", "B26 1"}));
}

TEST_F(MainCityTest, TheCityIsDraggedWithinItsOverhangPastTheStage) {
    const auto dragBy = [this](double dx, double dy) {
        ui.pressAt({480, 250});
        ui.moveTo({481, 251});
        ui.moveTo({481 + dx, 251 + dy});
        ui.release();
        return std::make_pair(city()->x(), city()->y());
    };
    EXPECT_EQ(dragBy(100, 50), std::make_pair(-430.0, -62.0));
    EXPECT_EQ(dragBy(2000, 2000), std::make_pair(0.0, 0.0));
    EXPECT_EQ(dragBy(-3000, -3000), std::make_pair(-840.0, -360.0));  // 1800 x 1000 on 960 x 640
}

TEST_F(MainCityTest, ADragThatStartsOnABuildingOpensNoPopUpAndATapStillDoes) {
    const auto building = spot("B6");
    const platform::Point before = building->localToGlobal({0, 0});
    ui.drag(*building, 60, 40);
    pump();
    const platform::Point after = building->localToGlobal({0, 0});
    // The first of the four moves starts the drag; the scene follows the other three.
    EXPECT_EQ(std::make_pair(after.x - before.x, after.y - before.y), std::make_pair(45.0, 30.0));
    EXPECT_EQ(city()->currBuilding(), "");  // the release after the drag was no tap
    EXPECT_TRUE(sent(203, 2).empty());

    ui.tap(*building);
    pump();
    EXPECT_EQ(city()->currBuilding(), "B6");
    EXPECT_EQ(city()->upgrade()->parent(), kestoria::PopWiewController::Instance().root().get());
}

TEST_F(MainCityTest, ALaterPushPlaysTheEffectOnlyForARiseFromAboveZeroAndHidesWhatItLacks) {
    pushBuildings(Value::array({row("B1", "8001,0001", 6), row("B2", "8001,0002", 1), row("B13", "8001,0013", 1),
                                row("B20", "8001,0020", 1), row("B26", "8001,0026", 0)}));
    EXPECT_EQ(looks(shown), (std::vector<std::string>{"B1 6*", "B2 1", "B4 hidden", "B13 1", "B20 1", "B26 -"}));
    // The effect runs its timeline once and stops back on its empty first frame.
    advance(1000);
    const auto effect = ui.get<platform::MovieClip>(*spot("B1"), "bEffect");
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_EQ(effect->currentFrame(), 1);
    // A building back in the list after it was hidden keeps the level it had, so a rise plays.
    pushBuildings(Value::array({row("B4", "8001,0004", 4)}));
    EXPECT_EQ(look("B4"), "4*");
    EXPECT_EQ(look("B1"), "hidden");
}

TEST_F(MainCityTest, TheBuildingPopUpIsRefilledOnEveryPushForTheLastBuildingTappedEvenWhenClosed) {
    // No pop-up before the first tap: a push asks for nothing.
    pushBuildings(Value::array({row("B6", "8001,0006", 4), row("B13", "8001,0013", 1)}));
    EXPECT_TRUE(sent(203, 2).empty());

    ui.tap(*spot("B6"));
    pump();
    const auto popup = city()->upgrade();
    EXPECT_EQ(popup->parent(), kestoria::PopWiewController::Instance().root().get());
    EXPECT_NEAR(popup->x() + popup->width() / 2, 480, 1);
    EXPECT_NEAR(popup->y() + popup->height() / 2, 320, 1);
    EXPECT_EQ(kestoria::PopWiewController::Instance().currView(), nullptr);  // untracked
    EXPECT_EQ(city()->currBuilding(), "B6");
    EXPECT_EQ(sent(203, 2), (std::vector<std::string>{"B6"}));
    EXPECT_EQ(ui.textOf(*popup->dis("info_txt")), "Buy, store, enhance and dispatch your equipment here.");

    // Its Whse button (the demo unlocks the warehouse) takes it off the screen and opens the
    // item window on the warehouse, whose close button clears the way to the city again.
    ui.tap(*ui.get(*popup->dis("icon_group_mc"), "Whse"));
    EXPECT_EQ(popup->parent(), nullptr);
    const auto& window = kestoria::ViewController::Instance().levelThirdView();
    const auto* items = dynamic_cast<kestoria::StoreBaseView*>(window.get());
    ASSERT_TRUE(items);
    EXPECT_EQ(items->tabBar()->selectedIndex(), 0);
    ui.tap(*items->dis("close_btn"));
    clear();
    pushBuildings(Value::array({row("B6", "8001,0006", 5), row("B13", "8001,0013", 1)}));
    pushBuildings(Value::array({row("B6", "8001,0006", 5), row("B13", "8001,0013", 1)}));
    EXPECT_EQ(sent(203, 2), (std::vector<std::string>{"B6", "B6", "B6"}));
    EXPECT_EQ(popup->row()[2].toInt(), 5);
    EXPECT_EQ(popup->parent(), nullptr);  // refilled, not shown
    // The barracks also ask for the free-soldier state, on the tap and on each push.
    ui.tap(*spot("B13"));
    pushBuildings(Value::array({row("B6", "8001,0006", 5), row("B13", "8001,0013", 2)}));
    // (The warehouse's list request, 207/7, reaches the server after the clear.)
    EXPECT_EQ(requests(), (Lines{"207/7", "203/2", "203/2", "203/2", "205/8", "203/2", "205/8"}));
    EXPECT_EQ(city()->upgrade(), popup);  // one pop-up per city
    // A list without the last building tapped leaves the pop-up as it was.
    clear();
    pushBuildings(Value::array({row("B6", "8001,0006", 5)}));
    EXPECT_EQ(requests(), Lines{});
    EXPECT_EQ(popup->row()[0].toString(), "B13");
}

TEST_F(MainCityTest, OnlyATapOnTheMailboxTakesTheCitysMailMarkerOff) {
    game().push(ScriptPacket(300, 1, {Value::array({"mail"})}));
    pump();
    EXPECT_EQ(mailFrame(), 2);
    // Mail opened from elsewhere (its reply raised) leaves the city's marker on.
    game().push(ScriptPacket(300, 3, {true, ""}));
    pump();
    ASSERT_EQ(timeline(), (Lines{"EVENT_RECEIVE_NEW_MAIL", "EVENT_OPENMAILBACK"}));
    EXPECT_EQ(mailFrame(), 2);
    // A city built while new mail waits starts with the marker on (the head-up display took the
    // flag down when the mail was opened, so a new mail comes first).
    game().push(ScriptPacket(300, 1, {Value::array({"mail"})}));
    pump();
    newCity();
    EXPECT_EQ(mailFrame(), 2);

    ui.tap(*spot("B28"));
    EXPECT_EQ(mailFrame(), 1);
    EXPECT_FALSE(kestoria::ModelLocator::Instance().collectionProxy().hasNewMail);
    EXPECT_NE(dynamic_cast<kestoria::MailBaseView*>(app().viewController().levelThirdView().get()), nullptr);
    newCity();
    EXPECT_EQ(mailFrame(), 1);
}

TEST_F(MainCityTest, TheNoticeBoardOpensAtLevelThree) {
    ui.tap(*spot("B27"));
    EXPECT_NE(dynamic_cast<kestoria::AnnouncementView*>(app().viewController().levelThirdView().get()), nullptr);
    EXPECT_EQ(city()->currBuilding(), "");
}

TEST_F(MainCityTest, TheCooldownQueueAndTheNoticeBoardCloseAndTheCityTakesTapsAgain) {
    auto& views = app().viewController();
    // The demo's notice passes over every layer, the notice board's close button among them:
    // the pass ends first.
    for (int i = 0; i < 600 && kestoria::AfficheView::instance()->moving(); ++i) advance(100);
    const auto hud = std::dynamic_pointer_cast<kestoria::BaseView>(views.levelFirstView());
    ASSERT_NE(hud, nullptr);
    const std::pair<std::shared_ptr<platform::DisplayObject>, std::type_index> openers[] = {
        {hud->dis("cdBtn"), typeid(kestoria::CdListView)}, {spot("B27"), typeid(kestoria::AnnouncementView)}};
    for (const auto& [opener, kind] : openers) {
        ASSERT_NE(opener, nullptr);
        ui.tap(*opener);
        const auto window = std::dynamic_pointer_cast<kestoria::BaseView>(views.levelThirdView());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(std::type_index(typeid(*window)), kind);
        const auto close = window->dis("closeBtn");
        ASSERT_NE(close, nullptr) << kind.name();
        ui.tap(*close);
        EXPECT_EQ(window->parent(), nullptr) << kind.name();
        ui.tap(*spot("B6"));
        pump();
        EXPECT_EQ(city()->currBuilding(), "B6") << kind.name();
        ui.tap(*city()->upgrade()->dis("closeBtn"));
    }
}

TEST_F(MainCityTest, ACityReplacedTakesItsPopUpAlongAndHearsNoMorePushes) {
    ui.tap(*spot("B6"));
    pump();
    const auto popup = city()->upgrade();
    ASSERT_NE(popup->parent(), nullptr);
    const std::weak_ptr<kestoria::MainCity> old = city();
    newCity();
    pump();
    EXPECT_EQ(popup->parent(), nullptr);
    clear();
    pushBuildings(Value::array({row("B6", "8001,0006", 5)}));
    game().push(ScriptPacket(300, 1, {Value::array({"mail"})}));
    pump();
    EXPECT_EQ(requests(), Lines{});  // neither the old pop-up nor the new city (no tap yet) asks
    EXPECT_TRUE(old.expired());
}
