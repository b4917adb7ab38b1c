/*
 * Builds skins whose instances are stretched to other boxes and checks that a text field inside
 * takes the stretched box while its letters stay unscaled. Three classes nest: a button, a card
 * holding a button inside a sprite, and a screen holding both a button and a card. The test walks
 * from the screen down to each label and compares its matrix and its bounds.
 */
#include "platform/assets/AssetLibrary.h"

#include "platform/core/SingletonReset.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using platform::AssetLibrary;
using platform::TextField;

namespace {

// Resets the shared singletons before and after each test, so that the "t." classes do not stay in
// the library for others.
class SkinInstanceTest : public ::testing::Test {
protected:
    SkinInstanceTest() { platform::SingletonReset::resetAll(); }
    ~SkinInstanceTest() override { platform::SingletonReset::resetAll(); }

    testsupport::TempFolder assets;
};

}  // namespace

// An instance given another box than its class's is scaled to it, but its texts are not: each
// field takes the box it would have scaled to and keeps its letters at their size, also inside a
// holder of the instance and inside an instance of an instance.
TEST_F(SkinInstanceTest, AnInstanceScaledToItsBoxKeepsItsLettersAtTheirSize) {
    const auto faults = AssetLibrary::instance().loadText(R"(<skins>
<class name="t.Button" kind="button" width="100" height="40">
  <shape width="100" height="40" fill="#333333"/>
  <text name="labelTxt" x="10" y="5" width="80" height="30" size="20">OK</text>
</class>
<class name="t.Card" kind="sprite" width="200" height="100">
  <sprite name="row" x="0" y="50" width="200" height="50">
    <instance name="okBtn" width="50" height="50" class="t.Button"/>
  </sprite>
</class>
<class name="t.Screen" kind="sprite">
  <instance name="wide" x="0" y="0" width="200" height="40" class="t.Button"/>
  <instance name="card" x="0" y="100" width="100" height="100" class="t.Card"/>
</class>
</skins>)",
                                                                  "t.xml", assets.path());
    ASSERT_TRUE(faults.empty());
    auto screen = std::dynamic_pointer_cast<platform::Sprite>(AssetLibrary::instance().create("t.Screen"));
    ASSERT_TRUE(screen);
    const struct {
        const char* path;
        // "wide" is scaled by 200/100 = 2 across and 1 down, so 10, 5, 80, 30 becomes 20, 5, 160,
        // 30. In "card" the scales multiply: 0.5 * 0.5 = 0.25 across, giving 2.5 and 20, and 1 *
        // 50/40 = 1.25 down, giving a height of 37.5 and a y of 100 + 50 + 6.25 = 156.25.
        double x, y, width, height;  // the label's box on the screen
    } labels[] = {
        {"wide", 20, 5, 160, 30},
        {"card", 2.5, 156.25, 20, 37.5},
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(l.path);
        auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(screen->getChildByName(l.path));
        ASSERT_TRUE(holder);
        // Here the button sits two levels further down, inside "row"; each step is asserted
        // because the next one goes through its result.
        if (std::string(l.path) == "card") {
            holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(holder->getChildByName("row"));
            ASSERT_TRUE(holder);
            holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(holder->getChildByName("okBtn"));
            ASSERT_TRUE(holder);
        }
        auto label = std::dynamic_pointer_cast<TextField>(holder->getChildByName("labelTxt"));
        ASSERT_TRUE(label);
        // Covers all parents up to the top, so a and d of 1 mean that the letters are not scaled
        // by any level between.
        const platform::Matrix m = label->concatenatedMatrix();
        EXPECT_NEAR(m.a, 1, 1e-9);
        EXPECT_NEAR(m.d, 1, 1e-9);
        // Measured in the screen's coordinates, the same ones the table uses.
        const platform::Rectangle box = label->getBounds(*screen);
        EXPECT_NEAR(box.x, l.x, 1e-6);
        EXPECT_NEAR(box.y, l.y, 1e-6);
        EXPECT_NEAR(box.width, l.width, 1e-6);
        EXPECT_NEAR(box.height, l.height, 1e-6);
    }
}
