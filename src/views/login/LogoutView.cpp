/*
 * Takes an account name and password, lets the player choose a server, then starts a login and
 * waits for its outcome. login() only takes the panel off the screen, so the entries still hold
 * the typed text when the chooser calls onServerChosen(). That method passes the account on
 * through the Global fields and app->login(), then arms the wait. The connection event ends in
 * onConnectServer(), which enters the game or turns to the start screen.
 */
#include "views/login/LogoutView.h"

#include "Global.h"
#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ViewController.h"
#include "platform/events/MouseEvent.h"
#include "platform/system/Md5.h"
#include "platform/text/TextField.h"
#include "utils/Cookie.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/component/BaseButton.h"
#include "views/component/InputText.h"
#include "views/component/InputTextGroup.h"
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

// Positions in fields_: they must follow the order of the list given to InputTextGroup in the
// constructor, accountTxt at 0 and passwordTxt at 1.
enum Field : std::size_t { ACCOUNT, PASSWORD };

}  // namespace

LogoutView::LogoutView() {
    setView(SKIN);
    for (const auto& [field, id] : CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(field).get(), id);
    // A skin without this clip leaves the button null, which onClick() and destroy() check for.
    if (auto skin = dis<platform::Sprite>("loginBtn")) {
        loginBut_ = std::make_unique<TextButton>(std::move(skin));
        loginBut_->setLabel(Language::getLanguage("2012,20001"));
    }
    if (auto skin = dis<platform::Sprite>("backBtn")) backBtn_ = std::make_unique<BaseButton>(std::move(skin));
    fields_ = std::make_unique<InputTextGroup>(
        *this, std::vector<InputTextGroup::Field>{{"accountTxt", false}, {"passwordTxt", true}}, true);
}

InputText* LogoutView::account() const { return fields_ ? fields_->at(ACCOUNT) : nullptr; }
InputText* LogoutView::passWord() const { return fields_ ? fields_->at(PASSWORD) : nullptr; }

LogoutView::~LogoutView() = default;

const std::shared_ptr<SystemServerListView>& LogoutView::serverListView() {
    if (!serverListView_) {
        serverListView_ = std::make_shared<SystemServerListView>();
        // The panel owns the chooser, so a shared pointer to the panel in this callback would make
        // a cycle that keeps both alive.
        serverListView_->callBack = [this](int state) { onServerChosen(state); };
    }
    return serverListView_;
}

void LogoutView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    // Clicks are told apart by comparing the target with each button's skin; a click on anything
    // else is ignored.
    if (loginBut_ && target == loginBut_->skin().get()) {
        login();
    } else if (backBtn_ && target == backBtn_->skin().get()) {
        back();
    }
}

void LogoutView::login() {
    // With either entry empty the tip shows and the panel stays up, before any chooser is made.
    if (fields_->text(ACCOUNT).empty() || fields_->text(PASSWORD).empty()) {
        SimpleAlertTip::showMsg(Language::getLanguage("2012,20007"));
        return;
    }
    serverListView()->setX(CHOOSER_X);
    // The parent has to be read before removeSelf(), since a removed panel has no screen left to
    // put the chooser on.
    if (auto* screen = parent()) screen->addChild(serverListView());
    ObjectUtils::removeSelf(this);
}

void LogoutView::back() {
    fields_->empty();
    ObjectUtils::removeSelf(this);
}

void LogoutView::onServerChosen(int /*state*/) {
    // The state argument is ignored; the selected record decides. The typed name and digest are
    // stored before that check, so they change even when no record was chosen.
    Global::USER_NAME = fields_->text(ACCOUNT);
    Global::USER_PASS = platform::Md5::hexDigest(fields_->text(PASSWORD));
    // Without a chosen record no login starts and the current login's record stays: the link
    // reconnects to that server and the account is stored with it.
    const auto record = serverListView_ ? serverListView_->currSelecteData() : std::nullopt;
    if (!record) return;
    Global::SEVER_INFO = record;
    // The login announces itself first, which ends an earlier wait; this one begins after.
    if (auto* app = GameApp::Instance()) app->login(record, Global::USER_NAME, Global::USER_PASS, false);
    armWait();
}

// These three listeners go on and off together. An event added here must also be removed in
// disarmWait(), or the panel would still answer it after the wait has ended.
void LogoutView::armWait() {
    listen(D::EVENT_CONNECT_SERVER, &LogoutView::onConnectServer);
    listen(D::EVENT_LOGIN_FAILED, &LogoutView::disarmWait);
    listen(GameApp::EVENT_LOGIN_START, &LogoutView::disarmWait);
}

void LogoutView::disarmWait() {
    unlisten(D::EVENT_CONNECT_SERVER, &LogoutView::onConnectServer);
    unlisten(D::EVENT_LOGIN_FAILED, &LogoutView::disarmWait);
    unlisten(GameApp::EVENT_LOGIN_START, &LogoutView::disarmWait);
}

void LogoutView::onConnectServer() {
    // Ending the wait first keeps a later connection, made by some other login, from running this
    // again.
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
    // self holds the panel through this call: replacing the screen may drop its last other owner
    // while this method is still running.
    app->viewController().showLoginView(true);
}

void LogoutView::destroy() {
    if (fields_) fields_->destroy();
    if (loginBut_) loginBut_->destroy();
    if (backBtn_) backBtn_->destroy();
    loginBut_.reset();
    backBtn_.reset();
    // The chooser needs its own clean-up here because login() adds it to the panel's parent, not
    // to the panel.
    if (serverListView_) serverListView_->destroy();
    serverListView_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
