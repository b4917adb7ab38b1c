#pragma once

#include <cstdint>

namespace platform {

class DisplayObject;

// Something the tween engine moves on the frame pulse: a tween, a timeline of tweens, a value
// animator's run. It is told the milliseconds since it started and says when it has ended.
//   running --its end reached--> finished;  running --kill()--> killed (no completion)
class Animation {
public:
    virtual ~Animation() = default;
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    // Stops it where it stands: it moves nothing more and its completion never runs.
    void kill() { killed_ = true; }
    [[nodiscard]] bool killed() const { return killed_; }
    [[nodiscard]] bool finished() const { return finished_; }
    [[nodiscard]] bool active() const { return !killed_ && !finished_; }

    // Moves it to `elapsedMs` after its start; true once it is no longer active.
    bool render(std::int64_t elapsedMs);

    // Kills whatever part of it moves `target`.
    virtual void killMovesOf(const DisplayObject& /*target*/) {}

protected:
    Animation() = default;

    // One frame; returns true when it has reached its end (and run its completion).
    virtual bool step(std::int64_t elapsedMs) = 0;

private:
    bool killed_ = false;
    bool finished_ = false;
};

}  // namespace platform
