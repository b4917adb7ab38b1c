#pragma once

#include "views/base/BaseView.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class TextField;
}

namespace kestoria {

class TextButton;

// The small words dialog of the guild tabs: a title, a box of at most 100 characters that is
// never cleared, close, cancel and OK. Close and cancel only take it off the screen; OK takes it
// off and then runs the callback, which reads contentMessage.
class LeaveMessagePanel : public BaseView {
public:
    static constexpr std::string_view SKIN = "group.groupMessagePannelMc";
    static constexpr int WORDS_LIMIT = 100;

    explicit LeaveMessagePanel(std::function<void()> onOk = {}, std::string_view title = "",
                               std::string_view cancelLabel = "", std::string_view okLabel = "");
    ~LeaveMessagePanel() override;

    [[nodiscard]] std::string contentMessage() const;
    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    std::function<void()> _onOk;
    std::shared_ptr<platform::TextField> _contentTxt;
    std::unique_ptr<TextButton> _cancelBtn;
    std::unique_ptr<TextButton> _okBtn;
};

}  // namespace kestoria
