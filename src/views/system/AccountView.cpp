/*
 * Runs the Account tab: it fills the texts from the player model and the cookie, opens one
 * sub-page at a time, and switches server or logs out. The constructor asks for the binding state,
 * and onBindInfo later shows either the register or the modify button. onClick matches a click to
 * a button and opens the page through showPage. The getters make the pages on demand, and
 * _currView also holds the one opened last. The server chooser reports back through a callback,
 * which leads to a new login with the account already held.
 */
#include "views/system/AccountView.h"

#include "Global.h"
#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/AnnouncementProxy.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/Cookie.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "utils/TicketController.h"
#include "views/component/TextButton.h"
#include "views/leader/LeaderControl.h"
#include "views/system/AccountRegisterView.h"
#include "views/system/ModifyView.h"
#include "views/system/SystemServerListView.h"

#include <utility>

namespace kestoria {

using namespace CommandCodes;
using D = GameDefine;

namespace {

// Index into hasBinded of the flag that onBindInfo reads.
constexpr std::size_t BOUND = 2;

constexpr std::pair<std::string_view, std::string_view> CAPTIONS[] = {
    {"SserverInfoTxt", "2012,06036"}, {"SaccountTxt", "2012,06001"}, {"ScharacterTxt", "2012,23076"},
    {"SlevelTxt", "2012,23089"},      {"SfunctionTxt", "2012,01007"}, {"SguildTxt", "2012,01005"},
    {"infoTxt", "2012,06037"},
};

// Returns null when the skin has no such child; showButton, onClick and destroy() all accept a
// null button.
std::unique_ptr<TextButton> textButton(const BaseView& view, std::string_view name, std::string_view label) {
    auto skin = view.dis<platform::Sprite>(name);
    if (!skin) return nullptr;
    auto button = std::make_unique<TextButton>(std::move(skin));
    button->setLabel(Language::getLanguage(label));
    return button;
}

void showButton(const TextButton* button, bool on) {
    if (button && button->skin()) button->skin()->setVisible(on);
}

}  // namespace

AccountView::AccountView() {
    setView(SKIN);
    for (const auto& [field, id] : CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(field).get(), id);
    modifyBtn_ = textButton(*this, "modifyBtn", "2012,06015");
    registerBtn_ = textButton(*this, "registerBtn", "2012,20002");
    logoutBtn_ = textButton(*this, "logoutBtn", "2012,06038");
    serverBtn_ = textButton(*this, "serverBtn", "2012,06040");
    // Until the binding state is known.
    showButton(modifyBtn_.get(), false);
    showButton(registerBtn_.get(), false);
    // The listeners are added before the request goes out, so its answer cannot come before they
    // are in place.
    listen(D::EVENT_GET_BIND_INFO_SUCCESS, &AccountView::onBindInfo);
    listen(D::EVENT_REFRESH_ACCOUNT, &AccountView::onRefreshAccount);
    request(Player::FAMILY, Player::BIND_INFO);
}

AccountView::~AccountView() = default;

void AccountView::callData() {
    const PlayerProxy& player = ModelLocator::Instance().playerProxy();
    // The account, character and guild names are the player's: shown as typed.
    setChildPlainText("accountTxt", player.Passport);
    setChildPlainText("nameTxt", player.Nickname);
    setChildText("levelTxt", "Lv." + std::to_string(player.Level));
    const auto stored = Cookie::getInstance().serverCode();
    // With no stored server the text is emptied, not left as it was.
    setChildText("currentServerTxt", stored ? stored->name : std::string());
    const auto& nations = SystermProxy::nations;
    // Country is used as an index into nations, so it is checked at both ends. With three nations,
    // 0 to 2 give a name, while -1 and 3 give an empty text.
    const bool known = player.Country >= 0 && static_cast<std::size_t>(player.Country) < nations.size();
    setChildText("functionTxt",
                 known ? Language::getLanguage(nations[static_cast<std::size_t>(player.Country)]) : std::string());
    setChildPlainText("guildTxt", player.guildName);
}

void AccountView::onBindInfo() {
    const bool bound = FieldReader::isTrue(ModelLocator::Instance().announcementProxy().hasBinded.get()[BOUND]);
    // The hint and the register button go together: both show only while the account is unbound,
    // and the modify button only once it is bound.
    if (auto hint = dis("infoTxt")) hint->setVisible(!bound);
    showButton(registerBtn_.get(), !bound);
    showButton(modifyBtn_.get(), bound);
}

void AccountView::onRefreshAccount() {
    // Takes the name from the cookie, whereas callData takes it from the player model. The buttons
    // then follow the binding state already held, without a new request.
    setChildPlainText("accountTxt", Cookie::getInstance().userName());
    onBindInfo();
}

const std::shared_ptr<SystemServerListView>& AccountView::serverListView() {
    if (!serverListView_) {
        serverListView_ = std::make_shared<SystemServerListView>();
        // The callback keeps a bare pointer to this view, so the chooser must not call it after
        // the view is gone; destroy() destroys the chooser and drops this view's reference.
        serverListView_->callBack = [this](int state) { onServerChosen(state); };
    }
    return serverListView_;
}

const std::shared_ptr<AccountRegisterView>& AccountView::registerView() {
    if (!registerView_) registerView_ = std::make_shared<AccountRegisterView>();
    return registerView_;
}

const std::shared_ptr<ModifyView>& AccountView::modifyView() {
    if (!modifyView_) modifyView_ = std::make_shared<ModifyView>();
    return modifyView_;
}

void AccountView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    const auto is = [target](const std::unique_ptr<TextButton>& button) {
        // The visibility test keeps a hidden register or modify button from acting, for instance
        // before the binding state is known.
        return button && button->skin() && button->skin()->visible() && target == button->skin().get();
    };
    if (is(serverBtn_)) {
        // Set before showPage, because showPage runs the page's callData, and the chooser should
        // know its purpose by then.
        serverListView()->state = CHANGE_SERVER;
        showPage(serverListView());
    } else if (is(registerBtn_)) {
        showPage(registerView());
        // Only this page needs a second step: its native entries are shown once the form has been
        // added to the tab.
        registerView()->show();
    } else if (is(modifyBtn_)) {
        showPage(modifyView());
    } else if (is(logoutBtn_)) {
        logout();
    }
}

void AccountView::showPage(const std::shared_ptr<BaseView>& page) {
    // The old page only leaves the display; its own member still holds it, so it can be opened
    // again. Opening the current page again removes it and adds it back.
    if (_currView) ObjectUtils::removeSelf(_currView.get());
    _currView = page;
    // Filled before it is added, so the page does not appear with old contents.
    page->callData();
    page->setY(PAGE_Y);
    addChild(page);
}

void AccountView::onServerChosen(int state) {
    // serverListView_ is set here, since this runs only from the callback given to the chooser
    // when it was made.
    const auto& record = serverListView_->currSelecteData();
    // Another state, or a chooser with no record selected, ends here and leaves the login as it
    // is.
    if (state != CHANGE_SERVER || !record) return;
    _currSelecteServerData = record;
    if (auto* app = GameApp::Instance()) app->reLogin(record, Global::USER_NAME, Global::USER_PASS, true);
}

// Forgets the login in the cookie first and in memory next, then closes the link, and shows the
// start screen last, so that screen finds no account or server left over from this session.
void AccountView::logout() {
    auto& cookie = Cookie::getInstance();
    cookie.setUserName(std::nullopt);
    cookie.setPassword(std::nullopt);
    cookie.setServerCode(std::nullopt);
    Global::USER_NAME.clear();
    Global::USER_PASS.clear();
    Global::SEVER_INFO.reset();
    auto* app = GameApp::Instance();
    if (app) app->commandController().close();
    TicketController::Instance().stop();
    // The app is tested twice because the ticket controller has to stop with or without one, while
    // the remaining steps need it.
    if (!app) return;
    if (auto* leader = app->leader()) leader->SetleaderView(nullptr);
    // The start screen replaces the window that holds this tab.
    const auto self = platform::holdOf(this);
    // self keeps this view alive until the function returns, even if the call drops the last other
    // reference to it.
    app->viewController().showLoginView(false);
}

void AccountView::destroy() {
    // The loop goes over pointers to the members, so that reset() clears the members themselves
    // and not copies.
    for (auto* button : {&modifyBtn_, &registerBtn_, &logoutBtn_, &serverBtn_}) {
        if (*button) (*button)->destroy();
        button->reset();
    }
    // Uses the members and not the getters, which would make a page that was never opened just to
    // destroy it.
    if (serverListView_) serverListView_->destroy();
    if (registerView_) registerView_->destroy();
    if (modifyView_) modifyView_->destroy();
    serverListView_.reset();
    registerView_.reset();
    modifyView_.reset();
    // A second reference to one of the pages above; that page could not be freed while it
    // remained.
    _currView.reset();
    BaseView::destroy();
}

}  // namespace kestoria
