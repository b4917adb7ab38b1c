#pragma once

#include "platform/display/InteractiveObject.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// A display object with children, the last drawn on top. Adding puts a child on top, first
// taking it from its old parent (with the removal events); re-adding to the same parent only
// moves it, silently. "added"/"removed" bubble from the child, the stage events go to each object
// of the subtree, parent first; removal events come while the child is still in place. Misuse
// throws std::invalid_argument (null, self, an ancestor, the stage, a stranger) or out_of_range.
class DisplayObjectContainer : public InteractiveObject {
public:
    ~DisplayObjectContainer() override;

    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        insert(child, std::nullopt);
        return child;
    }
    template <class T>
    std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index) {
        insert(child, index);
        return child;
    }
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    [[nodiscard]] const std::shared_ptr<DisplayObject>& getChildAt(int index) const;
    [[nodiscard]] int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    [[nodiscard]] int numChildren() const { return static_cast<int>(children_.size()); }
    // True for this container itself and for every descendant.
    [[nodiscard]] bool contains(const DisplayObject* object) const;
    // The first child of that name, or null.
    [[nodiscard]] std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;

    // Off: a hit on any child makes this container the target (or passes through it when the
    // container itself is not mouseEnabled).
    [[nodiscard]] bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool on) { mouseChildren_ = on; }

protected:
    DisplayObjectContainer() = default;

    void accumulateBounds(const Matrix& toSpace, bool withStrokes, std::optional<Rectangle>& box) const override;
    [[nodiscard]] PointerHit pointerHitInside(const Point& local, const Point& global) override;
    [[nodiscard]] bool shapeHit(const Point& local) const override;
    void appendSubtree(std::vector<std::shared_ptr<DisplayObject>>& out) override;
    // Told after a child has left this container, whoever removed it.
    virtual void childDetached(DisplayObject& /*child*/) {}

private:
    void insert(const std::shared_ptr<DisplayObject>& child, std::optional<int> index);
    void check(const DisplayObject* child) const;
    [[nodiscard]] std::size_t indexOf(const DisplayObject* child) const;
    void move(std::size_t from, std::size_t to);
    void detach(std::size_t index);
    static void announceStage(const std::shared_ptr<DisplayObject>& root, Stage* stage, std::string_view type);

    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool mouseChildren_ = true;
};

}  // namespace platform
