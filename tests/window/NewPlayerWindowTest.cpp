// The client as a new player meets it: the real executable in a window on a virtual display,
// driven with real X input, from an empty data folder against the stand-ins on free ports.
#include "classes/GameApp.h"
#include "classes/PopWiewController.h"
#include "classes/ViewController.h"
#include "platform/backend/StageImage.h"
#include "support/AppFixture.h"
#include "support/BackgroundProgram.h"
#include "support/PackagedAssets.h"
#include "support/RealTimeWait.h"
#include "support/StandInProgram.h"
#include "support/TempFolder.h"
#include "support/XWindowDriver.h"
#include "support/XvfbServer.h"
#include "platform/display/MovieClip.h"
#include "views/conquest/ConquestView.h"
#include "views/create/CreateStep1.h"
#include "views/leader/BaseLeader.h"
#include "views/leader/LeaderControl.h"
#include "views/leader/LeaderFactory.h"
#include "views/leader/LeaderView.h"
#include "views/login/LoginMainView.h"
#include "views/main/CdListView.h"
#include "views/main/MainCity.h"
#include "views/main/UpgradeView.h"
#include "views/menu/MenuView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using platform::Point;
using testsupport::BackgroundProgram;
using testsupport::XWindowDriver;

namespace {

// How long a real program may take to show what it was asked for, generous for a loaded
// machine and a sanitizer build; a run that works waits far less. Named apart from the fixture's
// own WAIT_MS, which a test body would otherwise find first.
constexpr int REAL_TIME_WAIT_MS = 60000;
const std::string NAME = "Alder";

bool waitUntil(const std::function<bool()>& done) { return testsupport::waitInRealTime(done, REAL_TIME_WAIT_MS); }

// Where the controls of the road lie on the stage, taken from the same road walked in the
// headless app first (the window shows the stage at its design size, so stage points are
// window points).
struct Road {
    Point portrait, nameField, enter;
    std::uint32_t nameFieldColour = 0;  // where nothing is typed yet
    // Lesson 1 on the first conquest map: a point of its first frame's panel and its colour
    // there once the frame shows, then where each of its five taps lands.
    Point lessonPanel;
    std::uint32_t lessonPanelColour = 0;
    std::vector<Point> lessonTaps;
    Point lessonHotSpot, lessonQueueClose;  // the cooldown lesson named next
    Point menuButton, citySeat;
    Point dragFrom, dragTo;
    Point cooldownButton, cooldownClose;
    Point buildingAfterDrag;
    static constexpr int DRAG_STEPS = 6;
    [[nodiscard]] Point dragStep(int i) const {
        return {dragFrom.x + (dragTo.x - dragFrom.x) * i / DRAG_STEPS, dragFrom.y + (dragTo.y - dragFrom.y) * i / DRAG_STEPS};
    }
};

class NewPlayerWindowTest : public testsupport::AppFixture {
protected:
    // Before the fixture takes the browser off the search path, which Xvfb is found on.
    static void SetUpTestSuite() { (void)testsupport::XvfbServer::shared(); }

    // Walks a new player's road headless from the start screen through lesson 1 and the
    // cooldown lesson to the city, noting each point; fails the test where the road breaks.
    Road walkToCity() {
        Road road;
        start();
        auto* screen = dynamic_cast<kestoria::LoginMainView*>(app().viewController().levelFirstView().get());
        if (!screen) throw std::runtime_error("no start screen");
        const auto panel = screen->createView();
        road.portrait = ui.centreOf(*panel->dis("hero2"));
        road.nameField = ui.centreOf(*panel->dis("text_nickname"));
        road.enter = ui.centreOf(*panel->dis("okBtn"));
        road.nameFieldColour = platform::StageImage(*stage).pixel(static_cast<int>(road.nameField.x),
                                                                  static_cast<int>(road.nameField.y));
        ui.tap(*panel->dis("hero2"));
        ui.tap(*panel->dis("text_nickname"));
        ui.typeKeys(NAME);
        ui.tap(*panel->dis("okBtn"));
        pump();

        // A new player enters on the first conquest map, lesson 1 on top at its first frame.
        if (!std::dynamic_pointer_cast<kestoria::ConquestView>(app().viewController().levelSecondView())) {
            throw std::runtime_error("the new player did not reach the first conquest map");
        }
        const auto lesson = app().leader()->leaderView();
        if (!lesson || !lesson->parent() || lesson->clip()->currentFrame() != 1) {
            throw std::runtime_error("lesson 1 does not show on the conquest map");
        }
        const auto firstPanel = lesson->clip()->getChildByName("item_mc1");
        road.lessonPanel = ui.centreOf(*firstPanel);
        road.lessonPanelColour = platform::StageImage(*stage).pixel(static_cast<int>(road.lessonPanel.x),
                                                                    static_cast<int>(road.lessonPanel.y));
        // Each step ends with a tap on the overlay, away from its skip control: on the step's panel.
        for (int frame = 1; frame <= 5; ++frame) {
            if (lesson->clip()->currentFrame() != frame) throw std::runtime_error("lesson 1 skipped a frame");
            const platform::Point at = ui.centreOf(*lesson->clip()->getChildByName(frame == 3 ? "info_mc3" : frame == 5 ? "s_hint" : "item_mc1"));
            road.lessonTaps.push_back(at);
            ui.tapAt(at);
            pump();
        }
        // The server names the cooldown lesson next, shown at once; its hot-spot opens the queue.
        const auto next = app().leader()->leaderView();
        if (next == lesson || !next->parent() || next->clip()->currentFrame() != 26) {
            throw std::runtime_error("the cooldown lesson does not follow lesson 1");
        }
        const auto spots = app().leader()->factory().mode()->hotSpots();
        if (spots.size() != 1) throw std::runtime_error("the cooldown lesson has no hot-spot");
        road.lessonHotSpot = ui.centreOf(*spots[0]);
        ui.tap(*spots[0]);
        pump();
        std::shared_ptr<kestoria::CdListView> lessonQueue;
        const auto& popUps = kestoria::PopWiewController::Instance().root();
        for (int i = 0; i < popUps->numChildren() && !lessonQueue; ++i) {
            lessonQueue = std::dynamic_pointer_cast<kestoria::CdListView>(popUps->getChildAt(i));
        }
        if (!lessonQueue || !lessonQueue->dis("closeBtn")) throw std::runtime_error("the lesson's hot-spot opened no cooldown queue");
        road.lessonQueueClose = ui.centreOf(*lessonQueue->dis("closeBtn"));
        ui.tap(*lessonQueue->dis("closeBtn"));
        pump();

        // The head-up display's menu takes the player on to the city.
        const auto& menu = kestoria::MenuView::instance();
        road.menuButton = ui.centreOf(*menu->dis("menuBtn"));
        ui.tap(*menu->dis("menuBtn"));
        advance(kestoria::MenuView::SLIDE_MS + 100);
        const auto citySeat = ui.get(*menu->sceneBar(), "menuVBar1");
        road.citySeat = ui.centreOf(*citySeat);
        ui.tap(*citySeat);
        pump();
        if (!std::dynamic_pointer_cast<kestoria::MainCity>(app().viewController().levelSecondView())) {
            throw std::runtime_error("the headless road did not reach the city");
        }
        return road;
    }

    // Walks the road on and notes the points of the city's drag and the cooldown queue.
    Road walkHeadless() {
        Road road = walkToCity();
        auto city = std::dynamic_pointer_cast<kestoria::MainCity>(app().viewController().levelSecondView());

        road.dragFrom = ui.centreOf(*city->dis("B6"));
        road.dragTo = {road.dragFrom.x + 60, road.dragFrom.y + 36};
        ui.pressAt(road.dragFrom);
        for (int i = 1; i <= Road::DRAG_STEPS; ++i) ui.moveTo(road.dragStep(i));
        ui.release();
        road.buildingAfterDrag = ui.centreOf(*city->dis("B1"));

        const auto hud = std::dynamic_pointer_cast<kestoria::BaseView>(app().viewController().levelFirstView());
        road.cooldownButton = ui.centreOf(*hud->dis("cdBtn"));
        ui.tap(*hud->dis("cdBtn"));
        const auto queue = std::dynamic_pointer_cast<kestoria::CdListView>(app().viewController().levelThirdView());
        if (!queue || !queue->dis("closeBtn")) throw std::runtime_error("no cooldown window with a close button");
        road.cooldownClose = ui.centreOf(*queue->dis("closeBtn"));
        return road;
    }

    // The fields of each request of one command in the stand-ins' log, whose lines read
    // "#1 <- C1/C2 id=0 [fields]".
    [[nodiscard]] std::vector<std::string> received(const std::string& command) const {
        std::vector<std::string> found;
        const std::string log = standins_->log();
        const std::string mark = "<- " + command + " id=";
        for (std::size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1)) {
            const std::size_t end = log.find('\n', at);
            const std::string line = log.substr(at, end == std::string::npos ? std::string::npos : end - at);
            const std::size_t fields = line.find(' ', mark.size());
            found.push_back(fields == std::string::npos ? "" : line.substr(fields + 1));
        }
        return found;
    }

    // The stand-ins as a program on free ports, and the real run's assets pointing at them,
    // copied before a headless road points the packaged folder elsewhere.
    void startStandIns() {
        standins_.emplace(KESTORIA_STANDIN_EXECUTABLE, KESTORIA_STANDIN_SCENARIOS "/demo.json", run.path(), REAL_TIME_WAIT_MS);
        testsupport::PackagedAssets::copyTo(run.path() / "assets", standins_->webPort(), standins_->payPort());
    }
    // The real client in a window on the run's assets and an empty data folder.
    BackgroundProgram startClient() {
        return BackgroundProgram(KESTORIA_EXECUTABLE,
                                 {"--assets", (run.path() / "assets").string(), "--data-dir", (run.path() / "data").string()},
                                 run.path() / "client.out", run.path() / "client.err");
    }
    // Plays the same road in the window up to the city, which asks for its buildings.
    void playToCity(const XWindowDriver& window, const Road& road) const {
        ASSERT_TRUE(waitUntil([&] { return window.pixel(road.nameField) == road.nameFieldColour; }))
            << testsupport::XvfbServer::shared().display() << ": " << run.read("client.err");
        window.click(road.portrait);
        window.click(road.nameField);
        window.type(NAME);
        window.click(road.enter);
        // The name typed reached the server, the character was made and the game entered on the
        // new player's road: the first conquest map was asked for and lesson 1 shows on it.
        ASSERT_TRUE(waitUntil([&] { return !received("202/4").empty(); })) << run.read("standin.out");
        EXPECT_EQ(received("200/3"), (std::vector<std::string>{"[\"" + NAME + "\"]"}));
        EXPECT_EQ(received("200/4"), (std::vector<std::string>{"[\"" + NAME + "\", \"4012,0002\", \"2\"]"}));
        EXPECT_EQ(received("202/4"), (std::vector<std::string>{"[\"\"]"}));
        ASSERT_TRUE(waitUntil([&] { return window.pixel(road.lessonPanel) == road.lessonPanelColour; }))
            << "lesson 1 does not show: " << run.read("client.err");

        // Five taps take lesson 1 through its steps; the cooldown lesson named next points at
        // the queue, which opens from its hot-spot and closes.
        for (const auto& at : road.lessonTaps) window.click(at);
        ASSERT_TRUE(waitUntil([&] { return received("200/16").size() == 5; })) << run.read("standin.out");
        EXPECT_EQ(received("200/16"), (std::vector<std::string>{"[1]", "[2]", "[3]", "[4]", "[5]"}));
        ASSERT_TRUE(waitUntil([&] { return standins_->log().find("-> 200/9 id=0 [101") != std::string::npos; }));
        window.click(road.lessonHotSpot);
        ASSERT_TRUE(waitUntil([&] { return received("200/16").size() == 6; })) << run.read("standin.out");
        EXPECT_EQ(received("200/16").back(), "[501]");
        window.click(road.lessonQueueClose);

        // The head-up display's menu leads on to the city.
        window.click(road.menuButton);
        ASSERT_TRUE(waitUntil([&] {
            const auto before = window.pixel(road.citySeat);
            std::this_thread::sleep_for(std::chrono::milliseconds(kestoria::MenuView::SLIDE_MS + 200));
            return window.pixel(road.citySeat) == before;
        }));
        window.click(road.citySeat);
        ASSERT_TRUE(waitUntil([&] { return !received("203/4").empty(); })) << run.read("standin.out");
        EXPECT_EQ(received("203/4").size(), 1u);
    }
    // The welcome notice first runs across the top as a marquee that takes the pointer; taps
    // wait until its band stands still, as a player waits for it to pass.
    static bool marqueeStill(const XWindowDriver& window) {
        std::vector<platform::Point> band;
        for (double x = 0; x < 960; x += 24) {
            for (double y : {105.0, 115.0, 125.0}) band.push_back({x, y});
        }
        return waitUntil([&] {
            const auto before = window.pixels(band);
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            return window.pixels(band) == before;
        });
    }

    testsupport::TempFolder run;
    std::optional<testsupport::StandInProgram> standins_;
};

}  // namespace

TEST_F(NewPlayerWindowTest, ANewPlayerTakesLessonOneOnTheConquestMapThenGoesOnToDragTheCity) {
    startStandIns();
    const Road road = walkHeadless();

    BackgroundProgram client = startClient();
    const auto window = XWindowDriver::find("Kestoria", client, REAL_TIME_WAIT_MS);
    playToCity(window, road);
    if (HasFatalFailure()) return;

    ASSERT_TRUE(marqueeStill(window));

    // A drag that starts on a building moves the city and opens no pop-up; the cooldown queue
    // opens and closes; a tap on a building then opens its pop-up, which asks for its data.
    window.press(road.dragFrom);
    for (int i = 1; i <= Road::DRAG_STEPS; ++i) window.moveTo(road.dragStep(i));
    window.release();
    window.click(road.cooldownButton);
    window.click(road.cooldownClose);
    window.click(road.buildingAfterDrag);
    ASSERT_TRUE(waitUntil([&] { return !received("203/2").empty(); })) << run.read("standin.out");
    EXPECT_EQ(received("203/2"), (std::vector<std::string>{"[\"B1\"]"}));  // none for the dragged one
    EXPECT_TRUE(client.running()) << run.read("client.err");
}

// Where the city first shows, the activity shortcuts stand beside the Castle: a tap on the
// Castle next to the region war's shortcut opens the Castle's pop-up and enters no war, and a tap
// on the shortcut's own icon still enters it.
TEST_F(NewPlayerWindowTest, ATapOnTheCastleBesideTheShortcutsOpensTheCastleAndTheShortcutsIconTheWar) {
    startStandIns();
    // The shortcut's icon, from the headless app on the same road.
    const Road road = walkToCity();
    const auto hud = std::dynamic_pointer_cast<kestoria::BaseView>(app().viewController().levelFirstView());
    ASSERT_NE(hud, nullptr);
    const Point warIcon = ui.centreOf(*ui.get(*hud->dis("aciton2"), "icon_seat"));
    const Point castle{110, 265};  // on the Castle, where the war's label lay over it
    const auto city = std::dynamic_pointer_cast<kestoria::MainCity>(app().viewController().levelSecondView());
    ASSERT_NE(city, nullptr);
    ui.tapAt(castle);
    pump();
    ASSERT_NE(city->upgrade()->stage(), nullptr) << "the headless tap on the Castle opened no pop-up";
    const Point closePopUp = ui.centreOf(*city->upgrade()->dis("closeBtn"));

    BackgroundProgram client = startClient();
    const auto window = XWindowDriver::find("Kestoria", client, REAL_TIME_WAIT_MS);
    playToCity(window, road);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(marqueeStill(window));

    window.click(castle);
    ASSERT_TRUE(waitUntil([&] { return !received("203/2").empty(); })) << run.read("standin.out");
    EXPECT_EQ(received("203/2"), (std::vector<std::string>{"[\"B1\"]"}));
    EXPECT_TRUE(received("302/1").empty()) << "the tap on the Castle entered the region war";

    window.click(closePopUp);
    window.click(warIcon);
    EXPECT_TRUE(waitUntil([&] { return !received("302/1").empty(); })) << run.read("standin.out");
    EXPECT_TRUE(client.running()) << run.read("client.err");
}
