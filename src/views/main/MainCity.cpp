#include "views/main/MainCity.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"

namespace kestoria {

MainCity::MainCity() {
    setView("area_city");
    if (auto* app = GameApp::Instance()) app->commandController().SendCommand(203, 4, platform::Value::array());
}

}  // namespace kestoria
