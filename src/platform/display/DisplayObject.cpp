/*
 * Gives display objects their placement, bounds, masking, hit testing and event routing. Setters
 * store a value and then report a transform or look change. Bounds and point conversions build on
 * transformMatrix(), chained through the parents by matrixInto(). Pointer hits pass the visibility
 * and mask tests before the content is asked. Events travel down the parent chain, reach the
 * target and climb back if they bubble.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/FramePulse.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

// The frame pulse was handed a plain pointer to this object, so it has to be withdrawn here. The
// mask may outlive this object, so both of its counts are given back.
DisplayObject::~DisplayObject() {
    FramePulse::instance().unwatchEnterFrame(this);
    if (mask_) {
        setServesAsShape(mask_.get(), false);
        --mask_->masking_;
    }
}

void DisplayObject::setX(double v) {
    x_ = v;
    transformChanged();
}

void DisplayObject::setY(double v) {
    y_ = v;
    transformChanged();
}

void DisplayObject::setScaleX(double v) {
    scaleX_ = v;
    transformChanged();
}

void DisplayObject::setScaleY(double v) {
    scaleY_ = v;
    transformChanged();
}

void DisplayObject::setRotation(double degrees) {
    // Brings the angle into the range above -180 up to 180: 270 becomes -90, and -180 becomes 180.
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    rotation_ = r;
    transformChanged();
}

void DisplayObject::setAlpha(double v) {
    // NaN would pass through the clamp, so it leaves the old alpha in place.
    if (std::isnan(v)) return;
    alpha_ = std::clamp(v, 0.0, 1.0);
    lookChanged();
}

double DisplayObject::width() const {
    const auto b = boundsThrough(transformMatrix(), true);
    return b ? b->width : 0;
}

void DisplayObject::setWidth(double v) {
    // Measured through an identity matrix, so the present scale doesn't count. A mirrored object
    // stays mirrored: with an own width of 50 and a negative scaleX, setWidth(100) gives -2.
    // Content without width can't be scaled to a size and is left alone.
    const auto own = boundsThrough(Matrix{}, true);
    if (!own || own->width == 0) return;
    setScaleX((scaleX_ < 0 ? -v : v) / own->width);
}

double DisplayObject::height() const {
    const auto b = boundsThrough(transformMatrix(), true);
    return b ? b->height : 0;
}

void DisplayObject::setHeight(double v) {
    const auto own = boundsThrough(Matrix{}, true);
    if (!own || own->height == 0) return;
    setScaleY((scaleY_ < 0 ? -v : v) / own->height);
}

// Null when the topmost ancestor is not a Stage, as in a detached tree.
Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    // The old mask's counts are given back before the assignment below, which may free it.
    if (mask == mask_) return;
    if (mask_) {
        setServesAsShape(mask_.get(), false);
        --mask_->masking_;
    }
    mask_ = std::move(mask);
    if (mask_) {
        setServesAsShape(mask_.get(), true);
        ++mask_->masking_;
    }
    lookChanged();
}

// A count rather than a flag, because several objects may share one mask; it takes no pointer hits
// while any of them uses it.
void DisplayObject::setServesAsShape(DisplayObject* object, bool serves) {
    object->servesAsShape_ = std::max(0, object->servesAsShape_ + (serves ? 1 : -1));
}

void DisplayObject::setFilters(const std::vector<std::shared_ptr<BitmapFilter>>& filters) {
    filters_.clear();
    for (const auto& f : filters) {
        // Clones keep later edits to the caller's filters from changing this object unnoticed;
        // null entries are dropped.
        if (f) filters_.push_back(f->clone());
    }
    lookChanged();
}

const Matrix& DisplayObject::transformMatrix() const {
    // Built on demand and kept, so it must be emptied whenever position, scale or rotation
    // changes.
    if (!matrix_) matrix_ = Matrix::fromTransform(x_, y_, scaleX_, scaleY_, rotation_);
    return *matrix_;
}

// Applies the object's own matrix first, then each parent's outward. The ancestor's own matrix is
// left out, which makes the result its inner space; null goes through to the top.
Matrix DisplayObject::matrixInto(const DisplayObject* ancestor) const {
    Matrix m = transformMatrix();
    for (const DisplayObject* p = parent_; p && p != ancestor; p = p->parent_) m = m.concat(p->transformMatrix());
    return m;
}

Matrix DisplayObject::concatenatedMatrix() const { return matrixInto(nullptr); }

Matrix DisplayObject::matrixToSpace(const DisplayObject& targetSpace) const {
    if (&targetSpace == this) return {};
    // An ancestor is reached without an inverse, so this works even when its own scale is zero.
    for (const DisplayObject* p = parent_; p; p = p->parent_) {
        if (p == &targetSpace) return matrixInto(p);
    }
    // Up to the top of this tree, then down into the target.
    const auto inverse = targetSpace.concatenatedMatrix().inverted();
    if (!inverse) {
        // A target squashed to zero scale has no inverse, so every coordinate mapped into it comes
        // out as NaN.
        constexpr double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan, nan, nan, nan, nan};
    }
    return concatenatedMatrix().concat(*inverse);
}

Point DisplayObject::localToGlobal(const Point& p) const { return concatenatedMatrix().transformPoint(p); }

Point DisplayObject::globalToLocal(const Point& p) const {
    const auto inverse = concatenatedMatrix().inverted();
    if (!inverse) return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    return inverse->transformPoint(p);
}

Rectangle DisplayObject::getBounds(const DisplayObject& targetSpace) const { return boundsIn(targetSpace, true); }

Rectangle DisplayObject::getRect(const DisplayObject& targetSpace) const { return boundsIn(targetSpace, false); }

Rectangle DisplayObject::boundsIn(const DisplayObject& targetSpace, bool withStrokes) const {
    const Matrix m = matrixToSpace(targetSpace);
    if (const auto box = boundsThrough(m, withStrokes)) return *box;
    // An object without content yields an empty box where its origin lands, not one at 0,0.
    const Point origin = m.transformPoint({0, 0});
    return {origin.x, origin.y, 0, 0};
}

std::optional<Rectangle> DisplayObject::boundsThrough(const Matrix& toSpace, bool withStrokes) const {
    std::optional<Rectangle> box;
    accumulateBounds(toSpace, withStrokes, box);
    return box;
}

void DisplayObject::accumulateBounds(const Matrix& toSpace, bool withStrokes, std::optional<Rectangle>& box) const {
    if (const auto own = contentBounds(withStrokes)) {
        const Rectangle r = toSpace.transformBounds(*own);
        // An unset box means nothing was found yet; starting from an empty rectangle would wrongly
        // pull 0,0 into the union.
        box = box ? box->unionWith(r) : r;
    }
}

PointerHit DisplayObject::pointerHit(const Point& local, const Point& global) {
    if (!visible_ || servesAsShape_ > 0) return {};
    // The mask is tested with the global point because it may sit elsewhere in the tree, with a
    // different local space.
    if (mask_ && !maskLetsThrough(global)) return {};
    return pointerHitInside(local, global);
}

bool DisplayObject::maskLetsThrough(const Point& global) const {
    // A mask that can't be inverted covers no area, so it lets no point through.
    const auto inverse = mask_->concatenatedMatrix().inverted();
    return inverse && mask_->hitsShape(inverse->transformPoint(global));
}

PointerHit DisplayObject::pointerHitInside(const Point& local, const Point& /*global*/) {
    return {contentHit(local), nullptr};
}

void DisplayObject::appendSubtree(std::vector<std::shared_ptr<DisplayObject>>& out) {
    if (auto self = holdOf(this)) out.push_back(std::move(self));
}

bool DisplayObject::dispatchEvent(Event& event) {
    settlePendingOwners();
    // The tree's own events (added, removed, on and off the stage) go to every object a change
    // moves, and most of those have no listener anywhere on their route.
    bool anyListener = hasRegistrations(event.type());
    for (const DisplayObject* p = parent_; p && !anyListener; p = p->parent_) {
        anyListener = p->hasRegistrations(event.type());
    }
    if (!anyListener) {
        // The event still gets its target and ends with no current object, as after a full
        // dispatch.
        event.beginDispatch(this);
        event.setCurrent(nullptr, EventPhase::None);
        return !event.isDefaultPrevented();
    }
    // Nearest ancestor first; every object on the route is held until the dispatch ends.
    std::vector<DisplayObject*> route;
    // The route is fixed before any listener runs, so listeners may move or remove objects without
    // changing who is told or freeing one still to come.
    std::vector<std::shared_ptr<DisplayObject>> held{holdOf(this)};
    for (DisplayObject* p = parent_; p; p = p->parent_) {
        route.push_back(p);
        held.push_back(holdOf(p));
    }
    event.beginDispatch(this);
    // For a button in a panel on the stage, the route is panel, stage. Read backwards it gives the
    // capture order stage, panel; the button follows, then panel and stage again if the event
    // bubbles.
    for (auto it = route.rbegin(); it != route.rend(); ++it) {
        // False ends the dispatch at once, while stopped propagation lets the current object's
        // listeners finish first.
        if (!(*it)->invokeListeners(event, true)) return !event.isDefaultPrevented();
        if (event.isPropagationStopped()) break;
    }
    if (!event.isPropagationStopped()) {
        if (!invokeListeners(event, false)) return !event.isDefaultPrevented();
    }
    if (event.bubbles()) {
        for (DisplayObject* p : route) {
            if (event.isPropagationStopped()) break;
            if (!p->invokeListeners(event, false)) return !event.isDefaultPrevented();
        }
    }
    event.setCurrent(nullptr, EventPhase::None);
    return !event.isDefaultPrevented();
}

bool DisplayObject::willTrigger(std::string_view type) const {
    for (const DisplayObject* p = this; p; p = p->parent_) {
        if (p->hasEventListener(type)) return true;
    }
    return false;
}

void DisplayObject::listenersChanged(std::string_view type) {
    if (type != Event::ENTER_FRAME) return;
    // Runs after the listener set has changed, so the pulse watches this object just as long as it
    // has an enter-frame listener.
    if (hasEventListener(Event::ENTER_FRAME)) {
        FramePulse::instance().watchEnterFrame(this);
    } else {
        FramePulse::instance().unwatchEnterFrame(this);
    }
}

}  // namespace platform
