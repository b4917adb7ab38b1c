#pragma once

#include "platform/tween/Animation.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class DisplayObject;

// What a timeline does besides its tweens: the wait before its first one, and what runs after
// its last one has ended.
struct TimelineVars {
    int delayMs = 0;
    std::function<void()> onComplete{};
};

// Tweens in sequence: each one added starts when the one before it has ended, after its own
// delay. Each reads its start values when it starts, so it goes on from where the one before
// left its target. A tween whose target is gone, or that killTweensOf() reaches, drops out and
// the rest go on; once every tween has dropped out the timeline is killed and does not complete.
class Timeline : public Animation {
public:
    // A timeline that starts now on the engine; add its tweens before the next frame.
    static std::shared_ptr<Timeline> create(TimelineVars vars = {});

    explicit Timeline(TimelineVars vars) : vars_(std::move(vars)) {}

    // Adds a tween after the end of the last one.
    Timeline& to(const std::shared_ptr<DisplayObject>& target, int durationMs, TweenVars vars);
    // From the timeline's start (after its own delay) to the end of its last tween.
    [[nodiscard]] int durationMs() const { return endMs_; }

    void killMovesOf(const DisplayObject& target) override;

protected:
    bool step(std::int64_t elapsedMs) override;

private:
    struct Entry {
        std::shared_ptr<Tween> tween;
        int startMs;
    };

    [[nodiscard]] bool allDropped() const;

    TimelineVars vars_;
    std::vector<Entry> entries_;
    int endMs_ = 0;
};

}  // namespace platform
