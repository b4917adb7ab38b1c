#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace kestoria {

// The base of the region grids: 16 seats on a page and the grid's one card, made on the first
// tap, which goes with the grid.
class AreaView : public BaseView {
public:
    static constexpr int totalNum = 16;

    // The row whose column 0 equals `seat` (0 to 15, compared loosely), if any.
    [[nodiscard]] static std::optional<platform::Value> rowOf(const platform::Value& rows, int seat);

    void destroy() override;

protected:
    std::shared_ptr<BaseView> _panel;
};

}  // namespace kestoria
