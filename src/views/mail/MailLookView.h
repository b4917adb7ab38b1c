#pragma once

#include "views/base/BaseView.h"

#include <array>
#include <memory>
#include <string_view>

namespace kestoria {

class MailBaseView;
class MailInfo;
class TextButton;

// The reader of the mail window: one mail with Reply, Save and Delete. No reply to the system,
// no saving a saved or deleted mail, no deleting a deleted one; a disabled button does nothing.
// Delete asks nothing. After any successful save or delete, whichever view asked, the window
// goes back to the folder list.
class MailLookView : public BaseView {
public:
    static constexpr std::string_view SKIN = "mail.mailLookMc";

    MailLookView();
    ~MailLookView() override;

    // The window whose views these are; asked to show the folder list and the compose form.
    void setScreen(MailBaseView* screen) { _screen = screen; }
    // Shows the mail; nothing for none.
    void parseData(std::shared_ptr<MailInfo> mail);
    [[nodiscard]] const std::shared_ptr<MailInfo>& mail() const { return _mail; }
    [[nodiscard]] TextButton* replayBtn() const { return _replayBtn.get(); }
    [[nodiscard]] TextButton* saveBtn() const { return _saveBtn.get(); }
    [[nodiscard]] TextButton* delateBtn() const { return _delateBtn.get(); }

    void destroy() override;

private:
    struct BusListener {
        std::string_view event;
        void (MailLookView::*handler)();
    };
    static const std::array<BusListener, 2> BUS_LISTENERS;

    void reply();
    void keep(std::uint32_t command);
    void onDone();

    MailBaseView* _screen = nullptr;
    std::shared_ptr<MailInfo> _mail;
    std::unique_ptr<TextButton> _replayBtn;
    std::unique_ptr<TextButton> _saveBtn;
    std::unique_ptr<TextButton> _delateBtn;
};

}  // namespace kestoria
