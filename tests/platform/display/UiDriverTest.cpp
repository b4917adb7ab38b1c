/*
 * Checks the driver that finds display objects by a path of names and taps them as a pointer
 * would. The fixture puts a window with a skin and two buttons on the stage and records the target
 * of each click that arrives there. Finding an object says nothing about reaching it: a hidden
 * button is found, but tapping it throws.
 */
#include "support/UiDriver.h"

#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using platform::MouseEvent;
using platform::Sprite;

namespace {

// Registered on the stage, yet it records the event's target, the object that was hit, so one
// listener covers the whole tree.
struct Taps : platform::Lifetime {
    void onClick(MouseEvent& e) { names.push_back(e.targetAs<platform::DisplayObject>()->name()); }
    std::vector<std::string> names;
};

class UiDriverTest : public testsupport::StageTest {
protected:
    UiDriverTest() {
        auto window = stage->addChild(testsupport::box("window", 100, 100, 400, 300));
        auto skin = window->addChild(testsupport::box("skin", 0, 0, 400, 300));
        skin->addChild(testsupport::box("okBtn", 20, 20, 80, 30));
        skin->addChild(testsupport::box("closeBtn", 300, 20, 30, 30))->setVisible(false);
        stage->addEventListener(MouseEvent::CLICK, &taps, &Taps::onClick);
    }
    Taps taps;
};

}  // namespace

TEST_F(UiDriverTest, FindsByAPathOfNames) {
    EXPECT_EQ(ui.find("window/skin/okBtn")->name(), "okBtn");
    EXPECT_EQ(ui.find(*ui.get("window"), "skin/closeBtn")->name(), "closeBtn");
    EXPECT_EQ(ui.find("window/skin/okbtn"), nullptr);  // names are exact
    EXPECT_EQ(ui.find("window/skin/okBtn/deeper"), nullptr);
    EXPECT_THROW((void)ui.get("window/missing"), std::runtime_error);
    // The window exists but is not a MovieClip, and a wrong type throws just as a missing name
    // does.
    EXPECT_THROW((void)ui.get<platform::MovieClip>("window"), std::runtime_error);
    EXPECT_NE(ui.get<Sprite>("window/skin"), nullptr);
    EXPECT_EQ(testsupport::UiDriver::pathOf(*ui.get("window/skin/okBtn")), "window/skin/okBtn");
    EXPECT_EQ(ui.visibleChildren(*ui.get("window/skin")), (std::vector<std::string>{"okBtn"}));
}

TEST_F(UiDriverTest, TapsOnlyWhatThePointerCanReach) {
    ui.tap("window/skin/okBtn");
    EXPECT_EQ(taps.names, (std::vector<std::string>{"okBtn"}));
    // The tap lands on the button's centre: 100 + 20 + 80 / 2 = 160 across and 100 + 20 + 30 / 2 =
    // 135 down.
    EXPECT_EQ(ui.pointer(), (platform::Point{160, 135}));

    EXPECT_THROW(ui.tap("window/skin/closeBtn"), std::runtime_error);  // hidden
    auto loose = testsupport::box("loose", 0, 0, 10, 10);
    EXPECT_THROW(ui.tap(*loose), std::runtime_error);  // not on the stage
    // A button that keeps the pointer from its parts takes the tap on any of them.
    auto skin = ui.get<Sprite>("window/skin");
    skin->setMouseChildren(false);
    ui.tap("window/skin/okBtn");
    EXPECT_EQ(taps.names.back(), "skin");
    // One that lets the pointer through cannot be tapped.
    skin->setMouseEnabled(false);
    EXPECT_THROW(ui.tap("window/skin/okBtn"), std::runtime_error);
    // Both flags go back on so that the cover is the only thing between the pointer and the
    // button.
    skin->setMouseEnabled(true);
    skin->setMouseChildren(true);

    stage->addChild(testsupport::box("cover", 0, 0, 960, 640));
    EXPECT_THROW(ui.tap("window/skin/okBtn"), std::runtime_error);  // under something else
    // tapAt aims at a point rather than an object, so it does not throw and the click goes to
    // whatever is on top. The taps that threw have added no names.
    ui.tapAt({160, 135});
    EXPECT_EQ(taps.names, (std::vector<std::string>{"okBtn", "skin", "cover"}));
}
