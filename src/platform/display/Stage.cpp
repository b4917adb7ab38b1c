#include "platform/display/Stage.h"

#include "platform/display/Sprite.h"
#include "platform/input/TextEntryLayer.h"

namespace platform {

void Stage::pointerDown(const Point& at) {
    pointer_ = at;
    // A native text-entry field lies above the stage and keeps the press from it; a press
    // anywhere else ends the keyboard focus, which an input field pressed then takes.
    if (TextEntryLayer::instance().pointerDown(at)) return;
    drag_.follow(at);
    router_.down(at);
}

void Stage::pointerMove(const Point& at) {
    pointer_ = at;
    drag_.follow(at);
    router_.move(at);
}

void Stage::pointerUp(const Point& at) {
    pointer_ = at;
    drag_.follow(at);
    router_.up(at);
}

void Stage::pointerWheel(const Point& at, int delta) {
    pointer_ = at;
    drag_.follow(at);
    router_.wheel(at, delta);
}

InteractiveObject* Stage::targetAt(const Point& at) {
    const PointerHit hit = pointerHit(globalToLocal(at), at);
    return hit.target ? hit.target : this;
}

void Stage::beginDrag(Sprite& sprite, bool lockCenter, std::optional<Rectangle> bounds) {
    drag_.start(sprite, pointer_, lockCenter, bounds);
}

}  // namespace platform
