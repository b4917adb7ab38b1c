/*
 * Shows a hero's running training and offers its actions. showData stores the hero, fills the
 * texts and starts the countdown, whose ticks reach showTime. The buttons ask to stop, inspire or
 * open the mode pop-up; the answers arrive as events in onStopTrain and onInspire, which request
 * fresh data. The inspire cooldown belongs to the player, not the hero, so setupInspireBar draws
 * it from PlayerProxy, even before a hero is set. The button actions do nothing while hero_ is
 * null.
 */
#include "views/hero/HeroTraingView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/CollectionProxy.h"
#include "models/PlayerProxy.h"
#include "models/protocol/IconProtocol.h"
#include "models/train/HeroInfo.h"
#include "models/train/TrainDataProxy.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "utils/TimeChange.h"
#include "views/AlertController.h"
#include "views/component/CDBar.h"
#include "views/component/CDSpeedUp.h"
#include "views/component/TextButton.h"
#include "views/hero/TrainModeView.h"

#include <array>
#include <cmath>

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

// The bar is right-aligned on its origin: the right end of its row in the panel, clear of the
// carousel on the left.
constexpr double BAR_X = 764;
constexpr double BAR_Y = 300;
// The mode pop-up on the tab: right of the carousel and below the panel's title.
constexpr double MODES_X = 380;
constexpr double MODES_Y = 110;

// The experience modes' names by TrainMode 1 to 6.
constexpr std::array<std::string_view, 6> MODE_NAMES{"2012,04008", "2012,04009", "2012,04010",
                                                     "2012,04011", "2012,04012", "2012,04013"};

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> CAPTIONS{{
    {"StitleTxt", "2012,04001"},
    {"StrainTimeTxt", "2012,04006"},
    {"StrainModeTxt", "2012,04007"},
}};

}  // namespace

HeroTraingView::HeroTraingView() {
    setView(SKIN);
    modeBtn_ = TextButton::labelled(dis<platform::Sprite>("modeBtn"), "2012,08028");
    stopBtn_ = TextButton::labelled(dis<platform::Sprite>("stopBtn"), "2012,08029");
    inspireBtn_ = TextButton::labelled(dis<platform::Sprite>("inspireBtn"), "2012,08030");
    if (stopBtn_) stopBtn_->onTap([this] { askToStop(); });
    if (inspireBtn_) inspireBtn_->onTap([this] { inspire(); });
    if (modeBtn_) modeBtn_->onTap([this] {
        if (hero_) openModes();
    });
    for (const auto& [field, id] : CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(field).get(), id);
    bar_ = std::make_unique<CDBar>();
    bar_->skin()->setX(BAR_X);
    bar_->skin()->setY(BAR_Y);
    addChild(bar_->skin());
    listen(GameDefine::EVENT_STOP_TRAIN, &HeroTraingView::onStopTrain);
    listen(GameDefine::EVENT_CD_UPDATE, &HeroTraingView::setupInspireBar);
    listen(GameDefine::EVENT_INSPIRE_HERO, &HeroTraingView::onInspire);
    // Draws the cooldown now instead of waiting for the first update event. bar_ must already
    // exist, as setupInspireBar returns without it.
    setupInspireBar();
}

HeroTraingView::~HeroTraingView() = default;

void HeroTraingView::showData(std::shared_ptr<HeroInfo> hero) {
    if (!hero) return;
    hero_ = std::move(hero);
    const HeroInfo& h = *hero_;
    // TrainMode counts from 1 and the table from 0: mode 1 reads entry 0 and mode 6 reads entry 5.
    // A mode such as 0 or 7 shows an empty text instead of reading outside the table.
    const bool named = h.TrainMode >= 1 && h.TrainMode <= static_cast<std::int32_t>(MODE_NAMES.size());
    setChildText("modeTxt", named ? Language::getLanguage(MODE_NAMES[h.TrainMode - 1]) : "");
    Language::setTxtByLanID(dis<platform::TextField>("inspireTxt").get(), "2012,08031", {Value(h.InspireNum)});
    Language::setTxtByLanID(dis<platform::TextField>("infoTxt").get(), "2012,23055",
                            {Value(h.InspireExploitNum), Value(h.InspireExpNum)});
    seconds_.startUntil(h.EndTime);
    // Read after startUntil, so that the button follows the new end time and not the count of the
    // hero shown before.
    if (stopBtn_) stopBtn_->setEnabled(seconds_.seconds() > 0);
}

// An end already past shows zero for one tick. The tick that spends the last second disables
// the stop button.
void HeroTraingView::showTime(double seconds) {
    setChildText("timeTxt", TimeChange::instance().changTimerToShowHour(std::trunc(seconds)));
    // The count is not rounded: 0.4 is drawn as 0 and also turns the button off, while 1.4 is
    // drawn as 1 and leaves it on.
    if (seconds <= 1 && stopBtn_) stopBtn_->setEnabled(false);
}

void HeroTraingView::setupInspireBar() {
    auto* app = GameApp::Instance();
    if (!app || !bar_) return;
    const PlayerProxy& player = ModelLocator::Instance().playerProxy();
    // The button follows this flag alone and not the time left, so it can stay on while a cooldown
    // is still running.
    if (inspireBtn_) inspireBtn_->setEnabled(player.CD_Inspre_IsAdd);
    inspireLeft_ = Countdown::secondsLeft(player.CD_Inspre);
    auto info = dis<platform::TextField>("infoTxt");
    CDBarParas record = CDBar::createParasObject();
    // The bar's record and infoTxt switch at one second: with 1.5 left the timer is set to 1 and
    // infoTxt is hidden, while with 0.6 left the record keeps its defaults and infoTxt shows.
    if (inspireLeft_ >= 1) {
        record.icon = ObjectUtils::GetInstanceByClassName(IconProtocol::ICON_S034.iconClassName());
        record.label = Language::getLanguage("2012,08037");
        record.timer = std::trunc(inspireLeft_);
        record.isAdd = player.CD_Inspre_IsAdd;
        record.isShowBtn = true;
        CDBar* bar = bar_.get();
        // The time left is read from the bar when its button is pressed, not when the record is
        // made. The callback holds a plain pointer and must not outlive bar_.
        record.btnCallBack = [bar](const CDBarParas&) { CDSpeedUp::ask(CDSpeedUp::TRAINING, bar->secondsLeft()); };
    }
    if (info) info->setVisible(inspireLeft_ < 1);
    bar_->updata(record);
}

void HeroTraingView::askToStop() {
    if (!hero_) return;
    // The id is copied because the answer comes later, when hero_ may be another hero or empty; a
    // yes must stop the hero the question was about.
    const std::string id = hero_->Id;
    AlertController::show(Language::getLanguage("2012,08033"), "", AlertController::YES | AlertController::NO,
                          [id] { request(Hero::FAMILY, Hero::STOP_TRAIN, Value::array({id})); });
}

void HeroTraingView::inspire() {
    if (!hero_) return;
    // Off until setupInspireBar runs again and sets the button by the player's flag.
    inspireBtn_->setEnabled(false);
    request(Hero::FAMILY, Hero::INSPIRE, Value::array({hero_->Id}));
}

void HeroTraingView::openModes() {
    // The pop-up is made once and filled afresh on each opening. If this panel has no parent, it
    // is filled and placed but not added anywhere.
    if (!modeView_) modeView_ = std::make_shared<TrainModeView>();
    modeView_->showData(ModelLocator::Instance().trainProxy().trainExpModes, hero_);
    // On top of the training tab.
    modeView_->setX(MODES_X);
    modeView_->setY(MODES_Y);
    if (auto* tab = parent()) tab->addChild(modeView_);
}

// Neither the hero's record nor the cooldown is changed here; both are requested again after the
// panel is hidden.
void HeroTraingView::onStopTrain() {
    hide();
    request(Hero::FAMILY, Hero::FULL_HERO_LIST);
    request(Player::FAMILY, Player::COOLDOWNS);
}

void HeroTraingView::onInspire() {
    if (ModelLocator::Instance().collectionProxy().inspireResult) {
        request(Hero::FAMILY, Hero::FULL_HERO_LIST);
        request(Player::FAMILY, Player::COOLDOWNS);
    } else {
        // A failed inspire requests no new data, so the bar and button are redrawn from what the
        // player proxy already holds. Otherwise the button would stay off after inspire.
        setupInspireBar();
    }
}

void HeroTraingView::destroy() {
    // The loop goes over the addresses of the members, so reset empties the members themselves.
    for (auto* button : {&modeBtn_, &stopBtn_, &inspireBtn_}) {
        if (*button) (*button)->destroy();
        button->reset();
    }
    if (bar_) bar_->destroy();
    // With bar_ empty, setupInspireBar returns early.
    bar_.reset();
    if (modeView_) modeView_->destroy();
    modeView_.reset();
    hero_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
