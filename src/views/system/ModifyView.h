#pragma once

#include "views/system/AccountForm.h"

#include <string>
#include <string_view>

namespace kestoria {

// The password form of the Account tab: current, new and repeated password in masked native
// entries, made on the form's first arrival on the stage and keeping their texts between
// showings. OK checks, in order: the new password's rule and the repeated one's (2012,06019),
// that they match (2012,06020) and that the new differs from the current (2012,06032); then
// 200/19 [current digest, new digest]. The server checks the current password. On success:
// 2012,06022, the new digest held and stored, the entries emptied; the form stays.
class ModifyView : public AccountForm {
public:
    static constexpr std::string_view SKIN = "system.ModifyViewMC";

    ModifyView();
    ~ModifyView() override;

    void destroy() override;

protected:
    void confirm() override;
    void leave() override;

private:
    void onModified();

    std::string newDigest_;
};

}  // namespace kestoria
