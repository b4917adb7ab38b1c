#pragma once

namespace platform {

// An easing: the fraction of the change done at a fraction t (0 to 1) of the time, 0 at the
// start and 1 at the end.
using Easing = double (*)(double t);

// The easings the game's motions use. "In" starts slowly and ends fast, "out" the other way.
struct Ease {
    static double linear(double t);
    static double quadIn(double t);
    // The tweens' default: start + change x (1 - (1 - t)^2).
    static double quadOut(double t);
    static double circIn(double t);
    static double circOut(double t);
};

}  // namespace platform
