#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/DragTracker.h"
#include "platform/input/PointerRouter.h"

#include <optional>

namespace platform {

class Sprite;

// The top of the display tree: the 960 x 640 design stage, which the window scales to fit.
// Pointer input enters here, in stage coordinates, the same way from the window back end and
// from tests: each call first moves a dragged sprite, then routes the pointer events. A press
// goes to the native text-entry fields over the stage first (TextEntryLayer).
class Stage : public DisplayObjectContainer {
public:
    static constexpr int DESIGN_WIDTH = 960;
    static constexpr int DESIGN_HEIGHT = 640;

    Stage() : router_(*this) {}

    [[nodiscard]] int stageWidth() const { return DESIGN_WIDTH; }
    [[nodiscard]] int stageHeight() const { return DESIGN_HEIGHT; }

    void pointerDown(const Point& at);
    void pointerMove(const Point& at);
    void pointerUp(const Point& at);
    // A turn of the wheel by `delta` lines with the pointer at `at`.
    void pointerWheel(const Point& at, int delta);
    // Where the pointer was last.
    [[nodiscard]] double mouseX() const { return pointer_.x; }
    [[nodiscard]] double mouseY() const { return pointer_.y; }

    // What takes the pointer at a stage point: the stage itself where nothing else does.
    [[nodiscard]] InteractiveObject* targetAt(const Point& at);

    // Sprite::startDrag and stopDrag come here.
    void beginDrag(Sprite& sprite, bool lockCenter, std::optional<Rectangle> bounds);
    void endDrag(const Sprite& sprite) { drag_.stop(sprite); }

private:
    Point pointer_;
    DragTracker drag_;
    PointerRouter router_;
};

}  // namespace platform
