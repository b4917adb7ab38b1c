/*
 * Covers the child list of a container: its order, lookups, the events raised when the tree
 * changes, and the errors for misuse. The tests build small trees of named sprites, change them,
 * and compare the names in order or the events a TreeLog has heard. Removal events are raised
 * while the child is still attached, so a listener can look at the old parent or even remove the
 * child itself. Parents hold their children, and a child must forget a parent that dies before it.
 */
#include "platform/display/DisplayObjectContainer.h"

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using platform::DisplayObject;
using platform::Event;
using platform::Sprite;
using platform::Stage;

namespace {

std::shared_ptr<Sprite> named(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    return s;
}

std::vector<std::string> namesOf(const platform::DisplayObjectContainer& c) {
    std::vector<std::string> names;
    for (int i = 0; i < c.numChildren(); ++i) names.push_back(c.getChildAt(i)->name());
    return names;
}

// Records "type:object" for the tree-change events it hears.
struct TreeLog : platform::Lifetime {
    // Records the target's name, not that of the object listened on, so a parent's log shows which
    // child an event that bubbled up came from.
    void onEvent(Event& e) { seen.push_back(e.type() + ":" + e.targetAs<DisplayObject>()->name()); }
    void watch(DisplayObject& o) {
        for (auto type : {Event::ADDED, Event::REMOVED, Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE}) {
            o.addEventListener(type, this, &TreeLog::onEvent);
        }
    }
    std::vector<std::string> seen;
};

}  // namespace

TEST(DisplayObjectContainer, OrdersAndFindsChildren) {
    auto box = named("box");
    auto a = box->addChild(named("a"));
    auto b = box->addChild(named("b"));
    auto c = box->addChild(named("c"));
    EXPECT_EQ(namesOf(*box), (std::vector<std::string>{"a", "b", "c"}));

    // The child leaves its place before it is put at the end, so the count stays at three.
    box->addChild(a);  // re-adding moves it to the top
    EXPECT_EQ(namesOf(*box), (std::vector<std::string>{"b", "c", "a"}));
    // Inserting at 1 pushes c and a up by one; nothing is replaced.
    box->addChildAt(named("d"), 1);
    EXPECT_EQ(namesOf(*box), (std::vector<std::string>{"b", "d", "c", "a"}));
    box->setChildIndex(a.get(), 0);
    EXPECT_EQ(namesOf(*box), (std::vector<std::string>{"a", "b", "d", "c"}));
    box->swapChildren(a.get(), c.get());
    EXPECT_EQ(namesOf(*box), (std::vector<std::string>{"c", "b", "d", "a"}));

    EXPECT_EQ(box->getChildIndex(b.get()), 1);
    EXPECT_EQ(box->getChildByName("d")->name(), "d");
    EXPECT_EQ(box->getChildByName("missing"), nullptr);
    EXPECT_EQ(box->numChildren(), 4);

    auto grandchild = b->addChild(named("g"));
    EXPECT_TRUE(box->contains(grandchild.get()));
    // A container counts as containing itself.
    EXPECT_TRUE(box->contains(box.get()));
    EXPECT_FALSE(b->contains(a.get()));

    EXPECT_EQ(box->removeChildAt(0), c);
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_EQ(namesOf(*box), (std::vector<std::string>{"b", "d", "a"}));
}

TEST(DisplayObjectContainer, ReParentingRemovesFromTheOldParentFirst) {
    auto stage = std::make_shared<Stage>();
    auto left = stage->addChild(named("left"));
    auto right = stage->addChild(named("right"));
    auto item = left->addChild(named("item"));
    auto part = item->addChild(named("part"));
    // One log per object shows which events reach whom; a single log could not tell a bubbled
    // event from one sent directly.
    TreeLog leftLog, rightLog, itemLog, partLog;
    leftLog.watch(*left);
    rightLog.watch(*right);
    itemLog.watch(*item);
    partLog.watch(*part);

    right->addChild(item);
    EXPECT_EQ(item->parent(), right.get());
    EXPECT_EQ(left->numChildren(), 0);
    // "removed" and "added" bubble to the parent of the moment; the stage events go to each
    // object of the subtree, parent first.
    EXPECT_EQ(leftLog.seen, (std::vector<std::string>{"removed:item"}));
    // The right side hears no removal, because the item was not yet its child when "removed"
    // bubbled.
    EXPECT_EQ(rightLog.seen, (std::vector<std::string>{"added:item"}));
    EXPECT_EQ(itemLog.seen, (std::vector<std::string>{"removed:item", "removedFromStage:item", "added:item",
                                                      "addedToStage:item"}));
    // The part keeps its parent throughout, so it hears the stage events but neither "removed" nor
    // "added", which target the item and bubble upwards, away from it.
    EXPECT_EQ(partLog.seen, (std::vector<std::string>{"removedFromStage:part", "addedToStage:part"}));

    // Moving within the same parent raises nothing.
    itemLog.seen.clear();
    // A second child makes the next call a real move: the item goes from index 0 to 1 in the same
    // parent.
    right->addChild(named("other"));
    right->addChild(item);
    EXPECT_TRUE(itemLog.seen.empty());

    // Off the stage and back: only the stage events of the moment.
    stage->removeChild(right.get());
    // The item is still a child of right, so it hears that it left the stage but not "removed",
    // whose target is right.
    EXPECT_EQ(itemLog.seen, (std::vector<std::string>{"removedFromStage:item"}));
    EXPECT_EQ(item->stage(), nullptr);
    left->addChild(item);
    // Checks just the last entry, since changing parent also raises "removed" and "added" on the
    // item before it.
    EXPECT_EQ(itemLog.seen.back(), "addedToStage:item");
    EXPECT_EQ(item->stage(), stage.get());
}

TEST(DisplayObjectContainer, RemovalEventsComeWhileTheChildIsStillInPlace) {
    struct Probe : platform::Lifetime {
        void onRemovedFromStage(Event& e) {
            // The stage and parent are read inside the listener because both are gone once
            // removeChild returns. An event raised after detaching would make parent() null here.
            const auto* o = e.targetAs<DisplayObject>();
            stillOnStage = o->stage() != nullptr;
            parentName = o->parent()->name();
        }
        bool stillOnStage = false;
        std::string parentName;
    } probe;
    auto stage = std::make_shared<Stage>();
    auto holder = stage->addChild(named("holder"));
    auto item = holder->addChild(named("item"));
    item->addEventListener(Event::REMOVED_FROM_STAGE, &probe, &Probe::onRemovedFromStage);
    holder->removeChild(item.get());
    EXPECT_TRUE(probe.stillOnStage);
    EXPECT_EQ(probe.parentName, "holder");
    EXPECT_EQ(item->parent(), nullptr);
}

TEST(DisplayObjectContainer, AListenerThatRemovesTheChildItselfDoesNoHarm) {
    struct Remover : platform::Lifetime {
        void onRemoved(Event& e) {
            auto* o = e.targetAs<DisplayObject>();
            // This calls removeChild again for the same child from inside the first call. The
            // parent check covers the case where the child is already detached.
            if (o->parent()) o->parent()->removeChild(o);
        }
    } remover;
    auto box = named("box");
    auto item = box->addChild(named("item"));
    item->addEventListener(Event::REMOVED, &remover, &Remover::onRemoved);
    // The outer call must still return the item, although the listener's inner call has already
    // taken it out of the box.
    EXPECT_EQ(box->removeChild(item.get()), item);
    EXPECT_EQ(box->numChildren(), 0);
    EXPECT_EQ(item->parent(), nullptr);
}

TEST(DisplayObjectContainer, MisuseThrows) {
    auto stage = std::make_shared<Stage>();
    auto box = stage->addChild(named("box"));
    auto child = box->addChild(named("child"));
    auto stranger = named("stranger");
    struct Case {
        std::string what;
        std::function<void()> call;
        bool outOfRange;
    };
    // The box has one child, so the range limits differ by case. A new child may go in at 0 or 1,
    // which makes 2 the first bad index. A child already in the box may go no further than the
    // last place it can hold, 0, so re-adding it at 1 is out of range too. Wrong objects, as
    // opposed to wrong indexes, give invalid_argument.
    const Case cases[] = {
        {"null child", [&] { box->addChild(std::shared_ptr<Sprite>()); }, false},
        {"itself", [&] { box->addChild(box); }, false},
        {"its ancestor", [&] { child->addChild(box); }, false},
        {"the stage", [&] { box->addChild(stage); }, false},
        {"removing a stranger", [&] { box->removeChild(stranger.get()); }, false},
        {"index of a stranger", [&] { (void)box->getChildIndex(stranger.get()); }, false},
        {"index past the end", [&] { box->addChildAt(stranger, 2); }, true},
        {"negative index", [&] { (void)box->getChildAt(-1); }, true},
        {"remove past the end", [&] { box->removeChildAt(1); }, true},
        {"re-add past the last index", [&] { box->addChildAt(child, 1); }, true},
    };
    for (const auto& c : cases) {
        if (c.outOfRange) {
            EXPECT_THROW(c.call(), std::out_of_range) << c.what;
        } else {
            EXPECT_THROW(c.call(), std::invalid_argument) << c.what;
        }
    }
    // A refused call must leave the tree as it was: the box keeps its one child and the stranger
    // gains no parent.
    EXPECT_EQ(box->numChildren(), 1);
    EXPECT_EQ(stranger->parent(), nullptr);
}

TEST(DisplayObjectContainer, AContainerThatDiesLetsGoOfItsChildren) {
    auto child = named("child");
    {
        // The box dies at the end of this scope while the child lives on through the outer
        // pointer. Its parent must be cleared by then, or parent() would return a dangling
        // pointer.
        auto box = named("box");
        box->addChild(child);
        EXPECT_EQ(child->parent(), box.get());
    }
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->stage(), nullptr);
}
