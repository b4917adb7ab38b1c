#include "views/create/CreateStep1.h"

#include "Global.h"
#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "net/CommandCodes.h"
#include "platform/core/Utf16.h"
#include "platform/events/MouseEvent.h"
#include "platform/net/WebRequest.h"
#include "platform/system/Md5.h"
#include "platform/text/TextField.h"
#include "utils/Cookie.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/StringUtils.h"
#include "views/component/TextButton.h"
#include "views/component/list/ListComponet.h"
#include "views/create/CreateHeroItemRender.h"
#include "views/loader/LoadDataView.h"
#include "views/login/LogoutView.h"
#include "views/tip/SimpleAlertTip.h"

#include <algorithm>
#include <vector>

namespace kestoria {

using namespace CommandCodes;
using platform::Value;
using D = GameDefine;

namespace {

constexpr std::int32_t NAME_MIN_LENGTH = 2;

struct CharRange {
    char32_t first;
    char32_t last;
};

// What the nickname field lets the player type: letters, digits, the underscore and the CJK and
// Hangul blocks...
constexpr std::array<CharRange, 7> NAME_ACCEPTED{{
    {U'a', U'z'},
    {U'A', U'Z'},
    {U'0', U'9'},
    {U'_', U'_'},
    {0x0800, 0x9FA5},
    {0x3130, 0x318F},
    {0xAC00, 0xD7A3},
}};
// ...but never these: the characters that break markup, paths and quoting, and the control,
// format (bidirectional overrides, zero-width characters) and space characters inside the
// blocks above, which would make a name look like another.
constexpr std::array<CharRange, 14> NAME_REFUSED{{
    {U'\'', U'\''},
    {U'"', U'"'},
    {U'<', U'<'},
    {U'>', U'>'},
    {U'\\', U'\\'},
    {U'/', U'/'},
    {0x0890, 0x0891},  // Arabic marks above
    {0x08E2, 0x08E2},  // Arabic disputed end of ayah
    {0x1680, 0x1680},  // Ogham space mark
    {0x180E, 0x180E},  // Mongolian vowel separator
    {0x2000, 0x200F},  // spaces, zero-width characters, directional marks
    {0x2028, 0x202F},  // line and paragraph separators, embeddings and overrides, narrow space
    {0x205F, 0x206F},  // medium space, invisible operators, isolates, deprecated format characters
    {0x3000, 0x3000},  // ideographic space
}};

std::string restrictChar(char32_t c) {
    const bool special = c == U'^' || c == U'-' || c == U'\\';
    return (special ? "\\" : "") + platform::utf16::fromCodePoint(c);
}

template <std::size_t N>
void appendRanges(std::string& pattern, const std::array<CharRange, N>& ranges) {
    for (const auto& r : ranges) {
        pattern += restrictChar(r.first);
        if (r.last != r.first) pattern += "-" + restrictChar(r.last);
    }
}

// The field's restrict pattern of the two tables: the accepted ranges, then after "^" the
// refused ones, which win.
std::string nicknameRestrict() {
    std::string pattern;
    appendRanges(pattern, NAME_ACCEPTED);
    pattern += "^";
    appendRanges(pattern, NAME_REFUSED);
    return pattern;
}

}  // namespace

CreateStep1::CreateStep1(bool isReLogin) : _isReLogin(isReLogin) {
    setView(SKIN);
    Language::setTxtByLanID(dis<platform::TextField>("ScharacterNameTxt").get(), "2012,23076");
    Language::setTxtByLanID(dis<platform::TextField>("StitelTxt").get(), "2012,20015");
    Language::setTxtByLanID(dis<platform::TextField>("SlimitTxt").get(), "2012,20017");
    if (auto skin = dis<platform::Sprite>("okBtn")) {
        _okBtn = std::make_unique<TextButton>(std::move(skin));
        _okBtn->setLabel(Language::getLanguage("2012,01018"));
    }
    if (auto skin = dis<platform::Sprite>("loginBtn")) {
        _loginBtn = std::make_unique<TextButton>(std::move(skin));
        _loginBtn->setLabel(Language::getLanguage("2012,20001"));
    }
    setUpNickname();
    setUpHeroList();
}

CreateStep1::~CreateStep1() = default;

void CreateStep1::setUpNickname() {
    _inputTxt = dis<platform::TextField>("text_nickname");
    if (!_inputTxt) return;
    _inputTxt->setType(platform::TextFieldType::Input);
    _inputTxt->setMaxChars(GameDefine::PLAYER_NAME_LIMITED);
    _inputTxt->setRestrict(nicknameRestrict());
}

void CreateStep1::setUpHeroList() {
    // A placeholder skin (the library lacks the panel) has no seats, and so no list.
    const auto* skin = dynamic_cast<const platform::DisplayObjectContainer*>(dis().get());
    if (!skin || !skin->getChildByName("hero1")) return;
    _heroList = std::make_unique<ListComponet>();
    _heroList->init(nullptr, nullptr, IRender::classOf<CreateHeroItemRender>(), {}, static_cast<int>(_heroArr.size()), 1);
    _heroList->getItems(1, static_cast<int>(_heroArr.size()), "hero", *skin);
    Value faces = Value::array();
    for (const auto face : _heroArr) faces.push(std::string(face));
    _heroList->setData(faces);
    _heroList->addEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &CreateStep1::onHeroChange);
    _heroList->setSelectedIndex(0);
}

void CreateStep1::onHeroChange() {
    const IRender* seat = _heroList ? _heroList->currSelectedItem() : nullptr;
    if (!seat || seat->data().isNull()) return;
    ModelLocator::Instance().playerProxy().HeroFace = seat->data().value().toString();
}

void CreateStep1::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    if (_okBtn && target == _okBtn->skin().get()) {
        enter();
    } else if (_loginBtn && target == _loginBtn->skin().get()) {
        showLogin();
    }
}

void CreateStep1::enter() {
    const std::string typed = _inputTxt ? _inputTxt->text() : std::string();
    std::string name = typed;
    std::erase_if(name, [](char c) { return c == ' ' || c == '\r'; });
    if (name.empty()) {
        SimpleAlertTip::showMsg(Language::getLanguage("2012,20012"));
        return;
    }
    const std::int32_t length = StringUtils::getStringLength(name);
    if (length < NAME_MIN_LENGTH || length > GameDefine::PLAYER_NAME_LIMITED) {
        SimpleAlertTip::showMsg(Language::getLanguage("2012,20013"));
        return;
    }
    _heroName = typed;
    if (_isReLogin) {
        connect();
    } else {
        requestAccount();
    }
}

void CreateStep1::requestAccount() {
    dropAccountRequest();
    if (auto* app = GameApp::Instance()) {
        app->viewController().loaderDataView()->show(Language::getLanguage("2012,23043"));
    }
    _accountURL = std::make_unique<platform::WebRequest>();
    _accountURL->addEventListener(platform::WebRequest::COMPLETE, this, &CreateStep1::onAccount, false, 0, true);
    _accountURL->addEventListener(platform::WebRequest::IO_ERROR, this, &CreateStep1::onAccountError, false, 0, true);
    _accountURL->addEventListener(platform::WebRequest::SECURITY_ERROR, this, &CreateStep1::onAccountError, false, 0, true);
    _accountURL->load(Global::CommonAPI("GetNewAccount") + "&DeviceInfo=android");
}

void CreateStep1::onAccount() {
    // The reply holds the guest's plain password: it is read once and dropped with the request.
    const std::vector<std::string> fields = StringUtils::split(_accountURL->data(), ',');
    dropAccountRequest();
    const double flag = platform::stringToNumber(fields[0]);
    const bool given = flag == 1 && fields.size() >= 3 && !fields[1].empty();
    const bool refused = flag == 0 && fields.size() >= 2;
    if (given) {
        Global::USER_NAME = fields[1];
        Global::USER_PASS = platform::Md5::hexDigest(fields[2]);
    } else if (refused) {
        SimpleAlertTip::showMsg(fields[1]);
    }
    if (Global::USER_NAME.empty()) {
        // No account to go on with, and never a login with an empty one. A refusal has shown
        // the server's text; a reply that says nothing readable gets the failure text.
        if (!refused) SimpleAlertTip::showMsg(ACCOUNT_FAILED);
        return;
    }
    connect();
}

void CreateStep1::onAccountError() {
    dropAccountRequest();
    SimpleAlertTip::showMsg(ACCOUNT_FAILED);
}

void CreateStep1::dropAccountRequest() {
    if (!_accountURL) return;
    _accountURL->removeEventListener(platform::WebRequest::COMPLETE, this, &CreateStep1::onAccount);
    _accountURL->removeEventListener(platform::WebRequest::IO_ERROR, this, &CreateStep1::onAccountError);
    _accountURL->removeEventListener(platform::WebRequest::SECURITY_ERROR, this, &CreateStep1::onAccountError);
    _accountURL->close();
    _accountURL.reset();
    // The overlay stands exactly as long as the request.
    if (auto* app = GameApp::Instance()) app->viewController().loaderDataView()->hide();
}

std::optional<ServerInfo> CreateStep1::loginServer() {
    std::optional<ServerInfo> server = Cookie::getInstance().serverCode();
    if (!server) {
        const auto& list = ModelLocator::Instance().systerProxy().severListData();
        if (list && !list->empty()) server = list->front();
    }
    return server;
}

void CreateStep1::connect() {
    const std::optional<ServerInfo> server = loginServer();
    auto* app = GameApp::Instance();
    // Without a server (or an app to log in) no login starts, and so there is nothing to wait for.
    if (!server || !app) return;
    // The login announces itself first, which ends the wait of an earlier attempt; this
    // attempt's wait begins once it has.
    app->login(server, Global::USER_NAME, Global::USER_PASS, false);
    armWait();
}

void CreateStep1::armWait() {
    listen(D::EVENT_CONNECT_SERVER, &CreateStep1::onConnectServer);
    listen(D::EVENT_LOGIN_FAILED, &CreateStep1::disarmWait);
    listen(GameApp::EVENT_LOGIN_START, &CreateStep1::disarmWait);
}

void CreateStep1::disarmWait() {
    unlisten(D::EVENT_CONNECT_SERVER, &CreateStep1::onConnectServer);
    unlisten(D::EVENT_LOGIN_FAILED, &CreateStep1::disarmWait);
    unlisten(GameApp::EVENT_LOGIN_START, &CreateStep1::disarmWait);
}

void CreateStep1::onConnectServer() {
    disarmWait();
    listen(D::EVENT_CHECK_PLAYER_NAME_SCUCESS, &CreateStep1::onCheckName);
    request(Player::FAMILY, Player::CHECK_NAME, Value::array({_heroName}));
}

void CreateStep1::onCheckName() {
    const Value reply = ModelLocator::Instance().systerProxy().createNameData;
    if (!FieldReader::isTrue(reply[0])) {
        SimpleAlertTip::showMsg(FieldReader::text(reply[1]));
        return;
    }
    listen(D::EVENT_CREATE_PLAYER, &CreateStep1::onCreatePlayer);
    request(Player::FAMILY, Player::CREATE_PLAYER,
            Value::array({_heroName, ModelLocator::Instance().playerProxy().HeroFace, GameApp::SeverCode()}));
}

void CreateStep1::onCreatePlayer() {
    auto* app = GameApp::Instance();
    if (!app) return;
    unlisten(D::EVENT_CREATE_PLAYER, &CreateStep1::onCreatePlayer);
    Cookie::getInstance().rememberLogin();
    app->enterGame();
}

void CreateStep1::showLogin() {
    if (!_loginView) _loginView = std::make_shared<LogoutView>();
    // On top of the screen that holds this panel: the start screen.
    if (auto* holder = parent()) holder->addChild(_loginView);
}

void CreateStep1::destroy() {
    dropAccountRequest();
    if (_heroList) {
        _heroList->removeEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &CreateStep1::onHeroChange);
        _heroList->destroy();
    }
    _heroList.reset();
    for (auto* button : {_okBtn.get(), _loginBtn.get()}) {
        if (button) button->destroy();
    }
    _okBtn.reset();
    _loginBtn.reset();
    if (_loginView) _loginView->destroy();
    _loginView.reset();
    _inputTxt.reset();
    BaseView::destroy();
}

}  // namespace kestoria
