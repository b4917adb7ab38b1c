#pragma once

#include "platform/display/Sprite.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace kestoria {

// Filled rectangles and circles in one colour, outlined one pixel wide in the same colour and
// opacity: backdrops of views, masks and drag surfaces of lists. A drawing replaces whatever
// the sprite drew before.
class ShapeFactory {
public:
    static constexpr std::string_view Circle = "circle";
    static constexpr std::string_view Rectangle = "rectangle";

    // A new sprite with a circle of radius `width` round its origin for Circle, else a
    // rectangle of width x height from its origin.
    [[nodiscard]] static std::shared_ptr<platform::Sprite> getShapeInstance(int width, int height, std::uint32_t color,
                                                                            std::string_view shape = Rectangle,
                                                                            double alpha = 1);
    static void drawRect(platform::Sprite& sprite, int width, int height, std::uint32_t color, int x = 0, int y = 0,
                         double alpha = 1);
    static void drawCircle(platform::Sprite& sprite, int radius, std::uint32_t color, int x = 0, int y = 0,
                           double alpha = 1);

private:
    static void paint(platform::Graphics& graphics, std::uint32_t color, double alpha);
};

}  // namespace kestoria
