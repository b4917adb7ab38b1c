#pragma once

#include "views/topUp/RechargeRowRender.h"

#include <memory>
#include <string_view>

namespace kestoria {

class TextButton;

// A payment row of the top-up tab on the clip "RechargeList": its record is the key of a payment
// way ("Alipay" or "Paypal"), whose fixed caption shows in `introTxt`; the price texts stay empty
// and the buy button hidden.
class RechargeForAndroidListRender : public RechargeRowRender {
public:
    static constexpr std::string_view SKIN = "RechargeList";
    static constexpr std::string_view ALIPAY_CAPTION = "支付宝";
    static constexpr std::string_view PAYPAL_CAPTION = "2012,23077";

    explicit RechargeForAndroidListRender(std::shared_ptr<platform::Sprite> skin);
    ~RechargeForAndroidListRender() override;

    void showData() override;
    void destroy() override;

protected:
    void init() override;

private:
    std::unique_ptr<TextButton> buyBtn_;
};

}  // namespace kestoria
