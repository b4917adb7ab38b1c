#pragma once

#include <memory>

namespace platform {

// A filter as data on a display object; the window back end draws it. A node keeps its own
// copies, so changing a filter after handing it over changes nothing on screen.
class BitmapFilter {
public:
    virtual ~BitmapFilter() = default;
    [[nodiscard]] virtual std::shared_ptr<BitmapFilter> clone() const = 0;

protected:
    BitmapFilter() = default;
    BitmapFilter(const BitmapFilter&) = default;
    BitmapFilter& operator=(const BitmapFilter&) = default;
};

}  // namespace platform
