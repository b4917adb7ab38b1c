#include "views/fight/FightTerm.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "platform/events/MouseEvent.h"

namespace kestoria {

FightTerm::FightTerm(bool waiting, std::string kind) : waiting_(waiting), kind_(std::move(kind)) {
    setView(SKIN_CLASS);
}

void FightTerm::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target || target->name() != "button_close") return;
    if (waiting_) {
        ViewController::Instance().showWorld();
        return;
    }
    ViewController::Instance().showMain();
    if (auto* app = GameApp::Instance()) {
        app->commandController().SendCommand(
            202, 4, platform::Value::array({ModelLocator::Instance().playerProxy().Conquest}));
    }
}

}  // namespace kestoria
