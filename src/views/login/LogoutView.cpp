#include "views/login/LogoutView.h"

#include "Global.h"
#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/AnnouncementProxy.h"
#include "platform/events/MouseEvent.h"
#include "utils/Cookie.h"
#include "utils/FieldReader.h"
#include "utils/ObjectUtils.h"
#include "views/component/BaseButton.h"

namespace kestoria {

namespace {

// Field of the session login's reply that says the account has a character on the server.
constexpr std::size_t HAS_CHARACTER = 2;

}  // namespace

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
    auto* app = GameApp::Instance();
    const platform::Value reply = app->modelLocator().announcementProxy().connectInfo.get();
    if (!FieldReader::succeeded(reply) || !FieldReader::isTruthy(reply[HAS_CHARACTER])) return;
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
