/*
 * Holds the settings of a drop shadow as plain public values and copies them on request through
 * the BitmapFilter interface.
 */
#pragma once

#include "platform/filters/BitmapFilter.h"

#include <cstdint>

namespace platform {

// A shadow cast `distance` pixels away at `angle` degrees; `hideObject` draws the shadow alone.
class DropShadowFilter : public BitmapFilter {
public:
    // With every argument defaulted this is also the default constructor, and explicit keeps a
    // lone number from converting to a filter.
    explicit DropShadowFilter(double distance = 4, double angle = 45, std::uint32_t color = 0, double alpha = 1,
                              double blurX = 4, double blurY = 4, double strength = 1, int quality = 1,
                              bool inner = false, bool knockout = false, bool hideObject = false)
        : distance(distance), angle(angle), color(color), alpha(alpha), blurX(blurX), blurY(blurY),
          strength(strength), quality(quality), inner(inner), knockout(knockout), hideObject(hideObject) {}
    [[nodiscard]] std::shared_ptr<BitmapFilter> clone() const override {
        // The members are plain values, so the copy shares nothing with this filter.
        return std::make_shared<DropShadowFilter>(*this);
    }

    double distance;
    double angle;
    std::uint32_t color;
    double alpha;
    double blurX;
    double blurY;
    double strength;
    int quality;
    bool inner;
    bool knockout;
    bool hideObject;
};

}  // namespace platform
