/*
 * Computes each curve directly from the time fraction; quadOut at 0.5 gives 1 - 0.25 = 0.75.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace platform {

double Ease::linear(double t) { return t; }

double Ease::quadIn(double t) { return t * t; }

double Ease::quadOut(double t) { return 1 - (1 - t) * (1 - t); }

double Ease::circIn(double t) { return 1 - std::sqrt(1 - t * t); }

double Ease::circOut(double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }

}  // namespace platform
