#pragma once

#include "views/base/BaseView.h"

#include <memory>

namespace kestoria {

// The chat. The first one made is the chat panel: it wears the chat skin and asks to join the
// chat and for its history (201/4, 201/5); any later one is an empty view without a skin.
class ChatView : public BaseView {
public:
    ChatView();

    // The one chat view, made on first use.
    static const std::shared_ptr<ChatView>& instance();
    // Asks to join the chat again (201/4) and takes the view off the screen; what it holds stays.
    void reStart();

    [[nodiscard]] bool isPanel() const { return panel_; }

private:
    bool panel_;
};

}  // namespace kestoria
