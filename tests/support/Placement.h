#pragma once

#include "platform/geom/Rectangle.h"
#include "platform/text/TextField.h"
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cstddef>

namespace testsupport {

// Whether two boxes share any area (touching edges do not).
inline bool overlaps(const platform::Rectangle& a, const platform::Rectangle& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Whether `inner` lies wholly inside `outer`.
inline bool within(const platform::Rectangle& inner, const platform::Rectangle& outer) {
    return inner.x >= outer.x && inner.right() <= outer.right() && inner.y >= outer.y && inner.bottom() <= outer.bottom();
}

// What a field draws, in stage coordinates: the extent of its laid-out lines inside its box, each
// line where its alignment puts it.
inline platform::Rectangle drawnText(const platform::TextField& field) {
    const auto& lines = field.layout().lines();
    double left = platform::TextLayout::GUTTER;
    double right = left;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        left = i == 0 ? lines[i].x : std::min(left, lines[i].x);
        right = i == 0 ? lines[i].x + lines[i].width : std::max(right, lines[i].x + lines[i].width);
    }
    const double top = lines.empty() ? platform::TextLayout::GUTTER : lines.front().y;
    const auto at = field.localToGlobal({left, top});
    const auto end = field.localToGlobal({right, top + field.textHeight()});
    return {at.x, at.y, end.x - at.x, end.y - at.y};
}

}  // namespace testsupport
