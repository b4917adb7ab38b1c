#pragma once

#include "platform/core/Value.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace kestoria {

// One quick link of the maid, made from a row of the maid state's link table: its state and
// count come from columns 0 and 1 (converted), everything else from the row's position (Claim,
// Harvest, Trade, Dispatch, Smelting; a row past the fifth has no key, icon or labels). The
// labels are the language texts, looked up when the link is made. State 1 means the chore is
// ready.
class MaidLinkVO {
public:
    MaidLinkVO(const platform::Value& row, std::size_t position);

    std::string iconClassName;
    std::int32_t state = 0;
    std::int32_t count = 0;
    std::string btnLabel;
    std::string key;

    // Claim, Harvest and Dispatch say whether the chore is ready (column 0 equal to 1 by value),
    // Trade shows column 1 divided by 100, Smelting its text followed by column 1 as it arrived.
    [[nodiscard]] const std::string& label() const { return label_; }

private:
    std::string label_;
};

}  // namespace kestoria
