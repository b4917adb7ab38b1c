#pragma once

#include "platform/tween/EasedAnimation.h"
#include "platform/tween/TweenProperty.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class DisplayObject;

// Where a tween takes one property.
struct TweenTo {
    TweenProperty property;
    double value;
};

// What a tween does besides its length: the properties' end values, the wait before it starts
// moving, its easing (quadratic ease-out unless given) and what runs once it has arrived.
struct TweenVars {
    std::vector<TweenTo> to{};
    int delayMs = 0;
    Easing ease = Ease::quadOut;
    std::function<void()> onComplete{};
};

// Moves properties of one display object to end values over a time. The start values are read
// when it starts moving (after its delay). It holds its target weakly: once the target is gone
// it stops without touching it, and its completion never runs. Capture the target weakly in
// onComplete too, or the tween keeps it alive until it ends.
class Tween : public EasedAnimation {
public:
    // A tween that starts now on the engine.
    static std::shared_ptr<Tween> to(const std::shared_ptr<DisplayObject>& target, int durationMs, TweenVars vars);
    // Kills every tween of `target`, on its own or in a timeline; none of them completes.
    static void killTweensOf(const DisplayObject& target);

    // A tween that waits to be started: by a timeline, or by the engine.
    Tween(const std::shared_ptr<DisplayObject>& target, int durationMs, TweenVars vars);

    [[nodiscard]] bool moves(const DisplayObject& target) const { return &target == targetKey_; }
    void killMovesOf(const DisplayObject& target) override {
        if (moves(target)) kill();
    }

protected:
    void begin() override;
    void apply(double eased) override;
    void finish() override;

private:
    std::weak_ptr<DisplayObject> target_;
    const DisplayObject* targetKey_;
    TweenVars vars_;
    std::vector<double> from_;
};

}  // namespace platform
