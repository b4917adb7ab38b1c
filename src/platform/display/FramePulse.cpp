/*
 * Keeps one list of clips to step and one of objects awaiting enter-frame, and re-evaluates the
 * need for frames after each change to either. A pulse steps the timelines first, so enter-frame
 * listeners see playheads already advanced.
 */
#include "platform/display/FramePulse.h"

#include "platform/core/SingletonReset.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/MovieClip.h"

namespace platform {

FramePulse& FramePulse::instance() {
    // Never destroyed: display objects that outlive static destruction still unregister safely.
    static FramePulse* pulse = [] {
        auto* p = new FramePulse;
        SingletonReset::add([p] { p->reset(); });
        return p;
    }();
    return *pulse;
}

void FramePulse::watchEnterFrame(DisplayObject* object) {
    enterFrame_.add(object);
    update();
}

void FramePulse::unwatchEnterFrame(DisplayObject* object) {
    enterFrame_.remove(object);
    update();
}

void FramePulse::watchTimeline(MovieClip* clip) {
    timelines_.add(clip);
    update();
}

void FramePulse::unwatchTimeline(MovieClip* clip) {
    timelines_.remove(clip);
    update();
}

void FramePulse::update() { frames_.hold(needsFrames()); }

void FramePulse::onFrame() {
    for (MovieClip* clip : timelines_.snapshot()) {
        // Stepping an earlier clip may have unregistered or destroyed this one, so membership is
        // tested before the pointer is used.
        if (!timelines_.contains(clip)) continue;
        const auto hold = clip->weak_from_this().lock();
        clip->stepPlayhead();
    }
    for (DisplayObject* object : enterFrame_.snapshot()) {
        if (!enterFrame_.contains(object)) continue;
        // Keeps the object alive while its own listeners run.
        const auto hold = object->weak_from_this().lock();
        Event e(Event::ENTER_FRAME);
        // The qualified call bypasses DisplayObject's override, so the event does not travel
        // through the ancestors.
        object->EventDispatcher::dispatchEvent(e);
    }
}

void FramePulse::reset() {
    enterFrame_.clear();
    timelines_.clear();
    update();
}

}  // namespace platform
