#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string_view>

namespace kestoria {

class BaseButton;

// The account-login panel, which the quick-start panel lays over the start screen. For now it
// offers only its way back: backBtn takes it off the screen, uncovering the quick-start panel.
// While it exists, every session login whose reply finds a character on its server makes it
// store the account and enter the game (200/24); destroy() stops that.
class LogoutView : public BaseView {
public:
    static constexpr std::string_view SKIN = "system.LogoutViewMC";

    LogoutView();
    ~LogoutView() override;

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void onConnectServer();

    std::unique_ptr<BaseButton> backBtn_;
};

}  // namespace kestoria
