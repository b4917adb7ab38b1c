#pragma once

#include "platform/filters/ColorMatrixFilter.h"

#include <cstdint>

namespace platform {

// A colour as drawn: channels on the 0-255 scale, alpha included.
struct Rgba {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 255;

    [[nodiscard]] static Rgba fromRgb(std::uint32_t rgb, double alpha) {
        return {static_cast<double>((rgb >> 16) & 0xFF), static_cast<double>((rgb >> 8) & 0xFF),
                static_cast<double>(rgb & 0xFF), alpha * 255};
    }
};

// The colour-matrix filters on the way from an object up to the stage, made into one matrix: a
// drawn colour goes through the object's own filter first, then each ancestor's. The result is
// kept within 0-255 once, at the end (a chain of filters would clamp after each).
class ColorTransform {
public:
    ColorTransform() = default;
    explicit ColorTransform(const ColorMatrixFilter::Values& m) : m_(m), identity_(m == ColorMatrixFilter::IDENTITY) {}

    [[nodiscard]] bool identity() const { return identity_; }
    // This transform applied first, then `outer`.
    [[nodiscard]] ColorTransform then(const ColorTransform& outer) const;
    [[nodiscard]] Rgba apply(const Rgba& c) const;

    bool operator==(const ColorTransform& o) const { return identity_ == o.identity_ && (identity_ || m_ == o.m_); }

private:
    ColorMatrixFilter::Values m_ = ColorMatrixFilter::IDENTITY;
    bool identity_ = true;
};

}  // namespace platform
