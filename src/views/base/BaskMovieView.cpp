/*
 * Lets the player drag a scene without moving it on a plain press. A press just adds the move
 * listener; the first move swaps that listener for startDrag, and release or pointer-out undoes
 * whichever is active. dragged_ outlives the drag until the next press, because the click comes
 * after the release and must still be known as the drag's tail.
 */
#include "views/base/BaskMovieView.h"

#include "classes/GameDefine.h"
#include "platform/events/MouseEvent.h"

#include <algorithm>

namespace kestoria {

using platform::MouseEvent;

namespace {

// Ahead of the scene's own tap listener.
constexpr int BEFORE_TAPS = 1;

}  // namespace

void BaskMovieView::destroy() {
    listenForDrag(false);
    removeEventListener(MouseEvent::MOUSE_MOVE, this, &BaskMovieView::onMoveFun);
    stopDrag();
    rect_.reset();
    BaseView::destroy();
}

const platform::Rectangle& BaskMovieView::rect() {
    if (!rect_) {
        // A scene 1500 wide gives w = 540, so its x may run from -540 to 0; one 800 wide gives
        // max(0, -160) = 0.
        const double w = std::max(0, static_cast<int>(width() - GameDefine::VIEW_WIDTH));
        const double h = std::max(0, static_cast<int>(height() - GameDefine::VIEW_HEIGHT));
        rect_ = platform::Rectangle{-w, -h, w, h};
    }
    return *rect_;
}

void BaskMovieView::setView(std::string_view className, std::shared_ptr<platform::DisplayObject> clip, bool noAdd) {
    BaseView::setView(className, std::move(clip), noAdd);
    listenForDrag(true);
}

void BaskMovieView::listenForDrag(bool on) {
    // Acts on a change of state, so a second setView does not add the listeners again.
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        addEventListener(MouseEvent::MOUSE_DOWN, this, &BaskMovieView::startDragFun);
        addEventListener(MouseEvent::MOUSE_UP, this, &BaskMovieView::stopDragFun);
        addEventListener(MouseEvent::MOUSE_OUT, this, &BaskMovieView::stopDragFun);
        // On the way down to a part, and on the scene itself.
        addEventListener(MouseEvent::CLICK, this, &BaskMovieView::dropClickAfterDrag, true);
        addEventListener(MouseEvent::CLICK, this, &BaskMovieView::dropClickAfterDrag, false, BEFORE_TAPS);
    } else {
        removeEventListener(MouseEvent::MOUSE_DOWN, this, &BaskMovieView::startDragFun);
        removeEventListener(MouseEvent::MOUSE_UP, this, &BaskMovieView::stopDragFun);
        removeEventListener(MouseEvent::MOUSE_OUT, this, &BaskMovieView::stopDragFun);
        removeEventListener(MouseEvent::CLICK, this, &BaskMovieView::dropClickAfterDrag, true);
        removeEventListener(MouseEvent::CLICK, this, &BaskMovieView::dropClickAfterDrag);
    }
}

void BaskMovieView::startDragFun(MouseEvent& /*event*/) {
    dragged_ = false;
    addEventListener(MouseEvent::MOUSE_MOVE, this, &BaskMovieView::onMoveFun);
}

void BaskMovieView::onMoveFun(MouseEvent& /*event*/) {
    removeEventListener(MouseEvent::MOUSE_MOVE, this, &BaskMovieView::onMoveFun);
    // Off the stage no drag starts and dragged_ stays false, so a following click still counts as
    // a tap.
    if (!stage()) return;
    dragged_ = true;
    startDrag(false, rect());
}

void BaskMovieView::dropClickAfterDrag(MouseEvent& event) {
    // The immediate form is needed: it also silences BaseView's tap listener, which sits on this
    // same object.
    if (dragged_) event.stopImmediatePropagation();
}

void BaskMovieView::stopDragFun(MouseEvent& /*event*/) {
    removeEventListener(MouseEvent::MOUSE_MOVE, this, &BaskMovieView::onMoveFun);
    stopDrag();
}

}  // namespace kestoria
