#include "views/term/TermView.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/PopWiewController.h"
#include "platform/events/MouseEvent.h"
#include "views/component/IconButton.h"

#include <utility>

namespace kestoria {

TermView::TermView() {
    setView(SKIN);
    drawBackground(0);
    if (auto close = dis<platform::Sprite>("closeBtn")) closeBtn_ = std::make_unique<IconButton>(std::move(close));
}

TermView::~TermView() = default;

void TermView::show(std::string npcId) {
    npcId_ = std::move(npcId);
    if (auto* app = GameApp::Instance()) app->commandController().SendCommand(202, 19, platform::Value::array({npcId_}));
}

void TermView::onClick(platform::MouseEvent& event) {
    if (closeBtn_ && event.targetAs<platform::DisplayObject>() == closeBtn_->skin().get()) {
        PopWiewController::RemovAllWin();
    }
}

void TermView::destroy() {
    if (closeBtn_) closeBtn_->destroy();
    closeBtn_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
