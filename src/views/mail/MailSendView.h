#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class TextField;
}

namespace kestoria {

class MailBaseView;
class TextButton;

// The compose form of the mail window: recipient, subject and body. The recipient and the
// subject are cut back to a width of 24 (a wide character counts two) after every change the
// player types; the body takes 500 characters. The fields keep what they hold until a send
// succeeds or the player cancels, so a refused send loses nothing; Send stays disabled while
// its request waits.
class MailSendView : public BaseView {
public:
    static constexpr std::string_view SKIN = "mail.mailSendMc";
    // The recipient's and the subject's limit, counted by StringUtils.
    static constexpr std::int32_t NAME_LIMIT = 12;
    static constexpr int BODY_LIMIT = 500;

    MailSendView();
    ~MailSendView() override;

    // The window whose views these are; asked to show the folder list after a send or a cancel.
    void setScreen(MailBaseView* screen) { _screen = screen; }
    // Puts the name into the recipient field as it is, replacing what was there.
    void setPlayer(std::string_view name);

    [[nodiscard]] std::string toPlayer() const;
    [[nodiscard]] std::string subject() const;
    [[nodiscard]] std::string content() const;
    [[nodiscard]] TextButton* okBtn() const { return _okBtn.get(); }

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void send();
    void cancel();
    void emptyFields();
    void backToList();
    void onNameChange(platform::Event& event);
    void onSendBack();

    MailBaseView* _screen = nullptr;
    std::shared_ptr<platform::TextField> _toPlayer;
    std::shared_ptr<platform::TextField> _subjectTxt;
    std::shared_ptr<platform::TextField> _mailContaintTxt;
    std::unique_ptr<TextButton> _okBtn;
    std::unique_ptr<TextButton> _cancelBtn;
};

}  // namespace kestoria
