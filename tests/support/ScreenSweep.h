#pragma once

#include "support/AppFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kestoria {
class BaseView;
}

namespace testsupport {

// One screen as the sweep shows it: the registered class of the screen opened, the tab shown
// (its label and index; "" and -1 for a screen without tabs), the registered class of the page
// drawn (the screen's own for a screen without tabs), the screen and the page itself, and
// whether the screen is a window or pop-up that the player closes (not a scene, the head-up
// display, an overlay or a screen at level one). Where a tab shows its details only for a picked
// row (the enchanting tabs), the sweep picks the list's first row as the player does.
struct SweptScreen {
    std::string screen;
    std::string tab;
    int tabIndex = -1;
    std::string page;
    std::shared_ptr<kestoria::BaseView> window;
    std::shared_ptr<kestoria::BaseView> view;
    bool closable = false;

    // "HeroBaseView", or "HeroBaseView, tab 2 \"Equipment\" (HeroEquipmentView)".
    [[nodiscard]] std::string describe() const;
};

// Every class of the screen registry (ViewClasses) opened the way its opener opens it, on the
// demo scenario's data, headless: the app entered on the demo, each screen opened through the
// game's own opener (a view level, a tap on the head-up display or the city, a pop-up of the
// screen that shows it), each tab of a tabbed window shown by a tap on it, the visitor called
// once the screen has settled, then the screen taken down the way the game takes it down (its
// view level set to none, its pop-up closed) and the city put back for the next one.
//   enterDemo();
//   const auto missed = sweep([&](const SweptScreen& shown) { ... });
//   EXPECT_EQ(missed, Lines{});   // registered classes that no screen or tab showed
class ScreenSweep : public AppFixture {
protected:
    using Visitor = std::function<void(const SweptScreen&)>;

    // The demo scenario, logged in as "demo": the head-up display and the city, nothing recorded.
    void enterDemo();
    // Opens every screen in turn, calling `visit` on each screen and on each tab of a tabbed
    // window; returns the registered classes that none of them showed, in name order.
    [[nodiscard]] Lines sweep(const Visitor& visit);
    // Told before each screen is opened, and once it has been taken down and the city is back.
    virtual void opening(const std::string& /*screen*/) {}
    virtual void takenDown(const std::string& /*screen*/) {}
    // The screens and tabs that the last sweep visited.
    [[nodiscard]] int visited() const { return visited_; }

private:
    enum class Place { First, Second, Third, PopUp, Overlay };
    struct Opening {
        std::string screen;
        Place place;
        std::function<std::shared_ptr<kestoria::BaseView>()> open;
        // The game's own take-down where it is not the place's; empty: the place's.
        std::function<void(kestoria::BaseView&)> close = {};
        // What the player does on each tab before looking at it (a row picked); empty: nothing.
        std::function<void(kestoria::BaseView&)> onTab = {};
    };

    [[nodiscard]] std::vector<Opening> openings();
    void show(const Opening& opening, const std::shared_ptr<kestoria::BaseView>& window, const Visitor& visit,
              std::vector<std::string>& shown);
    void takeDown(const Opening& opening, kestoria::BaseView& window);
    // The head-up display and the city, put back where a screen replaced them.
    void backToCity();
    void tap(const platform::DisplayObject& object);

    int visited_ = 0;
};

}  // namespace testsupport
