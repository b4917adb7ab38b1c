/*
 * Lists the technologies in a grid, draws a card for the one the player picks and sends its
 * research request. Cooldowns and the list are requested together, and each answer arrives as an
 * event that redraws its own part. The picked technology feeds both the card and the request,
 * while the remembered grid index restores the highlight after a new list or a cooldown update. A
 * successful research asks for both again, so new levels and times come from the server and are
 * not worked out here.
 */
#include "views/army/TechView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "events/ItemClickEvent.h"
#include "events/TechnologyEvent.h"
#include "models/PlayerProxy.h"
#include "models/protocol/IconProtocol.h"
#include "models/train/TrainDataProxy.h"
#include "net/CommandCodes.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "utils/BitmapUtils.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/component/CDBar.h"
#include "views/component/CDSpeedUp.h"
#include "views/component/Countdown.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"
#include "views/store/PropItemListView.h"
#include "views/tip/SimpleAlertTip.h"

#include <array>
#include <string>
#include <utility>

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

constexpr std::string_view TOP_LEVEL_COST = "0";
constexpr std::string_view NONE = "----";
constexpr std::string_view TOP_LEVEL_TEXT = "2012,10045";
constexpr std::string_view TOP_LEVEL_ALERT = "2012,10046";

// The static captions.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> CAPTIONS{{
    {"SlevelTxt", "2012,10052"},
    {"SmeritCostTxt", "2012,10053"},
    {"SrequiresTxt", "2012,10054"},
    {"NextLv", "2012,10054"},
    {"NextLvTxt", "2012,10055"},
}};

PlayerProxy* player() {
    return &ModelLocator::Instance().playerProxy();
}

}  // namespace

TechView::TechView() {
    setView(SKIN);
    if (auto seat = dis<platform::Sprite>("IconIntro")) {
        // Holds the seat on its first frame, where a clip with several frames would otherwise play
        // on.
        if (auto* clip = dynamic_cast<platform::MovieClip*>(seat.get())) clip->gotoAndStop(1);
        _icon = std::make_unique<IconSeat>(std::move(seat));
    }
    if (auto button = dis<platform::Sprite>("BtnUpgrade")) {
        _upgradeBtn = std::make_unique<TextButton>(std::move(button));
        _upgradeBtn->setLabel(Language::getLanguage("2012,07017"));
        // Off only while the view is being built: the closing showCDTime sets it from
        // CD_Tech_IsAdd. A tap before any pick sends nothing, since research needs a current
        // technology.
        _upgradeBtn->setEnabled(false);
        _upgradeBtn->onTap([this] { research(); });
    }
    for (const auto& [field, id] : CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(field).get(), id);

    _list = std::make_shared<PropItemListView>();
    _list->setName("list");
    _list->setX(GRID_X);
    _list->setY(GRID_Y);
    // The highlighted cell is a pick too when tapped: a list arrival only highlights.
    _list->setPicksSelectedCell(true);
    addChild(_list);
    // The last argument makes the listener weak. The list is this view's own child, so a strong
    // one would keep the view alive.
    _list->addEventListener(ItemClickEvent::ITEM_CLICK, this, &TechView::itemChange, false, 0, true);

    _bar = std::make_unique<CDBar>();
    _bar->skin()->setX(BAR_X);
    _bar->skin()->setY(BAR_Y);
    // Only the bar's skin joins the display list; the CDBar object itself stays owned by _bar.
    addChild(_bar->skin());

    listen(GameDefine::EVENT_GET_TECH_LIST, &TechView::onGetTechList);
    listen(GameDefine::EVENT_CD_UPDATE, &TechView::showCDTime);
    listen(TechnologyEvent::UPGRADE_TECHNOLOGY, &TechView::onUpgradeTechnology);
    // Draws the cooldown the player model already holds, without waiting for the first update
    // event. It must follow the making of the bar, the button and the list, because it touches all
    // three.
    showCDTime();
}

TechView::~TechView() = default;

void TechView::callData() {
    request(Player::FAMILY, Player::COOLDOWNS, Value::array());
    request(Army::FAMILY, Army::TECH_LIST, Value::array());
}

bool TechView::researchAllowed() const {
    const auto* p = player();
    return p && p->CD_Tech_IsAdd;
}

// The remembered index is selected again as a highlight; only the player's pick draws details.
void TechView::onGetTechList() {
    auto* app = GameApp::Instance();
    if (!app || !_list) return;
    const auto& techs = ModelLocator::Instance().trainProxy().techs;
    _list->setData(std::vector<platform::ListItem>(techs.begin(), techs.end()));
    _list->setSelectedIndex(SELECTEDINDEX);
}

void TechView::itemChange(ItemClickEvent& event) {
    const auto tech = event.geListInfo().record<Technology>();
    // A cell without a technology changes neither the card nor the remembered index.
    if (!tech) return;
    _currentInfo = tech;
    refreshInfo();
    SELECTEDINDEX = event.getIndex();
}

void TechView::refreshInfo() {
    if (!_currentInfo) return;
    const Technology& t = *_currentInfo;
    if (_icon) _icon->addDis(BitmapUtils::getTechnology(t.Id));
    setChildText("TxtName", t.Name + " Lv." + t.Lv);
    setChildText("TxtIntro", t.Introduction + "\r" + Language::getLanguage("2012,10047", {Value(t.MinuteNum)}));
    // A cost of "0", compared as text, marks the top level: the button goes off, the requirement
    // and cost show dashes, and the next-level text below is never reached.
    if (t.ExploitNum == TOP_LEVEL_COST) {
        if (_upgradeBtn) _upgradeBtn->setEnabled(false);
        setChildText("TxtLv", Language::getLanguage(TOP_LEVEL_TEXT));
        setChildText("TxtRequire", NONE);
        setChildText("TxtExploit", NONE);
        setChildText("alertTxt", Language::getLanguage(TOP_LEVEL_ALERT));
        return;
    }
    // The card's title shows the present level and this field the next one: with Lv "4" the title
    // ends in Lv.4 and this reads Lv.5. Lv is text, so it is turned into a number before 1 is
    // added.
    setChildText("TxtLv", "Lv." + std::to_string(FieldReader::toWhole(Value(t.Lv)) + 1));
    setChildText("TxtRequire", Language::getLanguage("2012,10048") + " Lv." + t.RequireLv);
    setChildText("TxtExploit", t.ExploitNum);
    setChildText("alertTxt", "");
    if (_upgradeBtn) _upgradeBtn->setEnabled(true);
}

void TechView::research() {
    if (!_currentInfo) return;
    _upgradeBtn->setEnabled(false);
    request(Army::FAMILY, Army::RESEARCH, Value::array({_currentInfo->Id}));
}

void TechView::onUpgradeTechnology(TechnologyEvent& event) {
    // Runs for success and failure alike, since research switched the button off; the cooldown
    // flag decides whether it comes back on.
    if (_upgradeBtn) _upgradeBtn->setEnabled(researchAllowed());
    const Value reply = event.getData()["upback"];
    if (FieldReader::succeeded(reply)) {
        callData();
    } else {
        SimpleAlertTip::showMsg(FieldReader::toText(reply[1]));
    }
}

void TechView::showCDTime() {
    const auto* p = player();
    if (!p || !_bar) return;
    const double s = Countdown::secondsUntil(p->CD_Tech);
    if (_upgradeBtn) _upgradeBtn->setEnabled(p->CD_Tech_IsAdd);
    CDBarParas record = CDBar::createParasObject();
    // With less than a second left, say 0.4, the bar gets the record just as createParasObject
    // made it; with 90 it gets the icon, label, timer and speed-up button.
    if (s >= 1) {
        record.icon = ObjectUtils::GetInstanceByClassName(IconProtocol::ICON_S035.iconClassName());
        record.label = Language::getLanguage("2012,10041");
        record.timer = s;
        record.isAdd = p->CD_Tech_IsAdd;
        record.isShowBtn = true;
        CDBar* bar = _bar.get();
        // Asks the bar for the seconds left at the moment of the tap; s would still hold the time
        // from when the record was built.
        record.btnCallBack = [bar](const CDBarParas&) { CDSpeedUp::ask(CDSpeedUp::TECHNOLOGY, bar->secondsLeft()); };
    }
    _bar->updata(record);
    if (_list) _list->setSelectedIndex(SELECTEDINDEX);
}

void TechView::destroy() {
    if (_list) {
        _list->removeEventListener(ItemClickEvent::ITEM_CLICK, this, &TechView::itemChange);
        _list->destroy();
    }
    _list.reset();
    if (_icon) _icon->destroy();
    _icon.reset();
    if (_bar) _bar->destroy();
    _bar.reset();
    if (_upgradeBtn) _upgradeBtn->destroy();
    _upgradeBtn.reset();
    _currentInfo.reset();
    BaseView::destroy();
}

}  // namespace kestoria
