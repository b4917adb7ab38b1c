#pragma once

#include "views/topUp/RechargePage.h"

#include <string_view>

namespace kestoria {

// The VIP tab: the VIP figures and the ten VIP levels with their benefits, one a line, the list
// filled afresh each time the tab is put on the screen. It asks for the VIP data on every
// showing.
class RechargeIntroView : public RechargePage {
public:
    static constexpr std::string_view SKIN = "topUp.RechargeIntroView";
    static constexpr int LEVELS = 10;

    RechargeIntroView();
    ~RechargeIntroView() override;

    void callData() override;
    void destroy() override;

private:
    void fill();
};

}  // namespace kestoria
