/*
 * Feeds every value of a one-element tween to the setter; finishing cancels a tween still running
 * and sets the target directly, while an idle slide is left alone.
 */
#include "views/component/list/ListSlide.h"

#include <utility>

namespace kestoria {

ListSlide::ListSlide(Setter set) : set_(std::move(set)) {
    const auto follow = [this](const std::vector<double>& v) { set_(v[0]); };
    animator_.onStep(follow);
    animator_.onEnd(follow);
}

void ListSlide::start(double from, double to) {
    target_ = to;
    animator_.start({from}, {to}, DURATION_MS, platform::Ease::quadOut);
}

void ListSlide::finish() {
    if (!animator_.running()) return;
    animator_.stop();
    set_(target_);
}

}  // namespace kestoria
