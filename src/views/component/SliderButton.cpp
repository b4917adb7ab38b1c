/*
 * Turns presses and drags into a whole percentage. A single MOUSE_DOWN listener sorts presses by
 * target: the knob starts a drag through two stage listeners, while the track calls moveKnob()
 * once. dragStage_ holds the stage weakly and doubles as the drag flag. Release, destroy() and the
 * destructor share endDrag(), which takes the stage listeners off.
 */
#include "views/component/SliderButton.h"

#include "events/SliderEvent.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

#include <algorithm>
#include <cmath>

namespace kestoria {

using platform::MouseEvent;

SliderButton::SliderButton(std::shared_ptr<platform::Sprite> skin) : BaseComponet(std::move(skin)) {
    knob_ = std::make_unique<IconButton>(requiredChild<platform::Sprite>("maskMc"));
    track_ = requiredChild<platform::Sprite>("bgMc");
    track_->setButtonMode(true);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &SliderButton::onPress);
}

SliderButton::~SliderButton() { endDrag(); }

// Needs both the knob and the track, which destroy() drops together; setValue() and onPress()
// therefore check knob_ first.
double SliderButton::travel() const { return track_->width() - knob_->skin()->width(); }

void SliderButton::setValue(int value) {
    if (!knob_) return;
    value_ = std::clamp(value, 0, 100);
    // Dividing by 100.0 keeps the fraction: with a travel of 200, the value 25 gives 0.25 x 200 =
    // 50, where integer division would give 0.
    knob_->skin()->setX(value_ / 100.0 * travel());
}

void SliderButton::onPress(MouseEvent& event) {
    if (!knob_) return;
    auto* target = event.targetAs<platform::DisplayObject>();
    if (target == knob_->skin().get()) {
        auto* stage = skin()->stage();
        if (!stage || dragging()) return;
        dragStage_ = platform::holdOf(stage);
        // Listening on the stage keeps the drag going when the pointer leaves the slider.
        stage->addEventListener(MouseEvent::MOUSE_MOVE, this, &SliderButton::onMove, false, 0, true);
        stage->addEventListener(MouseEvent::MOUSE_UP, this, &SliderButton::onRelease, false, 0, true);
    } else if (target && (target == track_.get() || track_->contains(target))) {
        moveKnob(event);
    }
}

void SliderButton::onMove(MouseEvent& event) { moveKnob(event); }

void SliderButton::onRelease() { endDrag(); }

void SliderButton::moveKnob(const MouseEvent& event) {
    const double length = travel();
    // std::clamp needs its bounds in order, so a knob wider than the track, with a negative
    // travel, gets 0 as the upper one.
    const double x = std::clamp(skin()->globalToLocal({event.stageX(), event.stageY()}).x, 0.0, std::max(length, 0.0));
    knob_->skin()->setX(x);
    // A knob as wide as the track has no travel: it stays at 0.
    value_ = length > 0 ? static_cast<int>(std::floor(x / length * 100)) : 0;
    // The value is stored first, so a handler that calls value() reads the number the event
    // carries. It is rounded down: x = 133 on a travel of 200 is 66.5 and reports 66.
    dispatchEvent(SliderEvent(SliderEvent::SLIDER_CHANGE, value_));
}

void SliderButton::endDrag() {
    // If the stage has already gone, lock() yields null and there is nothing to detach from.
    if (auto stage = dragStage_.lock()) {
        stage->removeEventListener(MouseEvent::MOUSE_MOVE, this, &SliderButton::onMove);
        stage->removeEventListener(MouseEvent::MOUSE_UP, this, &SliderButton::onRelease);
    }
    dragStage_.reset();
}

void SliderButton::destroy() {
    endDrag();
    if (skin()) removeEventListener(MouseEvent::MOUSE_DOWN, this, &SliderButton::onPress);
    if (knob_) knob_->destroy();
    knob_.reset();
    track_.reset();
    BaseComponet::destroy();
}

}  // namespace kestoria
