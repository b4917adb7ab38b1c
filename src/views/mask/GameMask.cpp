/*
 * Blocks taps for a limited time: each show() restarts the countdown, and hide() stops it, whether
 * called from outside or by the countdown.
 */
#include "views/mask/GameMask.h"

#include "classes/GameApp.h"
#include "utils/ShapeFactory.h"

namespace kestoria {

GameMask::GameMask() {
    setView("GameMaskMc");
    ShapeFactory::drawRect(*this, 1000, 6000, 0x000000, 0, 0, 0);
}

void GameMask::show() {
    countdown_.start(MaxDelay);
    if (GameApp::RootCon) GameApp::RootCon->addChild(holdOf(this));
}

void GameMask::hide() {
    BaseView::hide();
    countdown_.stop();
}

}  // namespace kestoria
