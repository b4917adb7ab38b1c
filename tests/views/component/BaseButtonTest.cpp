/*
 * Checks that a button turns pointer events on its skin into frames of that skin, and that its
 * listeners are in fact registered on the skin. The fixture's walk hovers, presses, leaves,
 * returns and releases, noting the frame after each step, so enabled and disabled buttons can be
 * compared over the same path. The rest covers lifetime: listeners do not keep their owner alive,
 * and both destroy() and plain destruction cut the button off from the skin. The base widget's
 * null check and text setting are tested last.
 */
#include "views/component/BaseButton.h"

#include "support/StageTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using kestoria::BaseButton;
using kestoria::BaseComponet;
using platform::MouseEvent;

namespace {

struct Owner : platform::Lifetime {
    void onClick() { ++clicks; }
    void onCustom() { ++customs; }
    int clicks = 0;
    int customs = 0;
};

// A screen: shared-owned, listening on the skin of a widget it made.
class Screen : public platform::Sprite {
public:
    void onClick() {}
};

// The skin is a member and each test makes its own button over it, so the skin outlives the button
// and can still be read once the button is gone.
class BaseButtonTest : public testsupport::StageTest {
protected:
    // The frames shown as the pointer comes over the skin, presses, leaves, comes back and
    // releases.
    std::vector<int> framesUnderThePointer() {
        std::vector<int> frames;
        const auto seen = [&] { frames.push_back(skin->currentFrame()); };
        ui.hover(*skin);
        seen();
        ui.press(*skin);
        seen();
        // This point is well outside the 100 by 40 skin, so the pointer leaves while the press is
        // still held.
        ui.moveTo({500, 500});
        seen();
        ui.hover(*skin);
        seen();
        ui.release();
        seen();
        return frames;
    }

    std::shared_ptr<platform::MovieClip> skin = stage->addChild(testsupport::clip("okBtn", 100, 40, 4));
};

}  // namespace

TEST_F(BaseButtonTest, PointerStatesShowTheSkinsFrames) {
    auto inner = skin->addChild(testsupport::box("inner", 10, 10, 20, 20));
    BaseButton button(skin);
    EXPECT_EQ(skin->currentFrame(), 1);
    EXPECT_TRUE(skin->buttonMode());
    EXPECT_EQ(stage->targetAt(ui.centreOf(*inner)), skin.get()) << "the skin takes the pointer, not its children";

    // Coming back with the press still held shows the hover frame and not the pressed one, and the
    // release ends on the normal frame although the pointer is still over the skin.
    EXPECT_EQ(framesUnderThePointer(), (std::vector<int>{BaseButton::STATUS_OVER, BaseButton::STATUS_DOWN,
                                                         BaseButton::STATUS_NORMAL, BaseButton::STATUS_OVER,
                                                         BaseButton::STATUS_NORMAL}));

    button.setCurrStatus(BaseButton::STATUS_DISABLE);
    EXPECT_EQ(skin->currentFrame(), 4);
}

TEST_F(BaseButtonTest, ADisabledButtonKeepsItsLookButItsClicksStillArrive) {
    BaseButton button(skin);
    Owner owner;
    button.addEventListener(MouseEvent::CLICK, &owner, &Owner::onClick);
    button.setEnabled(false);
    EXPECT_FALSE(button.enabled());
    EXPECT_EQ(skin->currentFrame(), BaseButton::STATUS_DISABLE);

    // The same five steps leave the frame unchanged, yet their press and release on the skin still
    // make one click. An owner that must not act while the button is disabled has to check
    // enabled() itself.
    EXPECT_EQ(framesUnderThePointer(), std::vector<int>(5, BaseButton::STATUS_DISABLE));
    EXPECT_EQ(owner.clicks, 1);

    button.setEnabled(true);
    EXPECT_EQ(skin->currentFrame(), BaseButton::STATUS_NORMAL);
    ui.tap(*skin);
    EXPECT_EQ(owner.clicks, 2);
}

TEST_F(BaseButtonTest, ListenersThroughTheWidgetAreTheSkinsAndDoNotHoldTheirOwner) {
    BaseButton button(skin);
    Owner owner;
    button.addEventListener("custom", &owner, &Owner::onCustom);
    EXPECT_TRUE(button.hasEventListener("custom"));
    EXPECT_TRUE(skin->hasEventListener("custom"));
    // One event is sent through the widget and one straight through the skin; both reach the same
    // listener, so the count is 2.
    button.dispatchEvent(platform::Event("custom"));
    skin->dispatchEvent(platform::Event("custom"));
    EXPECT_EQ(owner.customs, 2);
    button.removeEventListener("custom", &owner, &Owner::onCustom);
    EXPECT_FALSE(button.hasEventListener("custom"));
    EXPECT_FALSE(button.willTrigger("custom"));
    stage->addEventListener("custom", &owner, &Owner::onCustom);
    EXPECT_TRUE(button.willTrigger("custom")) << "an ancestor of the skin listens";

    // The listener is given as a raw pointer into a shared object. Once the only shared pointer is
    // reset the weak one must expire, which fails if the registration holds a reference.
    auto screen = std::make_shared<Screen>();
    button.addEventListener(MouseEvent::CLICK, screen.get(), &Screen::onClick);
    std::weak_ptr<Screen> watch = screen;
    screen.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(BaseButtonTest, DestroyStopsThePointerStatesAndDropsTheSkin) {
    auto button = std::make_unique<BaseButton>(skin);
    button->destroy();
    EXPECT_EQ(button->skin(), nullptr);
    ui.hover(*skin);
    EXPECT_EQ(skin->currentFrame(), 1);
    // A second destroy() and a later setEnabled() must both cope with the skin being gone already.
    button->destroy();
    button->setEnabled(false);  // nothing left to change
    EXPECT_EQ(skin->currentFrame(), 1);

    // Here destroy() is not called, so the destructor alone has to take the listeners off the
    // skin; otherwise the press would reach a dead button.
    auto dropped = std::make_unique<BaseButton>(skin);
    dropped.reset();  // never destroyed: its registrations go with it
    ui.press(*skin);
    EXPECT_EQ(skin->currentFrame(), 1);
}

TEST(BaseComponet, RefusesANullSkinAndSetsTextAsMarkup) {
    EXPECT_THROW(BaseComponet(nullptr), std::invalid_argument);

    auto field = std::make_shared<platform::TextField>();
    // The cases share one field and run in order: the third follows a bold one, so it proves that
    // false takes the bold off again and does not merely leave the format as it was.
    const struct {
        const char* text;
        bool bold;
        const char* shown;
        bool shownBold;
    } cases[] = {
        {"Gold <font color=\"#FF0000\">5</font>", false, "Gold 5", false},
        {"Gold", true, "Gold", true},
        {"Gold", false, "Gold", false},
    };
    for (const auto& c : cases) {
        BaseComponet::setText(field.get(), c.text, c.bold);
        EXPECT_EQ(field->text(), c.shown) << c.text;
        EXPECT_EQ(field->getTextFormat().bold.value_or(false), c.shownBold) << c.text;
    }
    // A null field is accepted and nothing happens, unlike the null skin above, which throws.
    BaseComponet::setText(nullptr, "ignored");
}
