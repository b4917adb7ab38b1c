/*
 * Draws single-colour shapes into a sprite's graphics. Both drawing functions first call paint,
 * which wipes the old drawing and sets line and fill, then add their outline and close the fill.
 */
#include "utils/ShapeFactory.h"

namespace kestoria {

std::shared_ptr<platform::Sprite> ShapeFactory::getShapeInstance(int width, int height, std::uint32_t color,
                                                                 std::string_view shape, double alpha) {
    auto sprite = std::make_shared<platform::Sprite>();
    // A circle takes its radius from width and ignores height; any name other than Circle gives a
    // rectangle.
    if (shape == Circle) drawCircle(*sprite, width, color, 0, 0, alpha);
    else drawRect(*sprite, width, height, color, 0, 0, alpha);
    return sprite;
}

// Leaves a fill open, so the caller must add its shape and then call endFill.
void ShapeFactory::paint(platform::Graphics& graphics, std::uint32_t color, double alpha) {
    graphics.clear();
    graphics.lineStyle(1, color, alpha);
    graphics.beginFill(color, alpha);
}

void ShapeFactory::drawRect(platform::Sprite& sprite, int width, int height, std::uint32_t color, int x, int y,
                            double alpha) {
    paint(sprite.graphics(), color, alpha);
    sprite.graphics().drawRect(x, y, width, height);
    sprite.graphics().endFill();
}

void ShapeFactory::drawCircle(platform::Sprite& sprite, int radius, std::uint32_t color, int x, int y, double alpha) {
    paint(sprite.graphics(), color, alpha);
    sprite.graphics().drawCircle(x, y, radius);
    sprite.graphics().endFill();
}

}  // namespace kestoria
