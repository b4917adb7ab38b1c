/*
 * Each entry point follows the same path: it hit-tests the stage, lets track() bring the hover
 * state up to date, then sends its own event. The hovered chain and the pressed object are kept
 * between calls as weak references, so the router keeps no display object alive. Listeners run in
 * the middle of these steps and may change the display list, which is why send() checks for null
 * and for the stage at each dispatch.
 */
#include "platform/input/PointerRouter.h"

#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TransformGestureEvent.h"
#include "platform/time/Scheduler.h"

#include <algorithm>

namespace platform {

namespace {

// Without a scheduler a press and its release both get time 0, so a swipe is then judged by
// distance alone.
std::int64_t now() { return Scheduler::hasCurrent() ? Scheduler::current().elapsedMs() : 0; }

bool holds(const std::vector<std::weak_ptr<InteractiveObject>>& chain, const std::shared_ptr<InteractiveObject>& o) {
    return std::any_of(chain.begin(), chain.end(), [&](const auto& w) { return w.lock() == o; });
}

}  // namespace

std::shared_ptr<InteractiveObject> PointerRouter::targetAt(const Point& at) const {
    return holdOf(stage_.targetAt(at));
}

bool PointerRouter::onStage(const InteractiveObject& object) const { return object.stage() == &stage_; }

void PointerRouter::down(const Point& at) {
    const auto target = targetAt(at);
    track(target, at);
    // Set after track(), so out and over events caused by this press still report the button as
    // up, while MOUSE_DOWN reports it as down.
    buttonDown_ = true;
    pressed_ = target;
    swipe_.begin(at, now());
    send(target.get(), MouseEvent::MOUSE_DOWN, true, at);
}

void PointerRouter::move(const Point& at) {
    const auto target = targetAt(at);
    track(target, at);
    send(target.get(), MouseEvent::MOUSE_MOVE, true, at);
}

void PointerRouter::up(const Point& at) {
    const auto target = targetAt(at);
    track(target, at);
    buttonDown_ = false;
    // The strong reference keeps the pressed object alive through the listeners called below.
    // Clearing the member makes each press count for one release.
    const auto pressed = pressed_.lock();
    pressed_.reset();
    const auto swipe = swipe_.end(at, now());
    send(target.get(), MouseEvent::MOUSE_UP, true, at);
    if (target == pressed) send(target.get(), MouseEvent::CLICK, true, at);
    // The swipe goes to the object that took the press, even when the release is over another one.
    // It bypasses send(), so the stage check is made here, after the up and click listeners have
    // run.
    if (swipe && pressed && onStage(*pressed)) {
        TransformGestureEvent e(TransformGestureEvent::GESTURE_SWIPE, swipe->offsetX, swipe->offsetY, at,
                                pressed->globalToLocal(at));
        pressed->dispatchEvent(e);
    }
}

void PointerRouter::wheel(const Point& at, int delta) {
    const auto target = targetAt(at);
    track(target, at);
    send(target.get(), MouseEvent::MOUSE_WHEEL, true, at, nullptr, delta);
}

PointerRouter::Chain PointerRouter::chainOf(InteractiveObject* target) const {
    Chain chain;
    // Runs from the target outwards and stops below the stage, so a target that is the stage
    // itself gives an empty chain.
    for (InteractiveObject* o = target; o && o != &stage_; o = o->parent()) chain.push_back(holdOf(o));
    return chain;
}

void PointerRouter::track(const std::shared_ptr<InteractiveObject>& target, const Point& at) {
    const auto old = over_.lock();
    if (old == target) return;
    const Chain oldChain = std::move(overChain_);
    const Chain newChain = chainOf(target.get());
    // The new state is stored before the first event goes out, so a listener that re-enters the
    // router compares against the new target.
    over_ = target;
    overChain_ = newChain;
    send(old.get(), MouseEvent::MOUSE_OUT, true, at, target.get());
    for (const auto& w : oldChain) {
        const auto o = w.lock();
        // Moving from A to B, both children of P, sends ROLL_OUT to A and ROLL_OVER to B; P is in
        // both chains and gets neither. An entry that has expired locks to null, which send()
        // ignores.
        if (!holds(newChain, o)) send(o.get(), MouseEvent::ROLL_OUT, false, at, target.get());
    }
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
        const auto o = it->lock();
        if (!holds(oldChain, o)) send(o.get(), MouseEvent::ROLL_OVER, false, at, old.get());
    }
    send(target.get(), MouseEvent::MOUSE_OVER, true, at, old.get());
}

void PointerRouter::send(InteractiveObject* target, std::string_view type, bool bubbles, const Point& at,
                         InteractiveObject* related, int delta) {
    if (!target || !onStage(*target)) return;
    MouseEvent e(type, bubbles, at, target->globalToLocal(at), buttonDown_, related, delta);
    target->dispatchEvent(e);
}

}  // namespace platform
