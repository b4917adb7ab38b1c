#include "views/worldmap/WorldMapView.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"

namespace kestoria {

WorldMapView::WorldMapView() {
    setView(SKIN_CLASS);
    if (auto* app = GameApp::Instance()) app->commandController().SendCommand(202, 1, platform::Value::array({}));
}

}  // namespace kestoria
