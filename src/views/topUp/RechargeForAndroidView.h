#pragma once

#include "views/topUp/RechargePage.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

class HTTPLoader;

// The top-up tab: the VIP figures and the two payment ways, two across. It asks for the VIP
// data once, when made. "Alipay" opens the first payment page in the browser; "Paypal" first asks
// the pre-validation service (the request built at the first tap, sent again on every tap) and
// opens the second page only when the reply's flag, before its ",", reads as 1, else shows the
// reply's message. A load that fails does nothing. Every value in an address is percent-encoded.
class RechargeForAndroidView : public RechargePage {
public:
    static constexpr std::string_view SKIN = "topUp.RechargeView";
    static constexpr std::string_view Alipay_BTN = "Alipay";
    static constexpr std::string_view Paypal_BTN = "Paypal";

    RechargeForAndroidView();
    ~RechargeForAndroidView() override;

    void destroy() override;

    // The addresses, from the settings and the current login.
    [[nodiscard]] static std::string alipayAddress();
    [[nodiscard]] static std::string preValidateAddress();
    [[nodiscard]] static std::string paypalAddress();

protected:
    void onRowTapped() override;

private:
    // Tells the player that the browser could not open a payment page.
    static void browserFailed();
    void preValidate();
    void onPreValidated(const std::string& reply);

    std::unique_ptr<HTTPLoader> loader_;
    std::string preValidateUrl_;
};

}  // namespace kestoria
