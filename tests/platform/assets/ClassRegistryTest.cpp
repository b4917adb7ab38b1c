/*
 * Registers one view by its type and one by a maker function, then creates both by name and asks
 * the registry for the name of each object. Registration has to come first, since an unknown name
 * gives null.
 */
#include "platform/assets/ClassRegistry.h"

#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

using platform::ClassRegistry;

namespace {

class HeroWindow : public platform::Sprite {};
// Left unregistered on purpose: its name must come back empty.
class MailWindow : public platform::Sprite {};

std::shared_ptr<platform::DisplayObject> makeTip() {
    auto tip = std::make_shared<platform::Sprite>();
    tip->setName("tip");
    return tip;
}

}  // namespace

TEST(ClassRegistry, MakesViewsByNameAndTheyReportIt) {
    ClassRegistry::registerClass<HeroWindow>("views.hero.HeroWindow");
    ClassRegistry::registerClass("views.tip.TipScreen", &makeTip);

    const auto hero = ClassRegistry::create("views.hero.HeroWindow");
    ASSERT_NE(std::dynamic_pointer_cast<HeroWindow>(hero), nullptr);
    EXPECT_NE(ClassRegistry::create("views.hero.HeroWindow"), hero);  // a new one each time
    EXPECT_EQ(ClassRegistry::nameOf(*hero), "views.hero.HeroWindow");
    // One made directly, as the game makes most windows, reports its registered name too.
    EXPECT_EQ(ClassRegistry::nameOf(*std::make_shared<HeroWindow>()), "views.hero.HeroWindow");

    const auto tip = ClassRegistry::create("views.tip.TipScreen");
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->name(), "tip");
    // A tip is a plain Sprite, and a Sprite made directly has no name below, so this name comes
    // from having been created through the registry, not from the type.
    EXPECT_EQ(ClassRegistry::nameOf(*tip), "views.tip.TipScreen");

    EXPECT_EQ(ClassRegistry::create("views.hero.Missing"), nullptr);
    EXPECT_FALSE(ClassRegistry::has("views.hero.Missing"));
    EXPECT_TRUE(ClassRegistry::has("views.tip.TipScreen"));
    EXPECT_EQ(ClassRegistry::nameOf(*std::make_shared<MailWindow>()), "");
    EXPECT_EQ(ClassRegistry::nameOf(platform::Sprite()), "");
}
