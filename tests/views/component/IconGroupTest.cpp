/*
 * Checks a row that places widgets and plain display objects from left to right on its skin and
 * takes them down again. An item keeps the display object and, if it came as a widget, the widget
 * too, so owners can get from a clicked object back to its widget. New places follow what the skin
 * holds at that moment, not the list of items. Emptying or destroying the group calls destroy() on
 * widgets and on views that have it, while plain objects are only removed.
 */
#include "views/component/IconGroup.h"

#include "WidgetTest.h"
#include "views/component/TextButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using kestoria::BaseComponet;
using kestoria::IconGroup;
using kestoria::TextButton;

namespace {

// A widget that counts how often it is destroyed.
class Probe : public BaseComponet {
public:
    // The count lives outside the probe, since the group owns the probe and it may be gone by the
    // time the test reads the number.
    Probe(std::shared_ptr<platform::Sprite> skin, int& destroyed) : BaseComponet(std::move(skin)), destroyed_(destroyed) {}
    void destroy() override {
        ++destroyed_;
        BaseComponet::destroy();
    }

private:
    int& destroyed_;
};

// A view: a display object that is taken down with destroy().
class View : public platform::Sprite, public kestoria::IDestroyable {
public:
    void destroy() override { ++destroyed; }
    int destroyed = 0;
};

class IconGroupTest : public widgettest::WidgetTest {
protected:
    std::shared_ptr<platform::Sprite> row = stage->addChild(testsupport::box("row", 0, 0, 400, 50));
    IconGroup group{row};

    static std::shared_ptr<platform::MovieClip> button(double y = 0) {
        auto skin = testsupport::clip("btn", 80, 40, 4);
        skin->setY(y);
        return skin;
    }

    // Reads the places from the group's items and not from the skin's children, so an object taken
    // out of the row by hand is still listed.
    std::vector<double> xs() const {
        std::vector<double> out;
        for (const auto& item : group.items()) out.push_back(item.object->x());
        return out;
    }
};

}  // namespace

TEST_F(IconGroupTest, ItemsStandLeftToRightWithTheGap) {
    EXPECT_EQ(row->numChildren(), 0);
    EXPECT_EQ(row->getRect(*row), (platform::Rectangle{0, 0, 400, 50}));
    for (int i = 0; i < 3; ++i) group.addItem(std::make_unique<TextButton>(button(i * 3)), 5);
    // Each button is 80 wide with a gap of 5, so they stand at 0, 85 and 170.
    EXPECT_EQ(xs(), (std::vector<double>{0, 85, 170}));
    EXPECT_EQ(group.items()[2].object->y(), 6) << "the height is the item's own";
    EXPECT_EQ(group.items()[1].object, group.items()[1].widget->skin());

    group.addItem(testsupport::box("coin", 0, 0, 20, 20));  // a display object, the default gap
    // The third button ends at 170 + 80 = 250 and the default gap adds 1.
    EXPECT_EQ(xs().back(), 251);
    ASSERT_EQ(group.items().size(), 4u);
    EXPECT_EQ(group.items()[3].widget, nullptr);
}

TEST_F(IconGroupTest, WhatIsInTheRowAlreadyIsNotAddedAgain) {
    auto coin = testsupport::box("coin", 0, 0, 20, 20);
    group.addItem(coin);
    group.addItem(coin);
    EXPECT_EQ(group.items().size(), 1u);
    EXPECT_EQ(row->numChildren(), 1);

    int destroyed = 0;
    // The duplicate check looks at the widget's skin, so a new widget over an object that is
    // already there is turned away too.
    group.addItem(std::make_unique<Probe>(coin, destroyed));  // a widget over a skin already in the row
    EXPECT_EQ(group.items().size(), 1u);
    // A null widget and a null display object are both ignored and leave no empty item.
    group.addItem(std::unique_ptr<BaseComponet>());
    group.addItem(std::shared_ptr<platform::DisplayObject>());
    EXPECT_EQ(group.items().size(), 1u);
}

TEST_F(IconGroupTest, PositionsFollowTheSkinsChildren) {
    group.addItem(std::make_unique<TextButton>(button()), 5);
    group.addItem(std::make_unique<TextButton>(button()), 5);
    // The child is removed behind the group's back, and its item stays in the list with x 85. The
    // next button goes behind the one child left, also at 85, hence the two equal places.
    row->removeChildAt(1);
    group.addItem(std::make_unique<TextButton>(button()), 5);
    EXPECT_EQ(xs(), (std::vector<double>{0, 85, 85}));
    row->removeChildAt(1);
    row->removeChildAt(0);
    // With no children left the row starts again at 0, although the list still holds the earlier
    // items.
    group.addItem(std::make_unique<TextButton>(button()), 5);
    EXPECT_EQ(xs().back(), 0);
}

TEST_F(IconGroupTest, EmptyingAndDestroyingTakeDownWidgetsAndViews) {
    int destroyed = 0;
    auto view = std::make_shared<View>();
    auto coin = testsupport::box("coin", 0, 0, 20, 20);
    // The view and the coin are the same objects on both rounds, so emptying must release them
    // fully or the second round would refuse them as duplicates. The probe is new each time.
    const auto fill = [&] {
        group.addItem(std::make_unique<Probe>(button(), destroyed));
        group.addItem(view);
        group.addItem(coin);
    };
    fill();
    group.removeAllItem();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(view->destroyed, 1);
    EXPECT_TRUE(group.items().empty());
    EXPECT_EQ(row->numChildren(), 0);

    fill();
    group.destroy();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(view->destroyed, 2);
    EXPECT_TRUE(group.items().empty());
    EXPECT_EQ(group.skin(), nullptr);
    // A second destroy() finds no items, so the count stays at 2.
    group.destroy();
    EXPECT_EQ(destroyed, 2);
}

TEST_F(IconGroupTest, OwnersFindTheClickedButtonAmongTheItems) {
    for (const char* name : {"Enter", "Attack", "Mail"}) {
        auto b = std::make_unique<TextButton>(button());
        b->skin()->setName(name);
        group.addItem(std::move(b), 5);
    }
    struct Owner : platform::Lifetime {
        void onClick(platform::MouseEvent& e) { clicked = e.targetAs<platform::DisplayObject>(); }
        platform::DisplayObject* clicked = nullptr;
    } owner;
    // One listener on the row hears the clicks of its buttons as they bubble up, and the target
    // tells which one it was.
    row->addEventListener(platform::MouseEvent::CLICK, &owner, &Owner::onClick);
    ui.tap("row/Attack");
    const auto& items = group.items();
    // The target is the button's skin, the same object that the item keeps, so comparing the
    // pointers is enough; Attack was added second, which gives index 1.
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const IconGroup::Item& item) { return item.object.get() == owner.clicked; });
    ASSERT_NE(found, items.end());
    EXPECT_EQ(found - items.begin(), 1);
    EXPECT_EQ(found->widget->skin()->name(), "Attack");
}
