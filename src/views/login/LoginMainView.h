#pragma once

#include "views/base/BaseView.h"

#include <memory>

namespace kestoria {

class CreateStep1;

// The start screen, the level-one view of the login. It opens one of three ways:
//   automatic (the default)     its own start: the version check, the server list, the login
//                               with the stored account
//   re-login                    at once on its character-creation panel, for an account that
//                               has no character on the chosen server
//   without the automatic login at once on its panel in first-start mode, for a new guest
//                               account: where the app comes back after a login it could not end
class LoginMainView : public BaseView {
public:
    explicit LoginMainView(bool reLogin = false, bool autoLogin = true);

    [[nodiscard]] bool isReLogin() const { return reLogin_; }
    [[nodiscard]] bool isAutoLogin() const { return autoLogin_; }

    // The character-creation panel, made on first use with the screen's re-login flag and kept
    // until the screen is destroyed.
    [[nodiscard]] const std::shared_ptr<CreateStep1>& createView();

    void destroy() override;

private:
    bool reLogin_;
    bool autoLogin_;
    std::shared_ptr<CreateStep1> createView_;
};

}  // namespace kestoria
