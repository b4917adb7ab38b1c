/*
 * Applies eased time to a display object's properties: start values are read once in begin(), and
 * apply() writes values between those and the end values. Both lock the weak target for the length
 * of the call and kill the tween if it is gone.
 */
#include "platform/tween/Tween.h"

#include "platform/display/DisplayObject.h"
#include "platform/tween/TweenEngine.h"

namespace platform {

std::shared_ptr<Tween> Tween::to(const std::shared_ptr<DisplayObject>& target, int durationMs, TweenVars vars) {
    auto tween = std::make_shared<Tween>(target, durationMs, std::move(vars));
    TweenEngine::instance().start(tween);
    return tween;
}

void Tween::killTweensOf(const DisplayObject& target) { TweenEngine::instance().killTweensOf(target); }

// The base class is initialised first, so it reads the delay and easing before vars is moved into
// vars_.
Tween::Tween(const std::shared_ptr<DisplayObject>& target, int durationMs, TweenVars vars)
    : EasedAnimation(durationMs, vars.delayMs, vars.ease), target_(target), targetKey_(target.get()),
      vars_(std::move(vars)) {
    if (!target) kill();
}

void Tween::begin() {
    const auto target = target_.lock();
    if (!target) {
        kill();
        return;
    }
    from_.clear();
    // from_ runs parallel to vars_.to, and apply() pairs the two by index.
    for (const TweenTo& to : vars_.to) from_.push_back(to.property.get(*target));
}

void Tween::apply(double eased) {
    const auto target = target_.lock();
    if (!target) {
        kill();
        return;
    }
    for (std::size_t i = 0; i < vars_.to.size(); ++i) {
        vars_.to[i].property.set(*target, between(from_[i], vars_.to[i].value, eased));
    }
}

void Tween::finish() {
    if (vars_.onComplete) {
        const auto done = vars_.onComplete;  // it may kill or drop this tween
        done();
    }
}

}  // namespace platform
