/*
 * Plays tweens end to end by giving each an offset in the timeline's own time and rendering it
 * from step(). The engine is handed the timeline alone, not the tweens that to() builds.
 */
#include "platform/tween/Timeline.h"

#include "platform/tween/TweenEngine.h"

#include <algorithm>

namespace platform {

std::shared_ptr<Timeline> Timeline::create(TimelineVars vars) {
    auto timeline = std::make_shared<Timeline>(std::move(vars));
    TweenEngine::instance().start(timeline);
    return timeline;
}

Timeline& Timeline::to(const std::shared_ptr<DisplayObject>& target, int durationMs, TweenVars vars) {
    auto tween = std::make_shared<Tween>(target, durationMs, std::move(vars));
    // Tweens of 100 and 200 ms get offsets 0 and 100, and endMs_ becomes 300.
    entries_.push_back({tween, endMs_});
    endMs_ += tween->totalMs();
    return *this;
}

void Timeline::killMovesOf(const DisplayObject& target) {
    for (const Entry& e : entries_) e.tween->killMovesOf(target);
    if (!entries_.empty() && allDropped()) kill();
}

bool Timeline::allDropped() const {
    return std::all_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.tween->killed(); });
}

bool Timeline::step(std::int64_t elapsedMs) {
    const std::int64_t local = elapsedMs - std::max(vars_.delayMs, 0);
    if (local < 0) return false;
    const std::vector<Entry> entries = entries_;  // a completion may add to the timeline
    for (const Entry& e : entries) {
        // Offsets never decrease, so no later entry has started either.
        if (local < e.startMs) break;
        e.tween->render(local - e.startMs);
        if (killed()) return false;
    }
    if (!entries_.empty() && allDropped()) {
        kill();
        return false;
    }
    // Read after the tweens have run, so one added by a completion extends the timeline. An empty
    // timeline ends on its first frame after the delay.
    if (local < endMs_) return false;
    if (vars_.onComplete) {
        const auto done = vars_.onComplete;
        done();
    }
    return true;
}

}  // namespace platform
