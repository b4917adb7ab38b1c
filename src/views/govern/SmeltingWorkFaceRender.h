#pragma once

#include "views/govern/TargetParterRender.h"

#include <string_view>

namespace kestoria {

// One of the face seats of the smelting tab: the picture of its row's code (column 0), no label.
class SmeltingWorkFaceRender : public TargetParterRender {
public:
    static constexpr std::string_view PICTURE = "TradeAdd_";

    using TargetParterRender::TargetParterRender;

protected:
    [[nodiscard]] std::string labelOf(const platform::Value& row) const override;
    [[nodiscard]] std::string iconOf(const platform::Value& row) const override;
};

}  // namespace kestoria
