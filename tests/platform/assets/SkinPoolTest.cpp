#include "platform/assets/AssetLibrary.h"

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

using platform::AssetLibrary;

namespace {

// The fill of the one shape a pool of shapes has placed in the object, or -1.
long pickedFill(const platform::DisplayObject& object) {
    const auto* box = dynamic_cast<const platform::DisplayObjectContainer*>(&object);
    const auto shape = box ? std::dynamic_pointer_cast<platform::Shape>(box->getChildByName("pick")) : nullptr;
    if (!shape) return -1;
    for (const auto& c : shape->graphics().commands()) {
        if (const auto* fill = std::get_if<platform::Graphics::BeginFill>(&c)) return static_cast<long>(fill->color);
    }
    return -1;
}

const char* const POOLS = R"(<skins>
  <family pattern="face_*" kind="sprite" width="10" height="10">
    <shape name="ground" width="10" height="10" fill="#000000"/>
    <pool>
      <shape name="pick" width="10" height="10" fill="#000001"/>
      <shape name="pick" width="10" height="10" fill="#000002"/>
      <shape name="pick" width="10" height="10" fill="#000003"/>
    </pool>
  </family>
  <class name="flag.Two" frames="2" stopped="true">
    <pool>
      <shape name="pick" span="2" x="4" width="10" height="10" fill="#0000AA"/>
    </pool>
  </class>
</skins>)";

}  // namespace

// A pool in a family gives each id-made name one of its pictures, by the number in the name.
TEST(SkinPool, EachNameTakesOnePictureByItsNumberAndAlwaysTheSame) {
    AssetLibrary library;
    ASSERT_TRUE(library.loadText(POOLS, "pools.xml").empty());
    const struct {
        std::string name;
        long fill;
    } cases[] = {
        {"face_4010_0001", 0x000001},  // 40100001 mod 3 = 0
        {"face_4010_0002", 0x000002},
        {"face_4010_0003", 0x000003},
        {"face_4010_0004", 0x000001},
        {"face_abc", 0x000001},        // no digits: the first
        {"face_99999999999999999999999999999", 0x000001},  // longer than any integer, still a whole multiple of 3
    };
    for (const auto& c : cases) {
        const auto made = library.create(c.name);
        ASSERT_TRUE(made) << c.name;
        EXPECT_EQ(pickedFill(*made), c.fill) << c.name;
        EXPECT_EQ(pickedFill(*library.create(c.name)), c.fill) << c.name << " made again";
        auto* box = dynamic_cast<platform::DisplayObjectContainer*>(made.get());
        EXPECT_EQ(box->numChildren(), 2) << "the ground and one picture";
    }
    // Three names in a row take all three pictures.
    std::set<long> fills;
    for (const char* name : {"face_7", "face_8", "face_9"}) fills.insert(pickedFill(*library.create(name)));
    EXPECT_EQ(fills.size(), 3u);

    // The picked entry keeps the place and frames it is given.
    const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(library.create("flag.Two"));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->getChildByName("pick"), nullptr) << "not on frame 1";
    clip->gotoAndStop(2);
    const auto pick = clip->getChildByName("pick");
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->x(), 4);
}
