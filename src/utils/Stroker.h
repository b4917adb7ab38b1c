#pragma once

#include "platform/display/DisplayObject.h"

#include <cstdint>

namespace kestoria {

// The outline round text: one outer glow replacing all of an object's filters. Null is ignored.
class Stroker {
public:
    static void stroke(platform::DisplayObject* object, std::uint32_t color = 0x000000, double blur = 2,
                       double alpha = 1, int strength = 255, int quality = 1);
    // The outline of button labels, floating texts and countdowns: 0x111111, blur 2, opacity
    // 0.9, strength 20, low quality.
    static void defaultStroke(platform::DisplayObject* object);
};

}  // namespace kestoria
