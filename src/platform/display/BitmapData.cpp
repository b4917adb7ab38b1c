/*
 * Flattens a display subtree into a list, parents before their children, and reports a whole
 * change, so the next frame is drawn whole.
 */
#include "platform/display/BitmapData.h"

#include "platform/display/DisplayChanges.h"
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

namespace platform {

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), transparent_(transparent), fillColor_(fillColor) {}

void BitmapData::draw(const DisplayObject& source) {
    drawVisible(source, source);
    DisplayChanges::changed();
}

void BitmapData::drawVisible(const DisplayObject& object, const DisplayObject& source) {
    if (!object.visible()) return;
    // Measured in the space of the object passed to draw(), so that object's own position, scale
    // and rotation leave the boxes unaffected.
    snapshot_.push_back({object.name(), object.className(), object.getBounds(source)});
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object);
    if (!container) return;
    for (int i = 0; i < container->numChildren(); ++i) drawVisible(*container->getChildAt(i), source);
}

}  // namespace platform
