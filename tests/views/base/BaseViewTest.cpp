/*
 * Tests what a view does with its skin, its taps, its backdrop and its take-down, on a 300 x 200
 * skin loaded from markup text. The fixture loads the skin class before it builds the panel,
 * because the panel asks for that class in its constructor, and then places the panel at (100, 50)
 * on the root. Panel writes the name of each tapped part to a list, which the tap tests compare.
 */
#include "views/base/BaseView.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "Global.h"
#include "support/ScreenTest.h"
#include "views/base/PanelSkin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kestoria::BaseView;

namespace {

// A view on the test panel that keeps the names of the parts tapped.
class Panel : public BaseView {
public:
    // Another class name can be passed to see what a view shows when the library has no such
    // class.
    explicit Panel(std::string_view skin = "test.Panel") { setView(skin); }
    using BaseView::drawBackground;
    std::vector<std::string> taps;

protected:
    void onClick(platform::MouseEvent& event) override {
        taps.push_back(event.targetAs<platform::DisplayObject>()->name());
    }
};

class BaseViewTest : public testsupport::ScreenTest {
protected:
    BaseViewTest() {
        // An empty result means the markup was loaded. Without the class the panel would carry the
        // placeholder skin and the named children would be missing.
        EXPECT_TRUE(platform::AssetLibrary::instance().loadText(testsupport::PANEL_SKIN, "test.xml").empty());
        panel = std::make_shared<Panel>();
        panel->setX(100);
        panel->setY(50);
        root->addChild(panel);
    }

    std::shared_ptr<Panel> panel;
};

}  // namespace

TEST_F(BaseViewTest, EveryTapArrivesInOneHandlerWithThePartTapped) {
    ui.tap(*panel->dis("okBtn"));
    // Stage (300, 200) is (200, 150) in the view: right of okBtn, which ends at x 120, and below
    // the text. The skin itself is hit, and it has no name.
    ui.tapAt({300, 200});  // on the skin's own box
    EXPECT_EQ(panel->taps, (std::vector<std::string>{"okBtn", ""}));
    panel->destroy();
    root->addChild(panel);  // back on the screen: no longer listening
    // Stage (150, 200) is (50, 150) in the view, where okBtn stood before destroy(), so this tap
    // would have been recorded earlier.
    ui.tapAt({150, 200});
    EXPECT_EQ(panel->taps.size(), 2u);
}

TEST_F(BaseViewTest, TheSkinAndItsNamedChildren) {
    EXPECT_EQ(panel->dis()->className(), "test.Panel");
    EXPECT_EQ(panel->dis()->parent(), panel.get());
    EXPECT_TRUE(panel->dis<platform::TextField>("info_txt"));
    // The child exists, but asking for it as the wrong type gives null, just as a missing name
    // does.
    EXPECT_FALSE(panel->dis<platform::TextField>("okBtn"));  // of another kind
    EXPECT_FALSE(panel->dis("no_such_child"));
    // A class the library lacks shows the placeholder.
    const auto missing = std::make_shared<Panel>("test.Missing");
    EXPECT_EQ(missing->dis()->className(), "IconError");
}

TEST_F(BaseViewTest, SetTextFillsAFieldAsMarkupInTheDefaultFontAndSkipsAMissingOne) {
    auto* field = panel->dis<platform::TextField>("info_txt").get();
    BaseView::setText(field, "<b>10</b> gold");
    EXPECT_EQ(field->text(), "10 gold");
    EXPECT_FALSE(field->selectable());
    // The last argument makes the field selectable; left out, it is false, as the check above
    // shows.
    BaseView::setText(field, "again", true);
    EXPECT_TRUE(field->selectable());
    EXPECT_EQ(field->defaultTextFormat().font, kestoria::Global::DefaultFont());
    BaseView::setText(nullptr, "nothing");
}

TEST_F(BaseViewTest, TheBackdropIsAStageSizedSheetCentredOnTheViewThatTakesTaps) {
    panel->drawBackground(0);
    // ((300 - 960) / 2, (200 - 640) / 2) in the view: the stage's corner once the view is at (100, 50).
    const auto box = panel->getBounds(*panel);
    // (300 - 960) / 2 is -330, and half of the line's width lies outside the sheet, which gives
    // -330.5.
    EXPECT_EQ(box.x, -330.5);  // the one-pixel line
    EXPECT_EQ(box.y, -220.5);
    // This is (600, 400) in the view. The sheet reaches to (630, 420), so the tap still lands on
    // it.
    ui.tapAt({700, 450});  // off the skin, on the sheet
    EXPECT_EQ(panel->taps, (std::vector<std::string>{""}));
    panel->drawBackground();  // drawn again, not on top of the old one
    EXPECT_EQ(panel->getBounds(*panel).x, -330.5);
}

TEST_F(BaseViewTest, HideOnlyTakesItOffWhileDestroyAlsoEndsItsTweens) {
    panel->hide();
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_TRUE(panel->dis());
    root->addChild(panel);

    bool completed = false;
    platform::Tween::to(panel->dis(), 500, {{{platform::TweenProperty::alpha(), 0}}, 0, platform::Ease::linear,
                                            [&completed] { completed = true; }});
    advance(100);
    // Kept in a local because dis() is null once the panel is destroyed.
    const auto skin = panel->dis();
    panel->destroy();
    advance(1000);
    EXPECT_FALSE(completed);
    // A linear fade over 500 ms has done a fifth of its way after 100 ms, leaving about 0.8. Had
    // it run on through the next second, the alpha would be 0.
    EXPECT_GT(skin->alpha(), 0.5);
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(panel->dis(), nullptr);
    panel->destroy();  // again: nothing
}

TEST_F(BaseViewTest, SethhCentrePlacesAChildInTheMiddle) {
    auto child = std::make_shared<platform::Sprite>();
    child->graphics().beginFill(0);
    child->graphics().drawRect(0, 0, 101, 50);
    child->graphics().endFill();
    panel->sethhCenter(*child);
    // (300 - 101) / 2 is 99.5 and (200 - 50) / 2 is 75: half pixels are kept, not rounded.
    EXPECT_EQ(child->x(), 99.5);
    EXPECT_EQ(child->y(), 75);
}
