#pragma once

#include "views/govern/TargetParterRender.h"

#include <string_view>

namespace kestoria {

// The smelter's seat of the smelting tab: the smelter's picture and its current level (column 3
// of the row the tab gives it) as label.
class SmeltingWorkerRender : public TargetParterRender {
public:
    static constexpr std::string_view PICTURE = "miner_1105_5";

    using TargetParterRender::TargetParterRender;

protected:
    [[nodiscard]] std::string labelOf(const platform::Value& row) const override;
    [[nodiscard]] std::string iconOf(const platform::Value& row) const override;
};

}  // namespace kestoria
