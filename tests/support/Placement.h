#pragma once

#include "platform/geom/Rectangle.h"
#include "platform/text/TextField.h"
#include "platform/text/TextLayout.h"

namespace testsupport {

// Whether two boxes share any area (touching edges do not).
inline bool overlaps(const platform::Rectangle& a, const platform::Rectangle& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Whether `inner` lies wholly inside `outer`.
inline bool within(const platform::Rectangle& inner, const platform::Rectangle& outer) {
    return inner.x >= outer.x && inner.right() <= outer.right() && inner.y >= outer.y && inner.bottom() <= outer.bottom();
}

// What a field draws, in stage coordinates: the extent of its laid-out text inside its box.
inline platform::Rectangle drawnText(const platform::TextField& field) {
    constexpr double gutter = platform::TextLayout::GUTTER;
    const auto at = field.localToGlobal({gutter, gutter});
    const auto end = field.localToGlobal({gutter + field.textWidth(), gutter + field.textHeight()});
    return {at.x, at.y, end.x - at.x, end.y - at.y};
}

}  // namespace testsupport
