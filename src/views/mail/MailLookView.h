#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string_view>

namespace kestoria {

class MailBaseView;
class MailInfo;

// The reader of the mail window.
class MailLookView : public BaseView {
public:
    static constexpr std::string_view SKIN = "mail.mailLookMc";

    MailLookView();
    ~MailLookView() override;

    void setScreen(MailBaseView* screen) { _screen = screen; }
    // Shows the mail; nothing for none.
    void parseData(std::shared_ptr<MailInfo> mail);
    [[nodiscard]] const std::shared_ptr<MailInfo>& mail() const { return _mail; }

    void destroy() override;

private:
    MailBaseView* _screen = nullptr;
    std::shared_ptr<MailInfo> _mail;
};

}  // namespace kestoria
