#include "views/login/LogoutView.h"

#include "Global.h"
#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ViewController.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "platform/system/Md5.h"
#include "platform/text/TextField.h"
#include "utils/Cookie.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/component/BaseButton.h"
#include "views/component/InputText.h"
#include "views/component/TextButton.h"
#include "views/system/SystemServerListView.h"
#include "views/tip/SimpleAlertTip.h"

#include <utility>

namespace kestoria {

using D = GameDefine;

namespace {

// The panel's captions, by field.
constexpr std::pair<std::string_view, std::string_view> CAPTIONS[] = {
    {"infoTxt", "2012,25091"},
    {"SaccountTxt", "2012,20004"},
    {"SpasswordTxt", "2012,20005"},
    {"CustomerTxt", "2012,25090"},
};

std::unique_ptr<InputText> entryOver(const std::shared_ptr<platform::TextField>& placeholder, bool password) {
    if (!placeholder) return nullptr;
    InputText::Options options;
    options.password = password;
    return std::make_unique<InputText>(placeholder, options);
}

}  // namespace

LogoutView::LogoutView() {
    setView(SKIN);
    for (const auto& [field, id] : CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(field).get(), id);
    if (auto skin = dis<platform::Sprite>("loginBtn")) {
        loginBut_ = std::make_unique<TextButton>(std::move(skin));
        loginBut_->setLabel(Language::getLanguage("2012,20001"));
    }
    if (auto skin = dis<platform::Sprite>("backBtn")) backBtn_ = std::make_unique<BaseButton>(std::move(skin));
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &LogoutView::onAddedToStage);
    addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &LogoutView::onRemovedFromStage);
}

LogoutView::~LogoutView() = default;

const std::shared_ptr<SystemServerListView>& LogoutView::serverListView() {
    if (!serverListView_) {
        serverListView_ = std::make_shared<SystemServerListView>();
        serverListView_->callBack = [this](int state) { onServerChosen(state); };
    }
    return serverListView_;
}

void LogoutView::onAddedToStage() {
    // Made once the panel is on the stage, where the placeholders' bounds are known.
    if (!account_) account_ = entryOver(dis<platform::TextField>("accountTxt"), false);
    if (!passWord_) passWord_ = entryOver(dis<platform::TextField>("passwordTxt"), true);
    for (InputText* field : {account_.get(), passWord_.get()}) {
        if (field) field->show();
    }
    emptyFields();
}

void LogoutView::onRemovedFromStage() {
    for (InputText* field : {account_.get(), passWord_.get()}) {
        if (field) field->hide();
    }
}

void LogoutView::emptyFields() {
    for (InputText* field : {account_.get(), passWord_.get()}) {
        if (field) field->setText("");
    }
}

void LogoutView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    if (loginBut_ && target == loginBut_->skin().get()) {
        login();
    } else if (backBtn_ && target == backBtn_->skin().get()) {
        back();
    }
}

void LogoutView::login() {
    const bool missing = !account_ || !passWord_ || account_->text().empty() || passWord_->text().empty();
    if (missing) {
        SimpleAlertTip::showMsg(Language::getLanguage("2012,20007"));
        return;
    }
    if (auto* screen = parent()) screen->addChild(serverListView());
    ObjectUtils::removeSelf(this);
}

void LogoutView::back() {
    emptyFields();
    ObjectUtils::removeSelf(this);
}

void LogoutView::onServerChosen(int /*state*/) {
    Global::USER_NAME = account_ ? account_->text() : std::string();
    Global::USER_PASS = platform::Md5::hexDigest(passWord_ ? passWord_->text() : std::string());
    Global::SEVER_INFO = serverListView_ ? serverListView_->currSelecteData() : std::nullopt;
    if (!Global::SEVER_INFO) return;
    // The login announces itself first, which ends an earlier wait; this one begins after.
    GameApp::Instance()->login(Global::SEVER_INFO, Global::USER_NAME, Global::USER_PASS, false);
    armWait();
}

void LogoutView::armWait() {
    auto* app = GameApp::Instance();
    app->addEventListener(D::EVENT_CONNECT_SERVER, this, &LogoutView::onConnectServer);
    app->addEventListener(D::EVENT_LOGIN_FAILED, this, &LogoutView::disarmWait);
    app->addEventListener(GameApp::EVENT_LOGIN_START, this, &LogoutView::disarmWait);
}

void LogoutView::disarmWait() {
    auto* app = GameApp::Instance();
    if (!app) return;
    app->removeEventListener(D::EVENT_CONNECT_SERVER, this, &LogoutView::onConnectServer);
    app->removeEventListener(D::EVENT_LOGIN_FAILED, this, &LogoutView::disarmWait);
    app->removeEventListener(GameApp::EVENT_LOGIN_START, this, &LogoutView::disarmWait);
}

void LogoutView::onConnectServer() {
    disarmWait();
    auto* app = GameApp::Instance();
    if (app->connectedWithCharacter()) {
        Cookie::getInstance().rememberLogin();
        app->enterGame();
        return;
    }
    // No character there yet: the start screen creates one for this account, as after an
    // automatic login. It replaces the screen that holds this panel.
    const auto self = platform::holdOf(this);
    app->viewController().showLoginView(true);
}

void LogoutView::destroy() {
    disarmWait();
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &LogoutView::onAddedToStage);
    removeEventListener(platform::Event::REMOVED_FROM_STAGE, this, &LogoutView::onRemovedFromStage);
    for (auto* field : {&account_, &passWord_}) {
        if (*field) (*field)->destroy();
        field->reset();
    }
    if (loginBut_) loginBut_->destroy();
    if (backBtn_) backBtn_->destroy();
    loginBut_.reset();
    backBtn_.reset();
    if (serverListView_) serverListView_->destroy();
    serverListView_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
