/*
 * Moves a playhead over numbered frames, keeping the timeline's children in step and running frame
 * hooks. Steps and jumps both go through enterFrame, which sets the frame, places the children and
 * then calls the hook. Changes to the play state, length or stage end in syncPulse, which alone
 * registers the clip for frame pulses. Event listeners and hooks may call back into the clip at
 * almost any of these points, so the order of the steps matters.
 */
#include "platform/display/MovieClip.h"

#include "platform/display/FramePulse.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

MovieClip::~MovieClip() { FramePulse::instance().unwatchTimeline(this); }

void MovieClip::setTotalFrames(int frames) {
    if (frames < 1) throw std::invalid_argument("a timeline has at least one frame");
    total_ = frames;
    // Only labels past the new end are dropped; hooks and child spans stay, and apply again if the
    // timeline grows.
    std::erase_if(labels_, [&](const FrameLabel& l) { return l.frame > total_; });
    if (current_ > total_) enterFrame(total_);
    syncPulse();
}

void MovieClip::addFrameLabel(std::string name, int frame) {
    if (frame < 1 || frame > total_) throw std::invalid_argument("frame label \"" + name + "\" lies outside the timeline");
    // Keeps labels sorted by frame, which currentLabel and segmentEnd rely on. Labels on the same
    // frame stay in the order added, so currentLabel gives the last of them.
    const auto at = std::upper_bound(labels_.begin(), labels_.end(), frame,
                                     [](int f, const FrameLabel& l) { return f < l.frame; });
    labels_.insert(at, FrameLabel{std::move(name), frame});
}

void MovieClip::addTimelineChild(std::shared_ptr<DisplayObject> child, int firstFrame, int lastFrame) {
    if (!child) throw std::invalid_argument("a timeline child is needed");
    if (firstFrame < 1 || lastFrame < firstFrame) throw std::invalid_argument("a timeline child needs a span of frames");
    timeline_.push_back({child, firstFrame, lastFrame});
    // The frame shown will not be entered again just for this child, so a span covering it takes
    // effect now; other spans wait for the playhead.
    if (timeline_.back().on(current_) && child->parent() != this) addChildAt(child, insertionIndex(child.get()));
}

std::string MovieClip::currentLabel() const {
    std::string label;
    for (const auto& l : labels_) {
        if (l.frame > current_) break;
        label = l.name;
    }
    return label;
}

void MovieClip::play() {
    playing_ = true;
    // Forgets a segment's end, so play() during a segment's run carries on past it and loops.
    stopAt_ = 0;
    syncPulse();
}

void MovieClip::stop() {
    playing_ = false;
    stopAt_ = 0;
    syncPulse();
}

void MovieClip::gotoAndStop(int frame) { jump(frame, false); }

void MovieClip::gotoAndStop(std::string_view label) { jump(frameOf(label), false); }

void MovieClip::gotoAndPlay(int frame) { jump(frame, true); }

void MovieClip::gotoAndPlay(std::string_view label) { jump(frameOf(label), true); }

void MovieClip::playSegment(int frame) {
    const int from = std::clamp(frame, 1, total_);
    jump(from, true);
    // Set after the jump, which clears it. With labels on 1 and 10 of 20 frames, a run from 3
    // stops on 9 and one from 10 stops on 20. A run that starts on its end stops at once.
    stopAt_ = segmentEnd(from);
    if (current_ == stopAt_) stop();
}

void MovieClip::playSegment(std::string_view label) { playSegment(frameOf(label)); }

int MovieClip::segmentEnd(int frame) const {
    const auto next = std::upper_bound(labels_.begin(), labels_.end(), frame,
                                       [](int f, const FrameLabel& l) { return f < l.frame; });
    return next == labels_.end() ? total_ : next->frame - 1;
}

void MovieClip::jump(int frame, bool play) {
    // A hook or listener may drop the last outside reference to the clip; this keeps it alive
    // until syncPulse is done.
    const auto hold = weak_from_this().lock();
    // The play state is set before the frame is entered, so a play() or stop() in the frame's hook
    // has the last word.
    playing_ = play;
    stopAt_ = 0;
    enterFrame(std::clamp(frame, 1, total_));
    syncPulse();
}

int MovieClip::frameOf(std::string_view label) const {
    for (const auto& l : labels_) {
        if (l.name == label) return l.frame;
    }
    throw std::invalid_argument("no frame label \"" + std::string(label) + "\"");
}

void MovieClip::setFrameHook(int frame, std::function<void()> hook) {
    if (hook) {
        hooks_[frame] = std::move(hook);
    } else {
        hooks_.erase(frame);
    }
}

void MovieClip::clearFrameHook(int frame) { hooks_.erase(frame); }

void MovieClip::stepPlayhead() {
    if (!playing_ || total_ <= 1) return;
    enterFrame(current_ < total_ ? current_ + 1 : 1);
    // The frame's hook may have sent the playhead elsewhere, which ends the segment's run.
    if (stopAt_ != 0 && current_ == stopAt_) stop();
}

void MovieClip::enterFrame(int frame) {
    if (frame == current_) return;
    const auto hold = weak_from_this().lock();
    current_ = frame;
    placeFrameChildren();
    const auto it = hooks_.find(frame);
    if (it == hooks_.end()) return;
    const auto hook = it->second;  // it may disarm itself
    hook();
}

void MovieClip::placeFrameChildren() {
    // Most frames show the children the frame before showed.
    if (std::none_of(timeline_.begin(), timeline_.end(),
                     [&](const TimelineChild& e) { return e.on(current_) != (e.child->parent() == this); })) {
        return;
    }
    // Listeners of the removal and addition events may change the timeline or the playhead, so
    // each step works on a copy and reads the playhead afresh.
    const auto entries = timeline_;
    for (const auto& e : entries) {
        if (e.on(current_) || e.child->parent() != this) continue;
        const DisplayObject* outer = releasing_;
        // Tells childDetached that the timeline itself is removing this child, so its entry
        // survives and the child can return on a later frame. The former value is put back because
        // a listener may cause a nested placement.
        releasing_ = e.child.get();
        removeChild(e.child.get());
        releasing_ = outer;
    }
    for (const auto& e : entries) {
        if (!e.on(current_) || e.child->parent() == this) continue;
        // The copy may be out of date: a child that a listener made the timeline forget must not
        // be brought back.
        const bool stillOurs = std::any_of(timeline_.begin(), timeline_.end(),
                                           [&](const TimelineChild& t) { return t.child == e.child; });
        if (!stillOurs) continue;
        if (e.child->parent()) {
            // Code gave it another parent while it was off the frame.
            forget(e.child.get());
            continue;
        }
        addChildAt(e.child, insertionIndex(e.child.get()));
    }
}

int MovieClip::insertionIndex(const DisplayObject* child) const {
    // Just above the highest shown timeline child that lies beneath it.
    int at = 0;
    // With A, B and C in the timeline, A at index 0 and C at 1, placing B gives 1 and lifts C to
    // 2. With no timeline child shown beneath it, the child goes to the bottom.
    for (const auto& e : timeline_) {
        if (e.child.get() == child) break;
        if (e.child->parent() == this) at = std::max(at, getChildIndex(e.child.get()) + 1);
    }
    return at;
}

void MovieClip::childDetached(DisplayObject& child) {
    if (&child != releasing_) forget(&child);
}

void MovieClip::forget(const DisplayObject* child) {
    // Removes all entries of the child, since one child may have been given several spans.
    std::erase_if(timeline_, [&](const TimelineChild& t) { return t.child.get() == child; });
}

void MovieClip::stageChanged(Stage* /*stage*/) { syncPulse(); }

void MovieClip::syncPulse() {
    // A clip of one frame has nowhere to move, so it asks for no pulses though it counts as
    // playing.
    if (playing_ && total_ > 1 && stage()) {
        FramePulse::instance().watchTimeline(this);
    } else {
        FramePulse::instance().unwatchTimeline(this);
    }
}

}  // namespace platform
