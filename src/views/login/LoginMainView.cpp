#include "views/login/LoginMainView.h"

#include "Global.h"
#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/ServerListReader.h"
#include "models/SystermProxy.h"
#include "platform/core/Utf16.h"
#include "platform/display/MovieClip.h"
#include "platform/net/WebRequest.h"
#include "platform/system/Md5.h"
#include "utils/ConfigUtils.h"
#include "utils/Cookie.h"
#include "utils/InterNet.h"
#include "utils/Language.h"
#include "utils/QueryValue.h"
#include "utils/VersionNumber.h"
#include "views/AlertController.h"
#include "views/create/CreateStep1.h"
#include "views/loader/LoadDataView.h"
#include "views/tip/SimpleAlertTip.h"

#include <array>
#include <utility>

namespace kestoria {

namespace {

constexpr std::string_view LOADING_TEXT = "2012,23043";
constexpr std::string_view MUST_UPDATE_TEXT = "2012,23010";
constexpr std::string_view MAY_UPDATE_TEXT = "2012,23011";
constexpr std::string_view SECURITY_ERROR_TEXT = "Security Error !";
// A stored password shorter than this is a plain one left by an older store, not a digest.
constexpr std::size_t DIGEST_MIN_LENGTH = 20;

// What a failed load shows, by the request under way: a language id or a text of its own.
struct LoadFailure {
    LoginMainView::LoaderState state;
    std::string_view languageId;
    std::string_view text;
};
constexpr std::array<LoadFailure, 2> IO_ERRORS{{
    {LoginMainView::LoaderState::Version, "2012,23044", ""},
    {LoginMainView::LoaderState::ServerList, "", "get server data faild !"},
}};

std::string failureText(LoginMainView::LoaderState state) {
    for (const auto& f : IO_ERRORS) {
        if (f.state == state) return f.languageId.empty() ? std::string(f.text) : Language::getLanguage(f.languageId);
    }
    return {};
}

}  // namespace

LoginMainView::LoginMainView(bool reLogin, bool autoLogin) : reLogin_(reLogin), autoLogin_(autoLogin) {
    setView("login.LoginMainMC");
    if (auto logo = dis<platform::MovieClip>("logoMc")) logo->gotoAndStop(Global::DefaultLan);
    if (reLogin_ || !autoLogin_) {
        addChild(createView());
        return;
    }
    loader_ = std::make_unique<platform::WebRequest>();
    // The loader is the screen's own: weak, so that it keeps no cycle with the screen.
    loader_->addEventListener(platform::WebRequest::COMPLETE, this, &LoginMainView::onComplete, false, 0, true);
    loader_->addEventListener(platform::WebRequest::IO_ERROR, this, &LoginMainView::onIOError, false, 0, true);
    loader_->addEventListener(platform::WebRequest::SECURITY_ERROR, this, &LoginMainView::onSecurityError, false, 0,
                              true);
    loadVersion();
}

LoginMainView::~LoginMainView() = default;

const std::shared_ptr<CreateStep1>& LoginMainView::createView() {
    if (!createView_) createView_ = std::make_shared<CreateStep1>(reLogin_);
    return createView_;
}

void LoginMainView::destroy() {
    loader_.reset();
    // The overlay of a request that will now never end goes with the screen.
    if (std::exchange(loaderState_, LoaderState::None) != LoaderState::None) hideOverlay();
    if (createView_) createView_->destroy();
    createView_.reset();
    BaseView::destroy();
}

void LoginMainView::load(LoaderState state, const std::string& address) {
    if (!loader_) return;  // destroyed, or opened without the automatic start
    ViewController::Instance().loaderDataView()->show(Language::getLanguage(LOADING_TEXT));
    loaderState_ = state;
    loader_->load(address);
}

void LoginMainView::loadVersion() { load(LoaderState::Version, Global::CommonAPI("GameVersion")); }

void LoginMainView::loadServerList() {
    load(LoaderState::ServerList, Global::CommonAPI("ServerListNew") + "&version=" + QueryValue::encode(Global::Version));
}

void LoginMainView::onComplete() {
    hideOverlay();
    const std::string body = loader_->data();
    switch (std::exchange(loaderState_, LoaderState::None)) {
    case LoaderState::Version: checkVersion(body); break;
    case LoaderState::ServerList: takeServerList(body); break;
    case LoaderState::None: break;
    }
}

void LoginMainView::onIOError() {
    hideOverlay();
    SimpleAlertTip::getInstance().showMSG(failureText(std::exchange(loaderState_, LoaderState::None)));
}

void LoginMainView::onSecurityError() {
    hideOverlay();
    loaderState_ = LoaderState::None;
    SimpleAlertTip::getInstance().showMSG(SECURITY_ERROR_TEXT);
}

void LoginMainView::checkVersion(std::string_view body) {
    const auto split = body.find(';');
    minVersion_ = std::string(body.substr(0, split));
    maxVersion_ = split == std::string_view::npos ? std::string() : std::string(body.substr(split + 1));
    const std::string& current = Global::Version;
    if (VersionNumber::compare(current, minVersion_) < 0) {
        AlertController::show(Language::getLanguage(MUST_UPDATE_TEXT), {}, AlertController::OK, &openStorePage);
        return;
    }
    if (split != std::string_view::npos && VersionNumber::compare(current, maxVersion_) < 0) {
        // CANCEL goes on, unless the screen has been replaced while the alert was up.
        const std::weak_ptr<LoginMainView> weak = platform::holdOf(this);
        AlertController::show(Language::getLanguage(MAY_UPDATE_TEXT), {},
                              AlertController::OK | AlertController::CANCEL, &openStorePage, {}, [weak] {
                                  if (auto self = weak.lock()) self->loadServerList();
                              });
        return;
    }
    loadServerList();
}

void LoginMainView::takeServerList(std::string_view body) {
    auto servers = ServerListReader::parse(body);
    if (!servers) {
        SimpleAlertTip::getInstance().showMSG(failureText(LoaderState::ServerList));
        return;
    }
    ModelLocator::Instance().systerProxy().setSeverListData(std::move(*servers));
    if (auto* app = GameApp::Instance()) checkAccount(*app);
}

void LoginMainView::checkAccount(GameApp& app) {
    auto& cookie = Cookie::getInstance();
    const std::string userName = cookie.userName();
    std::string password = cookie.password();
    // A name without its password (the credentials unreadable, or holding no text) is no stored
    // account: logging in with the digest of an empty text would only be refused, and stored.
    if (userName.empty() || password.empty()) {
        addChild(createView());
        return;
    }
    if (platform::utf16::length(password) < DIGEST_MIN_LENGTH) {
        password = platform::Md5::hexDigest(password);
        cookie.setPassword(password);
    }
    app.login(CreateStep1::loginServer(), userName, password, true);
}

void LoginMainView::openStorePage() { InterNet::getNewURL(ConfigUtils::getAndroidText("updataURL")); }

void LoginMainView::hideOverlay() { ViewController::Instance().loaderDataView()->hide(); }

}  // namespace kestoria
