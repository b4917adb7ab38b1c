/*
 * Shows one city and carries out what the player picks on it. First show fills in what the row
 * already tells and asks for the owner's info; onPlayerCityInfoUpdata adds the remaining lines and
 * the buttons when the answer comes. Clicks are turned into names, and act maps a name to a
 * command, a window or a dialog. The shared state is row_: owner, id, message and faction are read
 * from it at the moment of use, so they follow the last show. Flags guard the listeners so that
 * adding and removing stay paired.
 */
#include "views/area/ItemCityScreen.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/PopWiewController.h"
#include "classes/ViewController.h"
#include "models/CollectionProxy.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "models/protocol/ColorProtocol.h"
#include "models/protocol/UIShowProtocol.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/HtmlEntities.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/TimeChange.h"
#include "views/AlertController.h"
#include "views/area/LeaveMessageView.h"
#include "views/component/IconGroup.h"
#include "views/component/TextButton.h"
#include "views/fight/FightChain.h"
#include "views/mail/MailBaseView.h"
#include "views/mail/MailSendView.h"
#include "views/tip/SimpleAlertTip.h"

#include <cmath>

namespace kestoria {

using namespace CommandCodes;

namespace {

// Columns 0 and 3, the seat and the style, are left out because the grid uses them and the card
// does not.
enum Column : std::size_t { OWNER = 1, OWNER_ID = 2, LEVEL = 4, MESSAGE = 5, FACTION = 6, PROTECTED = 7, ENEMY = 8 };
// Where the owner's info sits in SystermProxy::palyerCithInfo.
enum Info : std::size_t { MAIL = 0, ENSLAVE = 2, ATTACK = 3, LORD = 4, VASSAL = 5, LEAVE = 6 };

constexpr std::string_view NAME_COLOR = "#FEB43F";
constexpr std::string_view LEVEL_COLOR = "#ECECEC";
constexpr std::string_view PROTECTION = "2012,15019";
constexpr std::string_view PROTECTION_LEFT = "2012,15020";
constexpr std::string_view ENEMY_CAPTION = "2012,15021";
constexpr std::string_view LORD_CAPTION = "2012,15022";
constexpr std::string_view VASSAL_CAPTION = "2012,15023";
constexpr std::string_view NO_WAR = "2012,23005";

platform::TextField* field(const ItemCityScreen& card, std::string_view name) {
    return card.dis<platform::TextField>(name).get();
}

}  // namespace

ItemCityScreen::ItemCityScreen() : ItemSceen(SKIN) {}

ItemCityScreen::~ItemCityScreen() = default;

std::string ItemCityScreen::ownerId() const { return FieldReader::toText(row_[OWNER_ID]); }

std::string ItemCityScreen::owner() const { return FieldReader::toText(row_[OWNER]); }

bool ItemCityScreen::ownCity() const { return owner() == ModelLocator::Instance().playerProxy().Nickname; }

void ItemCityScreen::show(const platform::Value& row) {
    row_ = row;
    listenForInfo(false);
    // A city of the player's own faction starts no new countdown, so an old one left running would
    // write over its line.
    protection_.stop();
    // The last card's buttons go now: a Message left from another city would write over the
    // player's own message with that city's.
    if (iconGroup_) iconGroup_->removeAllItem();
    const std::string message = FieldReader::toText(row_[MESSAGE]);
    setText(field(*this, "name_txt"), ColorProtocol::getColorHtml(platform::HtmlEntities::escape(owner()), NAME_COLOR));
    setText(field(*this, "level_txt"),
            ColorProtocol::getColorHtml("Lv." + FieldReader::toText(row_[LEVEL]), LEVEL_COLOR));
    setText(field(*this, "msg_txt"), platform::HtmlEntities::escape(message));
    setText(field(*this, "zhugong_txt"), "");
    setText(field(*this, "chenshu_txt"), "");
    setText(field(*this, "leaveTime_txt"), "");
    // For a city of the player's own faction these lines stay blank until the owner's info fills
    // them with lord and vassal.
    if (FieldReader::toWhole(row_[FACTION]) != ModelLocator::Instance().playerProxy().Country) {
        setText(field(*this, "zhugong_txt"),
                Language::getLanguage(ENEMY_CAPTION, {ColorProtocol::getEnemyLevel(row_[ENEMY])}));
        startProtection();
    }
    // The listener is in place before the command is sent, so the answer finds it.
    listenForInfo(true);
    if (auto* app = GameApp::Instance()) {
        app->commandController().SendCommand(World::FAMILY, World::CITY_CARD, platform::Value::array({ownerId()}));
    }
}

void ItemCityScreen::startProtection() {
    // The line shows the city's message until the first tick gives the time left.
    setText(field(*this, "chenshu_txt"),
            Language::getLanguage(PROTECTION, {platform::HtmlEntities::escape(FieldReader::toText(row_[MESSAGE]))}));
    // Column 7 is a moment in time, not a length; the countdown works out what is left.
    protection_.startUntil(FieldReader::number(row_[PROTECTED]));
}

void ItemCityScreen::showProtection(double seconds) {
    // Fractions are dropped, not rounded: 59.8 seconds are passed on as 59.
    setText(field(*this, "chenshu_txt"),
            Language::getLanguage(PROTECTION_LEFT, {TimeChange::instance().changTimerToShowHour(std::trunc(seconds))}));
}

void ItemCityScreen::endProtection() {
    // The enemy caption is reused with an empty level; the level itself still stands in
    // zhugong_txt.
    setText(field(*this, "chenshu_txt"), Language::getLanguage(ENEMY_CAPTION, {""}));
}

void ItemCityScreen::listenForInfo(bool on) {
    auto* app = GameApp::Instance();
    // Asking for the state already in force does nothing, so show and destroy can switch off
    // freely and the listener is never added twice. Without an app the flag stays as it was.
    if (!app || on == listening_) return;
    listening_ = on;
    if (on) {
        app->addEventListener(GameDefine::EVENT_CITY_PALYER_INFO_UPDATA, this, &ItemCityScreen::onPlayerCityInfoUpdata);
    } else {
        app->removeEventListener(GameDefine::EVENT_CITY_PALYER_INFO_UPDATA, this,
                                 &ItemCityScreen::onPlayerCityInfoUpdata);
    }
}

void ItemCityScreen::onPlayerCityInfoUpdata() {
    // One show takes one answer; later events are ignored until the next show listens again.
    listenForInfo(false);
    const ModelLocator& models = ModelLocator::Instance();
    const platform::Value info = models.systerProxy().palyerCithInfo;
    const bool own = ownCity();
    if (FieldReader::toWhole(row_[FACTION]) == models.playerProxy().Country) {
        setText(field(*this, "zhugong_txt"),
                Language::getLanguage(LORD_CAPTION, {platform::HtmlEntities::escape(FieldReader::toText(info[LORD]))}));
        setText(field(*this, "chenshu_txt"), Language::getLanguage(VASSAL_CAPTION, {platform::HtmlEntities::escape(
                                                                                   FieldReader::toText(info[VASSAL]))}));
        setText(field(*this, "leaveTime_txt"), own ? std::string() : FieldReader::toText(info[LEAVE]));
    } else {
        // The other two lines already hold the enemy level and the protection text here, so they
        // are left alone.
        setText(field(*this, "leaveTime_txt"), "");
    }
    if (!iconGroup_) return;
    iconGroup_->removeAllItem();
    struct Offer {
        const UIShowProtocol* button;
        bool shown;
    };
    const Offer own_[] = {{&UIShowProtocol::BTN_Enter, true},
                          {&UIShowProtocol::BTN_Message, true},
                          {&UIShowProtocol::BTN_Promotion, models.systerProxy().isShowUI(UIShowProtocol::SLAVE.id())}};
    const Offer other[] = {{&UIShowProtocol::BTN_Mail, FieldReader::isTruthy(info[MAIL])},
                           {&UIShowProtocol::BTN_Enslave, FieldReader::isTruthy(info[ENSLAVE])},
                           {&UIShowProtocol::BTN_Attack, FieldReader::isTruthy(info[ATTACK])}};
    // Both arrays need the same number of entries: the conditional yields an array the loop can
    // walk when their types match, and the length is part of the type.
    for (const Offer& offer : own ? own_ : other) {
        if (offer.shown) iconGroup_->addItem(TextButton::getInstance(*offer.button), BUTTON_GAP);
    }
}

const std::shared_ptr<LeaveMessageView>& ItemCityScreen::msgPanel() {
    if (!msgPanel_) {
        msgPanel_ = std::make_shared<LeaveMessageView>();
        msgPanel_->setTitle(Language::getLanguage(PROTECTION, {""}));
    }
    // The title is set once, but the text is refilled on each call, as the card may show another
    // city by now.
    msgPanel_->setInput(FieldReader::toText(row_[MESSAGE]));
    return msgPanel_;
}

void ItemCityScreen::onClick(platform::MouseEvent& event) {
    // The order matters: close wins, then a button in the group, and last the name of whatever was
    // hit, which is how names such as Zeppline reach act.
    if (isClose(event)) {
        hide();
        return;
    }
    if (const TextButton* button = buttonAt(event)) {
        act(button->skin()->name());
        return;
    }
    if (const auto* target = event.targetAs<platform::DisplayObject>()) act(target->name());
}

// Branches that fall through hide the card at the end. Enslave and mianZhanBtn hide it first and
// return, and an unknown name returns with the card still open.
void ItemCityScreen::act(const std::string& name) {
    auto* app = GameApp::Instance();
    if (!app) return;
    ViewController& views = ViewController::Instance();
    if (name == UIShowProtocol::BTN_Mail.iconName()) {
        mail();
    } else if (name == UIShowProtocol::BTN_Enslave.iconName()) {
        hide();
        takeBy(Military::FAMILY, Military::ENSLAVE);
        return;
    } else if (name == UIShowProtocol::BTN_Attack.iconName()) {
        takeBy(World::FAMILY, World::TAKE_PLAYER);
    } else if (name == UIShowProtocol::BTN_Enter.iconName()) {
        views.showMainCity();
    } else if (name == UIShowProtocol::BTN_Message.iconName()) {
        PopWiewController::PopView(msgPanel());
    } else if (name == UIShowProtocol::BTN_Promotion.iconName()) {
        views.showArmyView(4);
    } else if (name == "Zeppline") {
        // The card hides right after sending, so the answer may come while it is closed. The flag
        // keeps a second tap from adding the listener again.
        if (!caravan_) {
            caravan_ = true;
            app->addEventListener(GameDefine::EVENT_COLLECTION_CARAVAN_CARAVAN, this, &ItemCityScreen::onCaravan);
        }
        app->commandController().SendCommand(Collection::FAMILY, Collection::SEND_CARAVAN,
                                             platform::Value::array({ownerId()}));
    } else if (name == "mianZhanBtn") {
        hide();
        AlertController::show(Language::getLanguage(NO_WAR), "", AlertController::OK | AlertController::CANCEL);
        return;
    } else if (name != "Heraldry") {
        return;
    }
    hide();
}

void ItemCityScreen::mail() {
    const std::string name = owner();
    ModelLocator::Instance().collectionProxy().sendMailDatas = platform::Value::array({name});
    auto window = std::make_shared<MailBaseView>();
    ViewController::Instance().setLevelThirdView(window);
    window->showView(MailBaseView::SEND_VIEW);
    if (auto form = window->mailSendView()) form->setPlayer(name);
}

void ItemCityScreen::takeBy(std::uint32_t command1, std::uint32_t command2) {
    // The function captures nothing of the card, so it does not depend on the card still being
    // there when it runs. The page to return to is read from the model at that point, with an
    // empty id if none is set.
    FightChain::instance().attack(command1, command2, platform::Value::array({ownerId()}),
                                  GameDefine::EVENT_TAKE_PLAYER_SUCESSES, [] {
                                      ViewController& views = ViewController::Instance();
                                      views.showMain();
                                      const SystermProxy& proxy = ModelLocator::Instance().systerProxy();
                                      views.showAreaCityView(proxy.areaId.value_or(""), proxy.areaCurrBlockId);
                                  });
}

void ItemCityScreen::onCaravan() {
    auto* app = GameApp::Instance();
    if (!app) return;
    // The flag falls with the listener, so the next caravan can register again.
    caravan_ = false;
    app->removeEventListener(GameDefine::EVENT_COLLECTION_CARAVAN_CARAVAN, this, &ItemCityScreen::onCaravan);
    SimpleAlertTip::showMsg(FieldReader::toText(ModelLocator::Instance().collectionProxy().carvanBack[1]));
}

void ItemCityScreen::destroy() {
    listenForInfo(false);
    // A caravan still unanswered would otherwise leave the app holding a listener on a destroyed
    // card.
    if (caravan_) {
        caravan_ = false;
        if (auto* app = GameApp::Instance()) {
            app->removeEventListener(GameDefine::EVENT_COLLECTION_CARAVAN_CARAVAN, this, &ItemCityScreen::onCaravan);
        }
    }
    if (msgPanel_) msgPanel_->destroy();
    msgPanel_.reset();
    ItemSceen::destroy();
}

}  // namespace kestoria
