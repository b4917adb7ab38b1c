#include "views/mask/GameMask.h"

#include "classes/GameApp.h"
#include "utils/ShapeFactory.h"
#include "utils/TimerController.h"

namespace kestoria {

GameMask::GameMask() {
    setView("GameMaskMc");
    ShapeFactory::drawRect(*this, 1000, 6000, 0x000000, 0, 0, 0);
}

void GameMask::show() {
    auto& ticker = TimerController::getInstance();
    ticker.removeTimerHander(this, &GameMask::onTick);
    countdown_ = MaxDelay;
    ticker.addTimerHandler(this, &GameMask::onTick);
    if (GameApp::RootCon) GameApp::RootCon->addChild(holdOf(this));
}

void GameMask::hide() {
    BaseView::hide();
    TimerController::getInstance().removeTimerHander(this, &GameMask::onTick);
}

void GameMask::onTick() {
    if (--countdown_ < 0) hide();
}

}  // namespace kestoria
