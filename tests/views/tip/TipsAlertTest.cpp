/*
 * Checks a message box that has no timer: it is centred in the container it is given and stays
 * until its close button is tapped.
 */
#include "views/tip/TipsAlert.h"

#include "platform/display/Sprite.h"
#include "support/ScreenTest.h"

#include <gtest/gtest.h>

using kestoria::TipsAlert;

namespace {

class TipsAlertTest : public testsupport::ScreenTest {};

}  // namespace

TEST_F(TipsAlertTest, TheBoxIsCentredInItsContainerAndStaysUntilClosed) {
    auto& tips = TipsAlert::instance();
    const auto panel = std::make_shared<platform::Sprite>();
    panel->graphics().beginFill(0);
    // The drawn rectangle gives the panel the 800 by 500 size that the centring is measured
    // against.
    panel->graphics().drawRect(0, 0, 800, 500);
    panel->graphics().endFill();
    root->addChild(panel);

    tips.settipsTxt("Operation successful!");
    EXPECT_EQ(tips.box()->parent(), nullptr);  // no container: the text only
    tips.settipsTxt("<b>Reward taken</b>", panel);
    const auto& box = *tips.box();
    EXPECT_EQ(box.parent(), panel.get());
    EXPECT_EQ(box.x(), (800 - box.width()) / 2);
    EXPECT_EQ(box.y(), (500 - box.height()) / 2);
    // The text is read as markup, so the bold tags are gone from what shows.
    EXPECT_EQ(ui.textOf(*box.getChildByName("tipsTxt")), "Reward taken");
    advance(60000);
    EXPECT_EQ(box.parent(), panel.get());
    ui.tap(*box.getChildByName("closeBtn"));
    EXPECT_EQ(box.parent(), nullptr);
}
