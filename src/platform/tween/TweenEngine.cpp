/*
 * Keeps the list of running animations and holds the frame pulse while that list is not empty.
 * start() stamps an animation with the current time, onFrame() renders it at the time elapsed
 * since then, and prune() drops what has ended or been killed.
 */
#include "platform/tween/TweenEngine.h"

#include "platform/core/SingletonReset.h"
#include "platform/tween/Animation.h"

#include <algorithm>

namespace platform {

TweenEngine& TweenEngine::instance() {
    // Never destroyed: animations that outlive static destruction still find it.
    static TweenEngine* engine = [] {
        auto* e = new TweenEngine;
        SingletonReset::add([e] { e->reset(); });
        return e;
    }();
    return *engine;
}

void TweenEngine::start(std::shared_ptr<Animation> animation) {
    if (!animation || !animation->active()) return;
    runs_.push_back({std::move(animation), Scheduler::current().elapsedMs()});
    update();
}

void TweenEngine::killTweensOf(const DisplayObject& target) {
    for (const Run& run : runs_) run.animation->killMovesOf(target);
    prune();
}

std::size_t TweenEngine::running() const {
    return static_cast<std::size_t>(
        std::count_if(runs_.begin(), runs_.end(), [](const Run& r) { return r.animation->active(); }));
}

void TweenEngine::onFrame() {
    const std::int64_t now = frames_.scheduler()->elapsedMs();
    // Completions may start or kill tweens, which changes runs_ during the loop. The copy also
    // shares ownership, so an animation pruned meanwhile stays alive until the loop is over.
    const std::vector<Run> frame = runs_;  // started from now on: next frame
    for (const Run& run : frame) run.animation->render(now - run.startMs);
    prune();
}

void TweenEngine::prune() {
    std::erase_if(runs_, [](const Run& r) { return !r.animation->active(); });
    update();
}

void TweenEngine::update() { frames_.hold(!runs_.empty()); }

void TweenEngine::reset() {
    runs_.clear();
    update();
}

}  // namespace platform
