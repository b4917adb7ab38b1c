#include "views/main/MainView.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"

namespace kestoria {

MainView::MainView() {
    setView("main.Main");
    if (auto* app = GameApp::Instance()) {
        app->commandController().SendCommand(200, 6, platform::Value::array());
        app->commandController().SendCommand(200, 15, platform::Value::array());
    }
}

}  // namespace kestoria
