#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

class ChatView;
class TextButton;

// What to do with a player whose name link was tapped in the chat: whisper to them, mail them
// or put them on the blacklist. A name on the blacklist is refused by all three (the dialog just
// closes); a full blacklist keeps the dialog open. The chat does what is chosen.
class WhisperView : public BaseView {
public:
    static constexpr std::string_view SKIN = "chat.whisperMc";

    explicit WhisperView(ChatView& chat);
    ~WhisperView() override;

    // The name the dialog asks about, shown in its question.
    void setFriend(const std::string& name);
    [[nodiscard]] const std::string& getFriend() const { return friend_; }

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    ChatView& chat_;
    std::string friend_;
    std::unique_ptr<TextButton> eMailBtn_;
    std::unique_ptr<TextButton> whisperBtn_;
    std::unique_ptr<TextButton> pingbiBtn_;
    std::unique_ptr<TextButton> closeBtn_;
};

}  // namespace kestoria
