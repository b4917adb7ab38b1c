/*
 * Keeps the ordered child list and each child's parent pointer in step, and runs additions and
 * removals through a fixed sequence of events and stage notices. Adding links the child first and
 * dispatches afterwards; removing dispatches first and unlinks in detach. Listeners run in the
 * middle of both and may alter the tree, so parents, indexes and stages are looked up again after
 * a dispatch. Bounds and hit tests recurse through the same list, the one passing a combined
 * matrix down, the other a point turned into each child's coordinates.
 */
#include "platform/display/DisplayObjectContainer.h"

#include "platform/display/DisplayChanges.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children can outlive the container through other shared holds, so their plain back pointers
    // are cleared here, with no events or stage notices.
    for (auto& child : children_) child->parent_ = nullptr;
}

void DisplayObjectContainer::check(const DisplayObject* child) const {
    if (!child) throw std::invalid_argument("a display object is needed");
    if (child == this) throw std::invalid_argument("a container cannot hold itself");
    if (dynamic_cast<const Stage*>(child)) throw std::invalid_argument("the stage cannot be a child");
    // Holding an ancestor would close a loop of parents, and walks up the tree such as the one in
    // contains would not end.
    for (const DisplayObject* p = parent(); p; p = p->parent()) {
        if (p == child) throw std::invalid_argument("a container cannot hold its own ancestor");
    }
}

std::size_t DisplayObjectContainer::indexOf(const DisplayObject* child) const {
    const auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) throw std::invalid_argument("not a child of this container");
    return static_cast<std::size_t>(it - children_.begin());
}

void DisplayObjectContainer::insert(const std::shared_ptr<DisplayObject>& child, std::optional<int> index) {
    check(child.get());
    // The list does not grow here, so the valid range is one shorter than for a new child: with
    // three children, index 3 throws here but appends a newcomer.
    if (child->parent_ == this) {
        const int last = numChildren() - 1;
        const int to = index.value_or(last);
        if (to < 0 || to > last) throw std::out_of_range("child index out of range");
        move(indexOf(child.get()), static_cast<std::size_t>(to));
        return;
    }
    // Tested before the child leaves its old parent, so a bad index throws with both containers
    // unchanged.
    if (index && (*index < 0 || *index > numChildren())) throw std::out_of_range("child index out of range");
    if (DisplayObjectContainer* old = child->parent_) {
        old->removeChild(child.get());
        // A removal listener that put the child somewhere else loses that race.
        if (DisplayObjectContainer* again = child->parent_) again->detach(again->indexOf(child.get()));
    }
    // Removal listeners may have changed this container as well.
    const std::size_t at = std::min(index ? static_cast<std::size_t>(*index) : children_.size(), children_.size());
    // If the caller asked for index 3 and removal listeners cut the list to two children, the
    // position has been lowered to 2 and the child goes on top.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), child);
    child->parent_ = this;
    lookChanged();
    Stage* onStage = stage();
    if (onStage) {
        // The subtree is copied into a list of shared holds first, so a stageChanged override that
        // alters the tree neither upsets the loop nor destroys a node still to be told.
        std::vector<std::shared_ptr<DisplayObject>> nodes;
        child->appendSubtree(nodes);
        for (const auto& node : nodes) node->stageChanged(onStage);
    }
    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    // Uses the stage found before the added event; if a listener has since taken the child off it,
    // announceStage skips the nodes concerned.
    if (onStage) announceStage(child, onStage, Event::ADDED_TO_STAGE);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject* child) {
    return removeChildAt(static_cast<int>(indexOf(child)));
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("child index out of range");
    // A copy, not a reference: it keeps the child alive through its events and the erase, even
    // when this container held the last share.
    auto child = children_[static_cast<std::size_t>(index)];
    if (child->leaving_) {
        // Removed again by one of its own removal listeners: it goes now, without more events.
        detach(static_cast<std::size_t>(index));
        return child;
    }
    {
        // Clears the flag on leaving the block, also when a listener throws; left set, it would
        // make the next removal skip its events.
        struct Leaving {
            DisplayObject& object;
            explicit Leaving(DisplayObject& o) : object(o) { object.leaving_ = true; }
            ~Leaving() { object.leaving_ = false; }
        } leaving(*child);
        Event removed(Event::REMOVED, true);
        child->dispatchEvent(removed);
        // The stage is asked for only now, since a listener of the removed event may already have
        // taken the child off it.
        if (Stage* onStage = child->stage()) announceStage(child, onStage, Event::REMOVED_FROM_STAGE);
    }
    // A listener may already have moved or removed it.
    if (child->parent_ == this) detach(indexOf(child.get()));
    return child;
}

// Unlinks without dispatching events. The stage notices and childDetached come last, when the
// child no longer has a parent and is out of the list.
void DisplayObjectContainer::detach(std::size_t index) {
    const auto child = children_[index];
    const bool wasOnStage = stage() != nullptr;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    lookChanged();
    if (wasOnStage) {
        std::vector<std::shared_ptr<DisplayObject>> nodes;
        child->appendSubtree(nodes);
        for (const auto& node : nodes) node->stageChanged(nullptr);
    }
    childDetached(*child);
}

void DisplayObjectContainer::announceStage(const std::shared_ptr<DisplayObject>& root, Stage* stage,
                                           std::string_view type) {
    std::vector<std::shared_ptr<DisplayObject>> nodes;
    root->appendSubtree(nodes);
    for (const auto& node : nodes) {
        // Skips what an earlier listener took off the stage (or put back on).
        if (node->stage() != stage) continue;
        Event e(type);
        node->dispatchEvent(e);
    }
}

// Shifts the children between the two positions by one and keeps their order. From A B C D, moving
// 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C.
void DisplayObjectContainer::move(std::size_t from, std::size_t to) {
    if (from < to) {
        std::rotate(children_.begin() + static_cast<std::ptrdiff_t>(from),
                    children_.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    children_.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    } else if (from > to) {
        std::rotate(children_.begin() + static_cast<std::ptrdiff_t>(to),
                    children_.begin() + static_cast<std::ptrdiff_t>(from),
                    children_.begin() + static_cast<std::ptrdiff_t>(from) + 1);
    }
    lookChanged();
}

const std::shared_ptr<DisplayObject>& DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("child index out of range");
    return children_[static_cast<std::size_t>(index)];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    return static_cast<int>(indexOf(child));
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    const std::size_t from = indexOf(child);
    if (index < 0 || index >= numChildren()) throw std::out_of_range("child index out of range");
    move(from, static_cast<std::size_t>(index));
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    // Both lookups finish before the swap, so a stranger in either place throws with the order
    // untouched.
    std::swap(children_[indexOf(a)], children_[indexOf(b)]);
    lookChanged();
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    // Climbs from the object, so the cost depends on its depth and not on the size of this
    // subtree; null gives false.
    for (const DisplayObject* p = object; p; p = p->parent_) {
        if (p == this) return true;
    }
    return false;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name() == name) return child;
    }
    return nullptr;
}

void DisplayObjectContainer::accumulateBounds(const Matrix& toSpace, bool withStrokes,
                                              std::optional<Rectangle>& box) const {
    DisplayObject::accumulateBounds(toSpace, withStrokes, box);
    for (const auto& child : children_) {
        // The child's matrix applies first, then the container's: a child at x 10 under a doubling
        // toSpace has its origin at 20.
        child->accumulateBounds(child->transformMatrix().concat(toSpace), withStrokes, box);
    }
}

PointerHit DisplayObjectContainer::pointerHitInside(const Point& local, const Point& global) {
    // Runs backwards because the last child is drawn on top and must get the pointer first.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const auto& child = *it;
        const auto inverse = child->transformMatrix().inverted();
        // A child flattened by a scale of 0 has no inverse and covers no area, so it cannot be
        // hit.
        if (!inverse) continue;
        const PointerHit hit = child->pointerHit(inverse->transformPoint(local), global);
        if (!hit.hit) continue;
        if (mouseChildren_ && hit.target) return hit;
        // Plain content, or a child hidden from the pointer by mouseChildren: this container
        // claims it, or lets it through to what lies beneath.
        if (mouseEnabled()) return {true, this};
    }
    // The container's own content is tried after its children, as it lies beneath them. An empty
    // result lets the caller go on to what is lower still.
    if (mouseEnabled() && contentHit(local)) return {true, this};
    return {};
}

bool DisplayObjectContainer::shapeHit(const Point& local) const {
    if (contentHit(local)) return true;
    // Only a yes or no is needed, so drawing order does not matter and the first hit ends the
    // search.
    return std::any_of(children_.begin(), children_.end(), [&](const auto& child) {
        const auto inverse = child->transformMatrix().inverted();
        return inverse && child->shapeHit(inverse->transformPoint(local));
    });
}

void DisplayObjectContainer::appendSubtree(std::vector<std::shared_ptr<DisplayObject>>& out) {
    DisplayObject::appendSubtree(out);
    for (const auto& child : children_) child->appendSubtree(out);
}

}  // namespace platform
