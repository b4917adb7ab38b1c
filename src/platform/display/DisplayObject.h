#pragma once

#include "platform/core/Lifetime.h"
#include "platform/display/BlendMode.h"
#include "platform/display/DisplayChanges.h"
#include "platform/events/EventDispatcher.h"
#include "platform/filters/BitmapFilter.h"
#include "platform/geom/Matrix.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

class DisplayObjectContainer;
class InteractiveObject;
class Stage;

// What takes the pointer at a point of a subtree. `hit`: the point lies on something drawn
// there. `target`: the interactive object that receives it, or null for plain content (a shape,
// a bitmap) that its nearest interactive ancestor claims.
struct PointerHit {
    bool hit = false;
    InteractiveObject* target = nullptr;
};

// Base of everything on the display tree; always shared-owned (std::make_shared): a container
// holds its children, a child points back at its parent with a plain pointer. An event runs
// capture from the root down, the target, then (if it bubbles) back up, on a route fixed before
// the first listener runs. Bounds include hidden children and ignore masks, as the original
// runtime's did; the pointer skips hidden objects and stops at a mask's edge, whatever the alpha.
class DisplayObject : public EventDispatcher, public SharedObject {
public:
    ~DisplayObject() override;

    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // The asset class this object was made from (empty for objects made in code).
    [[nodiscard]] const std::string& className() const { return className_; }
    void setClassName(std::string name) {
        className_ = std::move(name);
        lookChanged();
    }

    [[nodiscard]] double x() const { return x_; }
    void setX(double v);
    [[nodiscard]] double y() const { return y_; }
    void setY(double v);
    // A negative scale mirrors the object.
    [[nodiscard]] double scaleX() const { return scaleX_; }
    void setScaleX(double v);
    [[nodiscard]] double scaleY() const { return scaleY_; }
    void setScaleY(double v);
    // Degrees clockwise, kept within (-180, 180].
    [[nodiscard]] double rotation() const { return rotation_; }
    void setRotation(double degrees);
    [[nodiscard]] double alpha() const { return alpha_; }
    void setAlpha(double v);
    [[nodiscard]] bool visible() const { return visible_; }
    void setVisible(bool v) {
        visible_ = v;
        lookChanged();
    }

    // The size of the bounds (strokes included) in the parent's coordinates. Setting one sets the
    // scale on that axis so the unrotated object gets that size, keeping a mirror a mirror; an
    // object with nothing drawn keeps its scale. A text field resizes its box instead.
    [[nodiscard]] double width() const;
    virtual void setWidth(double v);
    [[nodiscard]] double height() const;
    virtual void setHeight(double v);

    [[nodiscard]] DisplayObjectContainer* parent() const { return parent_; }
    // The stage this object is on, or null.
    [[nodiscard]] Stage* stage() const;

    // Only the parts of this object inside the mask's shape show and take the pointer. The mask
    // itself is then not drawn and takes no pointer.
    [[nodiscard]] const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    // Whether this object is some object's mask, and so not drawn.
    [[nodiscard]] bool isMask() const { return masking_ > 0; }

    // Replaced whole: the object keeps copies of the given filters.
    [[nodiscard]] const std::vector<std::shared_ptr<const BitmapFilter>>& filters() const { return filters_; }
    void setFilters(const std::vector<std::shared_ptr<BitmapFilter>>& filters);

    [[nodiscard]] BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode) {
        blendMode_ = mode;
        lookChanged();
    }

    // This object's own transform into its parent's coordinates.
    [[nodiscard]] const Matrix& transformMatrix() const;
    // Into the coordinates of the top of its tree: the stage's when it is on the stage.
    [[nodiscard]] Matrix concatenatedMatrix() const;
    [[nodiscard]] Point localToGlobal(const Point& p) const;
    // NaN coordinates when the object is flattened to nothing (a scale of 0).
    [[nodiscard]] Point globalToLocal(const Point& p) const;
    // The box round this object and its descendants in `targetSpace`'s coordinates, with strokes
    // (getBounds) or without (getRect). Nothing drawn: an empty box at this object's origin.
    [[nodiscard]] Rectangle getBounds(const DisplayObject& targetSpace) const;
    [[nodiscard]] Rectangle getRect(const DisplayObject& targetSpace) const;

    bool dispatchEvent(Event& event) override;
    using EventDispatcher::dispatchEvent;
    // True when this object or one of its ancestors listens for the type.
    [[nodiscard]] bool willTrigger(std::string_view type) const override;

    // Hit-test plumbing for containers, masks and the stage. `local` is the point in this
    // object's coordinates, `global` the same point at the top of the tree.
    [[nodiscard]] PointerHit pointerHit(const Point& local, const Point& global);
    // Whether the point lies on anything this subtree draws, visibility and pointer flags aside.
    [[nodiscard]] bool hitsShape(const Point& local) const { return shapeHit(local); }
    // This subtree's box seen through `toSpace`, or nothing when nothing is drawn.
    [[nodiscard]] std::optional<Rectangle> boundsThrough(const Matrix& toSpace, bool withStrokes) const;
    // Stamped at each change of this object's own look: its place, alpha, visibility, filters,
    // mask, blend mode, content or list of children (not its descendants' looks).
    [[nodiscard]] std::uint64_t lookRevision() const { return lookRevision_; }

protected:
    DisplayObject() = default;

    void lookChanged() { lookRevision_ = DisplayChanges::objectChanged(); }

    void listenersChanged(std::string_view type) override;

    // This object's own drawing, in its own coordinates (graphics, a bitmap's box).
    [[nodiscard]] virtual std::optional<Rectangle> contentBounds(bool /*withStrokes*/) const { return std::nullopt; }
    [[nodiscard]] virtual bool contentHit(const Point& /*local*/) const { return false; }
    // Adds this subtree's box, seen through `toSpace`, to `box`.
    virtual void accumulateBounds(const Matrix& toSpace, bool withStrokes, std::optional<Rectangle>& box) const;
    // The pointer test, once visibility and the mask have let the point through.
    [[nodiscard]] virtual PointerHit pointerHitInside(const Point& local, const Point& global);
    [[nodiscard]] virtual bool shapeHit(const Point& local) const { return contentHit(local); }
    // Told when this object joins a stage (not null) or leaves it (null), before the events.
    virtual void stageChanged(Stage* /*stage*/) {}
    // This object, then its descendants in drawing order.
    virtual void appendSubtree(std::vector<std::shared_ptr<DisplayObject>>& out);
    // Marks an object that serves another as its mask or hit area: it takes no pointer.
    static void setServesAsShape(DisplayObject* object, bool serves);

private:
    friend class DisplayObjectContainer;

    [[nodiscard]] Matrix matrixInto(const DisplayObject* ancestor) const;
    [[nodiscard]] Matrix matrixToSpace(const DisplayObject& targetSpace) const;
    [[nodiscard]] Rectangle boundsIn(const DisplayObject& targetSpace, bool withStrokes) const;
    [[nodiscard]] bool maskLetsThrough(const Point& global) const;
    void transformChanged() {
        matrix_.reset();
        lookChanged();
    }

    std::string name_;
    std::string className_;
    double x_ = 0;
    double y_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    int servesAsShape_ = 0;
    int masking_ = 0;  // objects it is the mask of
    bool leaving_ = false;  // its removal events are running
    BlendMode blendMode_ = BlendMode::Normal;
    DisplayObjectContainer* parent_ = nullptr;
    std::shared_ptr<DisplayObject> mask_;
    std::vector<std::shared_ptr<const BitmapFilter>> filters_;
    mutable std::optional<Matrix> matrix_;
    std::uint64_t lookRevision_ = DisplayChanges::stamp();
};

static_assert(!std::is_copy_constructible_v<DisplayObject>);

// A shared hold on a display object, or null when nothing shares it (not made by make_shared).
template <class T>
[[nodiscard]] std::shared_ptr<T> holdOf(T* object) {
    if (!object) return nullptr;
    auto owner = object->weak_from_this().lock();
    return owner ? std::shared_ptr<T>(owner, object) : nullptr;
}

}  // namespace platform
