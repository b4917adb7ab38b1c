#pragma once

#include "views/topUp/RechargeRowRender.h"

#include <memory>
#include <string_view>

namespace kestoria {

// A row of the VIP benefit table on the clip "VipIntroList": its record {level, info} shows the
// level's title in `s_title` and the text of its description id in `s_info`.
class RechargeIntroRender : public RechargeRowRender {
public:
    static constexpr std::string_view SKIN = "VipIntroList";

    using RechargeRowRender::RechargeRowRender;

    void showData() override;
};

}  // namespace kestoria
