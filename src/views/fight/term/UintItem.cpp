/*
 * Starts and stops the child movie clips of a unit clip. play() queues one timer per figure and
 * keeps its id in starts_. setDis(), play() and stop() cancel those first, so a start queued for
 * an earlier clip or label cannot override the new state.
 */
#include "views/fight/term/UintItem.h"

#include "platform/core/Random.h"
#include "platform/display/MovieClip.h"
#include "utils/ObjectUtils.h"

#include <string>

namespace kestoria::term {

namespace {

std::vector<std::shared_ptr<platform::MovieClip>> figuresOf(const platform::Sprite& clip) {
    std::vector<std::shared_ptr<platform::MovieClip>> out;
    for (int i = 0; i < clip.numChildren(); ++i) {
        if (auto child = std::dynamic_pointer_cast<platform::MovieClip>(clip.getChildAt(i))) out.push_back(child);
    }
    return out;
}

// The walk's run goes on until the army arrives and stops its figures; every other run plays its
// segment once and rests on its last frame, so nothing moves once the battle is over.
constexpr std::string_view WALK_LABEL = "move";

}  // namespace

UintItem::~UintItem() { cancel(); }

void UintItem::setDis(std::shared_ptr<platform::Sprite> clip) {
    cancel();
    // Setting the clip already held leaves it on its parent; only a different one is taken off.
    if (clip_ && clip_ != clip) ObjectUtils::removeSelf(clip_.get());
    clip_ = std::move(clip);
    if (auto* timeline = dynamic_cast<platform::MovieClip*>(clip_.get())) timeline->gotoAndStop(timeline->totalFrames());
}

void UintItem::play(std::string_view label) {
    if (!clip_) return;
    cancel();
    auto& random = platform::Random::shared();
    for (const auto& figure : figuresOf(*clip_)) {
        const auto wait = static_cast<int>(random.between(0, SPREAD_MS));
        // The timer may outlast the figure and the caller's text, so it holds a weak pointer and
        // its own copy of the label.
        starts_.push_back(platform::setTimeout(
            [weak = std::weak_ptr<platform::MovieClip>(figure), name = std::string(label)] {
                const auto clip = weak.lock();
                if (!clip) return;
                if (name == WALK_LABEL) {
                    clip->gotoAndPlay(name);
                } else {
                    clip->playSegment(name);
                }
            },
            wait));
    }
}

void UintItem::stop(int frame) {
    if (!clip_) return;
    cancel();
    for (const auto& figure : figuresOf(*clip_)) figure->gotoAndStop(frame);
}

void UintItem::cancel() {
    // Without a current scheduler there is nothing to clear the timers in, so the ids are just
    // forgotten.
    if (!platform::Scheduler::hasCurrent()) {
        starts_.clear();
        return;
    }
    for (const auto id : starts_) platform::clearTimeout(id);
    starts_.clear();
}

}  // namespace kestoria::term
