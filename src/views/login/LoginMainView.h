#pragma once

#include "views/base/BaseView.h"

namespace kestoria {

// The start screen, the level-one view of the login. In re-login mode it is opened for an
// account that has no character on the chosen server.
class LoginMainView : public BaseView {
public:
    explicit LoginMainView(bool reLogin = false);

    [[nodiscard]] bool isReLogin() const { return reLogin_; }

private:
    bool reLogin_;
};

}  // namespace kestoria
