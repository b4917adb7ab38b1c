/*
 * Sets a glow as an object's whole filter list, so stroking again replaces the earlier outline
 * instead of adding to it; one blur value serves both axes.
 */
#include "utils/Stroker.h"

#include "platform/filters/GlowFilter.h"

#include <memory>

namespace kestoria {

void Stroker::stroke(platform::DisplayObject* object, std::uint32_t color, double blur, double alpha, int strength,
                     int quality) {
    if (!object) return;
    object->setFilters({std::make_shared<platform::GlowFilter>(color, alpha, blur, blur, strength, quality, false, false)});
}

void Stroker::defaultStroke(platform::DisplayObject* object) { stroke(object, 0x111111, 2, 0.9, 20, 1); }

}  // namespace kestoria
