#include "views/fight/SliverWarView.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "platform/events/MouseEvent.h"

namespace kestoria {

SliverWarView::SliverWarView() { setView(SKIN_CLASS); }

void SliverWarView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target || target->name() != "exitBtn") return;
    ViewController::Instance().showWorld();
    if (auto* app = GameApp::Instance()) app->commandController().SendCommand(302, 12, platform::Value::array({}));
}

}  // namespace kestoria
