#pragma once

#include "platform/filters/BitmapFilter.h"

#include <array>

namespace platform {

// A 4 x 5 colour matrix, row by row (red, green, blue, alpha); each row's columns weigh the
// source red, green, blue and alpha, and the fifth is an offset on the 0-255 scale.
class ColorMatrixFilter : public BitmapFilter {
public:
    using Values = std::array<double, 20>;
    static constexpr Values IDENTITY = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    explicit ColorMatrixFilter(const Values& m = IDENTITY) : matrix(m) {}
    [[nodiscard]] std::shared_ptr<BitmapFilter> clone() const override {
        return std::make_shared<ColorMatrixFilter>(*this);
    }

    Values matrix;
};

}  // namespace platform
