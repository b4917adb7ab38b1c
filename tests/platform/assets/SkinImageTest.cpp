/*
 * Checks <image> elements in skins: a good one becomes a Picture with its file, box, tint and
 * alpha, and a bad one becomes a load error that leaves its class out. The fixture writes a small
 * SVG and a text file into a temporary folder, and load() hands that folder to the shared
 * AssetLibrary as the place where src paths start.
 */
#include "platform/assets/AssetLibrary.h"

#include "platform/core/SingletonReset.h"
#include "platform/display/Picture.h"
#include "platform/display/Sprite.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using platform::AssetLibrary;
using platform::Picture;

namespace {

class SkinImageTest : public ::testing::Test {
protected:
    // The library is shared by the whole process, so it is reset before a test and again after it.
    // The folder is a member and therefore exists before this body writes into it.
    SkinImageTest() {
        platform::SingletonReset::resetAll();
        assets.write("icons/coin.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><path d="M0 0h8v8H0z"/></svg>)");
        assets.write("icons/notes.txt", "not a picture");
    }
    ~SkinImageTest() override { platform::SingletonReset::resetAll(); }

    std::string load(const std::string& body) {
        std::string out;
        for (const auto& e : AssetLibrary::instance().loadText("<skins>\n" + body + "\n</skins>", "t.xml", assets.path())) {
            out += e.describe() + "\n";
        }
        return out;
    }

    testsupport::TempFolder assets;
};

}  // namespace

TEST_F(SkinImageTest, AnImageIsAPictureOfItsFileSizeAndTintAndCanBeAWholeClass) {
    ASSERT_EQ(load(R"(<class name="c" kind="sprite"><image name="icon" x="4" y="6" width="24" height="20" src="icons/coin.svg" tint="#FFD700" alpha="0.5"/></class>
<class name="c.whole" kind="image" width="30" height="30" src="icons/coin.svg"/>)"),
              "");
    auto skin = std::dynamic_pointer_cast<platform::Sprite>(AssetLibrary::instance().create("c"));
    ASSERT_TRUE(skin);
    auto icon = std::dynamic_pointer_cast<Picture>(skin->getChildByName("icon"));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->file(), assets.path() / "icons/coin.svg");
    EXPECT_EQ(icon->tint(), 0xFFD700U);
    EXPECT_DOUBLE_EQ(icon->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(icon->x(), 4);
    EXPECT_DOUBLE_EQ(icon->width(), 24);
    EXPECT_DOUBLE_EQ(icon->height(), 20);
    // From the picture's left edge at 4 to its right edge at 28; the empty strip before it does
    // not count.
    EXPECT_DOUBLE_EQ(skin->width(), 24);  // the picture's box is its bounds

    auto whole = std::dynamic_pointer_cast<Picture>(AssetLibrary::instance().create("c.whole"));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->tint(), 0xFFFFFFU);  // untinted: as drawn
    EXPECT_EQ(whole->className(), "c.whole");
}

TEST_F(SkinImageTest, AnImageWithoutAUsableFileIsALoadErrorNamingItAndLeavesTheClassOut) {
    // Three kinds of failure: a path that cannot be read, be it missing or a folder; a file that
    // is neither SVG nor PNG; and a path that leads out of the assets folder, even if it ends in
    // the name of a real picture.
    const struct {
        std::string src;
        std::string says;
    } cases[] = {
        {"icons/missing.svg", "t.xml:3: image file \"icons/missing.svg\" cannot be read"},
        {"icons", "t.xml:3: image file \"icons\" cannot be read"},
        {"icons/notes.txt", "t.xml:3: image file \"icons/notes.txt\" is not an SVG or PNG picture"},
        {"../icons/coin.svg", "t.xml:3: image \"../icons/coin.svg\" is not a path inside the assets folder"},
        {"/etc/passwd", "t.xml:3: image \"/etc/passwd\" is not a path inside the assets folder"},
    };
    for (const auto& c : cases) {
        // Removes whatever an earlier round may have left as "c", so that the has() check speaks
        // for this path alone.
        AssetLibrary::instance().clear();
        const std::string errors = load("<class name=\"c\">\n<image x=\"1\" width=\"8\" height=\"8\" src=\"" + c.src + "\"/>\n</class>");
        EXPECT_NE(errors.find(c.says), std::string::npos) << c.src << ": " << errors;
        EXPECT_FALSE(AssetLibrary::instance().has("c")) << c.src;
    }
    // The element's own faults, found before any file is looked at.
    EXPECT_NE(load("<class name=\"d\">\n<image width=\"8\" height=\"8\"/>\n</class>").find("t.xml:3: an image names its file"),
              std::string::npos);
    EXPECT_NE(load("<class name=\"e\">\n<image src=\"icons/coin.svg\" width=\"8\"/>\n</class>")
                  .find("t.xml:3: a <image> needs a width and a height"),
              std::string::npos);
    EXPECT_NE(load("<class name=\"f\">\n<image src=\"icons/coin.svg\" width=\"8\" height=\"8\" tint=\"gold\"/>\n</class>")
                  .find("tint \"gold\" is not a colour"),
              std::string::npos);
}
