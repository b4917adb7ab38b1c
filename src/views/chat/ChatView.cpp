#include "views/chat/ChatView.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "platform/core/SingletonReset.h"

namespace kestoria {

namespace {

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

}  // namespace kestoria
