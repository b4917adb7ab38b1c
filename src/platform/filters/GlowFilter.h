#pragma once

#include "platform/filters/BitmapFilter.h"

#include <cstdint>

namespace platform {

// A glow round the object's shape (outer unless `inner`); `knockout` hides the object itself.
class GlowFilter : public BitmapFilter {
public:
    explicit GlowFilter(std::uint32_t color = 0xFF0000, double alpha = 1, double blurX = 6, double blurY = 6,
                        double strength = 2, int quality = 1, bool inner = false, bool knockout = false)
        : color(color), alpha(alpha), blurX(blurX), blurY(blurY), strength(strength), quality(quality),
          inner(inner), knockout(knockout) {}
    [[nodiscard]] std::shared_ptr<BitmapFilter> clone() const override { return std::make_shared<GlowFilter>(*this); }

    std::uint32_t color;
    double alpha;
    double blurX;
    double blurY;
    double strength;
    int quality;
    bool inner;
    bool knockout;
};

}  // namespace platform
