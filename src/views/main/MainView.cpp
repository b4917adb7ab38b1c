/*
 * Builds the main screen on its skin and keeps it in step with the models. Data comes in by three
 * paths: bus events sent through BUS_LISTENERS, the timer tick that updates the clock and polls,
 * and a first updataInfo() from what the models already hold. Taps are handled in two ways: by
 * buttons with their own onTap(), and by the names in TAPS, which onClick() looks up. ChatView and
 * AfficheView are shared instances, so destroy() detaches them and does not destroy them. The
 * constructor fetches the skin parts before it listens, sends requests or starts the tick.
 */
#include "views/main/MainView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/CollectionProxy.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "models/protocol/ColorProtocol.h"
#include "net/CommandCodes.h"
#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/CodeName.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "utils/TextEffect.h"
#include "utils/TicketController.h"
#include "utils/TimeChange.h"
#include "utils/TimerController.h"
#include "views/AlertController.h"
#include "views/chat/ChatView.h"
#include "views/component/IconButton.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"
#include "views/feast/FeastBaseView.h"
#include "views/feast/FeastPrepareView.h"
#include "views/mail/MailBaseView.h"
#include "views/main/ActionLogic.h"
#include "views/main/AfficheView.h"
#include "views/main/CdListView.h"
#include "views/menu/MenuView.h"
#include "views/topUp/RechargeBaseView.h"

#include <string>

namespace kestoria {

using namespace CommandCodes;

namespace {

// Shows a stock against its cap: 1200 and 5000 give 1200/5000.
std::string outOf(std::int32_t value, std::int32_t max) { return std::to_string(value) + "/" + std::to_string(max); }

// A clip of the skin that the view treats as a button of its own: the hand cursor, and taps on
// it have the clip itself as their target.
void asButton(platform::Sprite* clip) {
    if (!clip) return;
    clip->setButtonMode(true);
    clip->setMouseChildren(false);
}

}  // namespace

const std::array<MainView::BusListener, 7> MainView::BUS_LISTENERS{{
    {GameDefine::EVENT_PLAYER_UPDATE, &MainView::onPlayerUpdate},
    {GameDefine::EVENT_GET_MAIN_ACTION_DATA, &MainView::onActionData},
    {GameDefine::EVENT_RECEIVE_NEW_MAIL, &MainView::onNewMail},
    {GameDefine::EVENT_OPENMAILBACK, &MainView::onMailDone},
    {GameDefine::EVENT_DELETEMAILBACK, &MainView::onMailDone},
    {GameDefine::EVENT_NEW_PREPARE_FEAST_VIEW, &MainView::onNewPrepareFeast},
    {GameDefine::EVENT_FEAST_DISCOUNT_FEAST, &MainView::onDiscountFeast},
}};

// Order matters: onClick() tries the rows from top to bottom, and the first row whose flag is true
// turns text fields away. A row with false placed below it would not be reached by a text field.
// The row without an action takes its tap and does nothing.
const std::array<MainView::Tap, 6> MainView::TAPS{{
    {"rankIcon1", &MainView::openRank, false},
    {"worshipIcon1", &MainView::openWorship, false},
    {"feastIcon1", &MainView::openFeast, false},
    {"setBtn", nullptr, true},
    {"topUpBtn", &MainView::openTopUp, true},
    {"emailBtn", &MainView::openMail, true},
}};

MainView::MainView() {
    setView("main.Main");

    addChild(ChatView::instance());
    const auto& affiche = AfficheView::instance();
    affiche->setX(AFFICHE_X);
    affiche->setY(AFFICHE_Y);
    // The AfficheView hangs on the application root and not on this view, so destroy() has to
    // detach it separately.
    if (GameApp::RootCon) GameApp::RootCon->addChild(affiche);

    if (auto order = dis<platform::Sprite>("btn_order")) {
        orderBtn_ = std::make_unique<IconButton>(std::move(order));
        orderBtn_->onTap([this] { askOrder(); });
    }
    asButton(dis<platform::Sprite>("topUpBtn").get());
    emailBtn_ = dis<platform::MovieClip>("emailBtn");
    asButton(emailBtn_.get());
    setMailMarker(ModelLocator::Instance().collectionProxy().hasNewMail);
    if (auto cd = dis<platform::Sprite>("cdBtn")) {
        cdBtn_ = std::make_unique<TextButton>(std::move(cd));
        cdBtn_->onTap([this] { openCdList(); });
    }
    goldTxt_ = dis<platform::TextField>("goldTxt");
    sliverTxt_ = dis<platform::TextField>("sliverTxt");
    soldiersTxt_ = dis<platform::TextField>("soldiersTxt");
    foodTxt_ = dis<platform::TextField>("foodTxt");
    rankTxt_ = dis<platform::TextField>("rankTxt");
    prestigeTxt_ = dis<platform::TextField>("prestigeTxt");
    seaconMc_ = dis<platform::MovieClip>("seacon_mc");
    if (auto seat = dis<platform::Sprite>("heroIcon")) heroIcon_ = std::make_unique<IconSeat>(std::move(seat));
    if (auto ticket = dis("ticketMc")) ticket->setVisible(false);
    if (auto* skin = dynamic_cast<platform::DisplayObjectContainer*>(dis().get())) {
        actionLogic_ = std::make_unique<ActionLogic>(*skin);
    }
    MenuView::instance()->showData();
    addChild(MenuView::instance());

    for (const auto& listener : BUS_LISTENERS) listen(listener.event, listener.handler);

    updataInfo();

    request(Player::FAMILY, Player::COOLDOWNS);
    request(Player::FAMILY, Player::RUNNING_EVENTS);

    TimerController::getInstance().addTimerHandler(this, &MainView::onTick);
}

MainView::~MainView() = default;

void MainView::destroy() {
    // A repeated call ends here; without the flag the steps below would run again on parts already
    // destroyed.
    if (destroyed_) return;
    destroyed_ = true;
    // The tick goes first, so it cannot reach a view that is partly taken down.
    TimerController::getInstance().removeTimerHander(this, &MainView::onTick);
    if (orderBtn_) orderBtn_->destroy();
    if (heroIcon_) heroIcon_->destroy();
    if (actionLogic_) actionLogic_->destroy();
    const auto& chat = ChatView::instance();
    // The chat is shared and may have been moved to another parent since, so it is removed only
    // while it still sits in this view.
    if (chat->parent() == this) removeChild(chat.get());
    ObjectUtils::removeSelf(AfficheView::instance().get());
    BaseView::destroy();
}

void MainView::updataInfo() {
    const PlayerProxy& player = ModelLocator::Instance().playerProxy();
    const SystermProxy& system = ModelLocator::Instance().systerProxy();

    if (heroIcon_) heroIcon_->addDis(ObjectUtils::GetInstanceByClassName(CodeName::of("main.hero_", player.HeroFace)));

    const struct {
        const std::shared_ptr<platform::TextField>& field;
        std::string text;
    } values[] = {
        {goldTxt_, std::to_string(player.Gold)},
        {sliverTxt_, outOf(player.Coin, player.Coin_Max)},
        {soldiersTxt_, outOf(player.Army, player.Army_Max)},
        {foodTxt_, outOf(player.Food, player.Food_Max)},
        {rankTxt_, std::to_string(player.Credit)},
        {prestigeTxt_, std::to_string(player.Prestige)},
    };
    for (const auto& value : values) TextEffect::push(value.field, value.text, VALUE_FLASH_FRAMES, ColorProtocol::RED);

    setChildText("seationTxt",
                 system.currSeason() + "     " + std::to_string(system.year) + Language::getLanguage("2012,02001"));
    // The season number is used as the frame number, so the clip's frames must be in season order:
    // season 2 stops it at frame 2.
    if (seaconMc_) seaconMc_->gotoAndStop(system.season);
    setChildText("orderTxt", outOf(player.Order, player.Order_Max));

    AfficheView::instance()->refreshData(system.afficheData);
}

void MainView::onTick() {
    TimeChange& time = TimeChange::instance();
    time.setDate(GameApp::ServerTime());
    setChildText("sys_time_txt", time.getUTCTime());

    // The counter is raised before the test and must exceed the limit: with a limit of 10,
    // counting from 0, the request goes out on the 11th tick and every 11 ticks after that. The
    // ticket counter below works the same way.
    if (++pollCount_ > POLL_TICKS) {
        pollCount_ = 0;
        request(Player::FAMILY, Player::RUNNING_EVENTS);
    }
    if (++ticketCount_ > TICKET_TICKS) {
        ticketCount_ = 0;
        TicketController::Instance().requestData();
    }
}

void MainView::onActionData() {
    if (!actionLogic_) return;
    actionLogic_->showData(ModelLocator::Instance().systerProxy().actionData);
}

void MainView::setMailMarker(bool on) {
    if (!emailBtn_) return;
    if (on) {
        // New mail is shown by motion: the clip runs from frame 1, and without new mail it rests
        // on that frame.
        emailBtn_->gotoAndPlay(1);
    } else {
        emailBtn_->gotoAndStop(1);
    }
}

void MainView::onMailDone() {
    ModelLocator::Instance().collectionProxy().hasNewMail = false;
    setMailMarker(false);
}

void MainView::onNewPrepareFeast() { ViewController::Instance().setLevelThirdView(std::make_shared<FeastPrepareView>()); }

void MainView::onDiscountFeast() { ViewController::Instance().setLevelThirdView(std::make_shared<FeastBaseView>()); }

void MainView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    for (const Tap& tap : TAPS) {
        // The guard is tested before the name. A tap on a text field such as goldTxt misses the
        // rank, worship and feast rows, meets the guard at setBtn and ends there.
        if (tap.afterGuard && dynamic_cast<const platform::TextField*>(target)) return;
        if (target->name() != tap.name) continue;
        if (tap.action) (this->*tap.action)();
        return;
    }
}

void MainView::openRank() { ViewController::Instance().showRankView(); }

void MainView::openWorship() { ViewController::Instance().showSacirficeView(); }

void MainView::openFeast() { ViewController::Instance().showFeastView(); }

void MainView::openCdList() { ViewController::Instance().setLevelThirdView(std::make_shared<CdListView>()); }

void MainView::askOrder() {
    const std::int32_t price = ModelLocator::Instance().playerProxy().orderPrice;
    // The price appears in the question and is not sent with the request. The callback captures
    // nothing, so it does not depend on this view still existing when the player answers.
    AlertController::show(Language::getLanguage("2012,12008", {platform::Value(price)}), "",
                          AlertController::OK | AlertController::CANCEL,
                          [] { request(Player::FAMILY, Player::BUY_ORDERS); });
}

void MainView::openTopUp() { ViewController::Instance().setLevelThirdView(std::make_shared<RechargeBaseView>()); }

void MainView::openMail() {
    // Opening the mail window counts as reading: marker and flag are cleared before it is made,
    // without waiting for a mail event.
    onMailDone();
    ViewController::Instance().setLevelThirdView(std::make_shared<MailBaseView>());
}

}  // namespace kestoria
