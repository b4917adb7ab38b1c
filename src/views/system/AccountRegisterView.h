#pragma once

#include "views/system/AccountForm.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class TextField;
}

namespace kestoria {

// The binding form of the Account tab: an account name (letters and digits, 16 at most, typed
// into the skin's own field), a password and its confirmation in masked native entries. OK
// checks them (2012,06019 name, 2012,20011 password, 2012,06020 confirmation), hides the form
// and sends 200/27 [current digest, name, new digest]. The first success makes the new account
// the held and stored one, asks for the binding state again (200/26) and shows 2012,06022.
class AccountRegisterView : public AccountForm {
public:
    static constexpr std::string_view SKIN = "system.RegisterViewMC";
    static constexpr std::string_view NAME_CHARS = "a-zA-Z0-9";

    AccountRegisterView();
    ~AccountRegisterView() override;

    [[nodiscard]] const std::shared_ptr<platform::TextField>& nameTxt() const { return nameTxt_; }
    // Shows the native entries, made the first time.
    void show();
    // Hides them and takes the form off the screen.
    void hide() override;
    void destroy() override;

protected:
    void confirm() override;
    void leave() override { hide(); }

private:
    void onBound();

    std::shared_ptr<platform::TextField> nameTxt_;
    std::string boundName_;
    std::string boundDigest_;
};

}  // namespace kestoria
