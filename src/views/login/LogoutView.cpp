#include "views/login/LogoutView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "platform/events/MouseEvent.h"
#include "utils/Cookie.h"
#include "utils/ObjectUtils.h"
#include "views/component/BaseButton.h"

namespace kestoria {

LogoutView::LogoutView() {
    setView(SKIN);
    if (auto skin = dis<platform::Sprite>("backBtn")) backBtn_ = std::make_unique<BaseButton>(std::move(skin));
    if (auto* app = GameApp::Instance()) {
        app->addEventListener(GameDefine::EVENT_CONNECT_SERVER, this, &LogoutView::onConnectServer);
    }
}

LogoutView::~LogoutView() = default;

void LogoutView::onClick(platform::MouseEvent& event) {
    if (backBtn_ && event.targetAs<platform::DisplayObject>() == backBtn_->skin().get()) ObjectUtils::removeSelf(this);
}

void LogoutView::onConnectServer() {
    // Raised only for an accepted connection login.
    auto* app = GameApp::Instance();
    if (!app->connectedWithCharacter()) return;
    Cookie::getInstance().rememberLogin();
    app->enterGame();
}

void LogoutView::destroy() {
    if (auto* app = GameApp::Instance()) {
        app->removeEventListener(GameDefine::EVENT_CONNECT_SERVER, this, &LogoutView::onConnectServer);
    }
    if (backBtn_) backBtn_->destroy();
    backBtn_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
