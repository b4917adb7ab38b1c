#include "views/chat/ChatView.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "platform/core/SingletonReset.h"
#include "utils/ObjectUtils.h"

namespace kestoria {

namespace {

std::shared_ptr<ChatView>& slot() {
    static std::shared_ptr<ChatView> instance;
    return instance;
}

bool& panelMade() {
    static bool made = false;
    [[maybe_unused]] static const bool resetRegistered =
        (platform::SingletonReset::add([] { panelMade() = false; }), true);
    return made;
}

}  // namespace

ChatView::ChatView() : panel_(!panelMade()) {
    if (!panel_) return;
    panelMade() = true;
    setView("chat.ChatScreen");
    if (auto* app = GameApp::Instance()) {
        app->commandController().SendCommand(201, 4, platform::Value::array());
        app->commandController().SendCommand(201, 5, platform::Value::array());
    }
}

const std::shared_ptr<ChatView>& ChatView::instance() {
    auto& s = slot();
    if (!s) {
        s = std::make_shared<ChatView>();
        platform::SingletonReset::add([] {
            if (auto& chat = slot()) chat->destroy();
            slot().reset();
        });
    }
    return s;
}

void ChatView::reStart() {
    if (auto* app = GameApp::Instance()) app->commandController().SendCommand(201, 4, platform::Value::array());
    ObjectUtils::removeSelf(this);
}

}  // namespace kestoria
