#pragma once

#include "views/base/BaseView.h"

#include <string_view>

namespace kestoria {

class MailBaseView;

// The folder list of the mail window.
class MailListView : public BaseView {
public:
    static constexpr std::string_view SKIN = "mail.mailListMc";

    MailListView();
    ~MailListView() override;

    void setScreen(MailBaseView* screen) { _screen = screen; }
    // Makes the folder the list's own and asks the server for it (300/2).
    void sendCMD(int folder);
    [[nodiscard]] int folder() const { return _folder; }

    void destroy() override;

private:
    MailBaseView* _screen = nullptr;
    int _folder = 0;
};

}  // namespace kestoria
