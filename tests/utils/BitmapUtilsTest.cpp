/*
 * Checks which art class an id leads to, and that an id without art gives IconError instead of
 * nothing. The fixture loads a small set of skins into the shared asset library, and the test
 * compares the class names of the objects made from it.
 */
#include "utils/BitmapUtils.h"

#include "platform/assets/AssetLibrary.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

using kestoria::BitmapUtils;

namespace {

constexpr const char* SKINS = R"(<skins>
  <class name="IconError" width="80" height="80"/>
  <class name="hero_face_4010_0002" kind="sprite" width="100" height="120"/>
  <class name="equi_7001_0003" kind="sprite" width="64" height="64"/>
  <class name="tech_3001_0002" kind="sprite" width="50" height="50"/>
</skins>)";

class BitmapUtilsTest : public testsupport::ManualClockTest {
protected:
    BitmapUtilsTest() { EXPECT_TRUE(platform::AssetLibrary::instance().loadText(SKINS, "test.xml").empty()); }
};

}  // namespace

TEST_F(BitmapUtilsTest, ArtIsNamedAfterTheIdWithItsCommaAnUnderscore) {
    // The last three are misses: an unknown second part, an id with a part too many although its
    // first two match, and an empty id.
    const struct {
        std::shared_ptr<platform::DisplayObject> made;
        const char* className;
    } cases[] = {
        {BitmapUtils::getHeroface("4010,0002"), "hero_face_4010_0002"},
        {BitmapUtils::getEquipmentBySprite("7001,0003"), "equi_7001_0003"},
        {BitmapUtils::getTechnology("3001,0002"), "tech_3001_0002"},
        {BitmapUtils::getHeroface("4010,0003"), "IconError"},
        {BitmapUtils::getHeroface("4010,0002,1"), "IconError"},
        {BitmapUtils::getEquipmentBySprite(""), "IconError"},
    };
    for (const auto& c : cases) {
        // Stops here on a null object, which the next line would dereference.
        ASSERT_TRUE(c.made) << c.className;
        EXPECT_EQ(c.made->className(), c.className);
    }
}
