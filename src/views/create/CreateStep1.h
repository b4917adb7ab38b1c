#pragma once

#include "views/base/BaseView.h"

namespace kestoria {

// The quick-start panel of character creation: in first-start mode for a new guest account, in
// re-login mode for the account already logged in.
class CreateStep1 : public BaseView {
public:
    explicit CreateStep1(bool isReLogin = false);

    [[nodiscard]] bool isReLogin() const { return isReLogin_; }

private:
    bool isReLogin_;
};

}  // namespace kestoria
