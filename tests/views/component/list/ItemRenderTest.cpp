/*
 * Tests one row renderer against the display objects it draws on. The fixture puts a skin on the
 * stage and wraps it in a renderer, and each test then writes to the renderer and reads the result
 * from the skin or the label. A record goes through two calls: setData() stores it and showData()
 * draws it, so the label keeps its old text between them.
 */
#include "views/component/list/ItemRender.h"

#include "RowSkin.h"
#include "platform/core/Value.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

#include <memory>

using kestoria::ItemRender;

namespace {

class ItemRenderTest : public testsupport::StageTest {
protected:
    // Frames count from 1: frame 1 is the normal look and frame 2 the selected one. This reads the
    // selection off the display, apart from the renderer's own flag.
    [[nodiscard]] int bgFrame() const {
        return std::dynamic_pointer_cast<platform::MovieClip>(skin->getChildByName("bg"))->currentFrame();
    }

    // Must stay above render: members are initialised in the order they are declared, and render
    // takes this skin.
    std::shared_ptr<platform::MovieClip> skin = stage->addChild(listtest::rowSkin("row", 100, 50));
    ItemRender render{skin};
};

}  // namespace

TEST_F(ItemRenderTest, ARecordShowsAsItsTextAndNoRecordClearsAndHides) {
    // Named values: GCC 12 at -O2 takes the moves of temporary values into the cases for reads
    // of uninitialised memory (maybe-uninitialized), which the sanitizer build makes an error.
    const platform::Value valley("Valley");
    const platform::Value answer(42);
    const struct {
        platform::ListItem record;
        bool visible;
        std::string label;
    } cases[] = {
        {valley, true, "Valley"},
        {answer, true, "42"},
        {platform::ListItem(std::make_shared<int>(7)), true, ""},  // a typed record has no text form
        {platform::ListItem(), false, ""},
    };
    for (const auto& c : cases) {
        // Each case starts from a drawn, visible row, so an empty label or a hidden skin can only
        // come from the record under test.
        render.setData(platform::Value("before"));
        render.showData();
        render.setData(c.record);
        EXPECT_EQ(render.label(), "before") << "writing the record draws nothing";
        render.showData();
        EXPECT_EQ(skin->visible(), c.visible) << c.label;
        EXPECT_EQ(render.label(), c.label);
    }
}

TEST_F(ItemRenderTest, SelectionIsTheBackgroundsFrameAndWidthSizesBackgroundAndLabel) {
    EXPECT_FALSE(render.selected());
    EXPECT_EQ(bgFrame(), 1);
    render.setSelected(true);
    EXPECT_EQ(bgFrame(), 2);
    render.setSelected(false);
    EXPECT_EQ(bgFrame(), 1);

    render.setWidth(160);
    EXPECT_EQ(skin->getChildByName("bg")->width(), 160);
    EXPECT_EQ(skin->getChildByName("labelTxt")->width(), 160);

    // Every call must cope with a skin that lacks both children, and the selection is still
    // remembered although no frame can show it.
    ItemRender bare(testsupport::clip("bare", 40, 40));  // no label, no background
    bare.setData(platform::Value("x"));
    bare.showData();
    bare.setSelected(true);
    bare.setWidth(10);
    EXPECT_EQ(bare.label(), "");
    EXPECT_TRUE(bare.selected());
}

TEST_F(ItemRenderTest, AfterDestroyClearingChangesNothing) {
    render.setData(platform::Value("kept"));
    render.showData();
    render.destroy();
    // clear() would hide a live row, but destroy() has already let go of the skin, so the clip
    // stays as it was last drawn.
    render.clear();
    EXPECT_TRUE(skin->visible());
    EXPECT_EQ(render.skin(), nullptr);
    EXPECT_TRUE(render.data().isNull());
}
