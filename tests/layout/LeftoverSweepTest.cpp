#include "support/ScreenSweep.h"

#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "platform/time/Scheduler.h"
#include "utils/TimerController.h"
#include "views/base/BaseView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::SweptScreen;

// Every screen of the registry opened and taken down as the game does it: afterwards the app
// bus holds no more listeners than before it opened, the one-second ticker no more handlers,
// the scheduler no more tasks or frame handlers, and once the sweep is over every screen and
// page it showed has been freed.
class LeftoverSweepTest : public testsupport::ScreenSweep {
protected:
    struct Counts {
        std::size_t bus = 0;
        std::size_t ticker = 0;
        std::size_t tasks = 0;
        std::size_t frames = 0;
    };

    // What is left behind, one line a screen and kind; `visit` may add a fault of its own. The
    // first round makes what the game keeps for its whole run once it is first needed (the hero
    // carousel, the city's building pop-up, the tutorial's dialog); the second round counts.
    Lines leftovers(const Visitor& visit = {}) {
        enterDemo();
        std::vector<std::pair<std::string, std::weak_ptr<kestoria::BaseView>>> shown;
        const auto record = [&](const SweptScreen& screen) {
            shown.emplace_back(screen.describe(), screen.view);
            shown.emplace_back(screen.screen, screen.window);
        };
        counting_ = false;
        EXPECT_EQ(sweep(record), Lines{});
        counting_ = true;
        const auto missed = sweep([&](const SweptScreen& screen) {
            record(screen);
            if (visit) visit(screen);
        });
        EXPECT_EQ(missed, Lines{});
        for (const auto& [name, weak] : shown) {
            if (!weak.expired() && !keptForTheRun(name)) found_.push_back(name + ": not freed");
        }
        return found_;
    }

    void opening(const std::string& /*screen*/) override { before_ = counts(); }
    void takenDown(const std::string& screen) override {
        // A window closed by its own button stays until another view takes its place.
        if (kestoria::ViewController::Instance().levelThirdView()) {
            kestoria::ViewController::Instance().setLevelThirdView(nullptr);
            pump();
        }
        if (!counting_ || leftBehindOnPurpose(screen)) return;
        const Counts after = counts();
        const auto more = [&](std::size_t was, std::size_t is, const char* what) {
            if (is > was) found_.push_back(screen + ": " + std::to_string(is - was) + " more " + what);
        };
        more(before_.bus, after.bus, "listeners on the app bus");
        more(before_.ticker, after.ticker, "ticker handlers");
        more(before_.tasks, after.tasks, "pending timers");
        more(before_.frames, after.frames, "frame handlers");
    }

private:
    // Closed the game's way, these leave something of theirs running, and say what.
    static bool leftBehindOnPurpose(const std::string& screen) {
        // The city keeps its building pop-up, hidden and listening, until the city goes.
        return screen == "UpgradeView";
    }

    // The head-up display, the city and the overlays the game keeps for its whole run: the sweep
    // visits them where they stand and never takes them down. The view controller keeps the
    // mask and the two loading overlays, and the tutorial its dialog, showing and hiding them.
    static bool keptForTheRun(const std::string& name) {
        for (const char* kept : {"MainView", "MainCity", "MenuView", "ChatView", "AfficheView", "GameMask",
                                 "DataLoadView", "LoadDataView", "DialogView"}) {
            if (name == kept) return true;
        }
        return false;
    }

    Counts counts() {
        auto& scheduler = platform::Scheduler::current();
        return {app().listenerCount(), kestoria::TimerController::getInstance().handlerCount(),
                scheduler.pendingTasks(), scheduler.frameHandlerCount()};
    }

    Counts before_;
    bool counting_ = false;
    Lines found_;
};

TEST_F(LeftoverSweepTest, AClosedScreenLeavesNothingBehind) { EXPECT_EQ(leftovers(), Lines{}); }

// A listener on the bus bound to a screen holds it: the sweep names the screen.
TEST_F(LeftoverSweepTest, AScreensListenerLeftOnTheBusIsFound) {
    const auto found = leftovers([this](const SweptScreen& screen) {
        if (screen.screen == "WorshipView") {
            app().addEventListener("left on the bus", screen.window.get(), &kestoria::BaseView::hide);
        }
    });
    EXPECT_NE(std::find(found.begin(), found.end(), "WorshipView: 1 more listeners on the app bus"), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), "WorshipView: not freed"), found.end());
}

}  // namespace
