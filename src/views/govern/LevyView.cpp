/*
 * Shows the levy record and its cooldown, and sends the player's levy actions. callData asks for
 * the record; onRecord redraws both panels from the collection proxy and then asks for the
 * cooldowns, whose update event brings onCooldown to redraw the bar and set the levy button.
 * Button taps send requests and change no figures themselves, so the screen moves on when the next
 * record arrives. The speed-up ends in the same place, by asking for the levy record again.
 */
#include "views/govern/LevyView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/CollectionProxy.h"
#include "models/PlayerProxy.h"
#include "models/protocol/IconProtocol.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/component/CDBar.h"
#include "views/component/CDSpeedUp.h"
#include "views/component/Countdown.h"
#include "views/component/SmallIconSeat.h"
#include "views/component/TextButton.h"

#include <cmath>

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

constexpr int FULL_LOYALTY = 100;
constexpr int EVENT_CHANCE = 10;

// Record positions.
constexpr std::size_t USED = 0;
constexpr std::size_t QUOTA = 1;
constexpr std::size_t EXTRA_TAX_TEXT = 3;
constexpr std::size_t LOYALTY = 10;
constexpr std::size_t GOLD = 11;
constexpr std::size_t EVENT_WAITING = 12;
constexpr std::size_t EVENT_TITLE = 13;
constexpr std::size_t EVENT_DES = 14;
constexpr std::size_t ANSWER_1 = 15;
constexpr std::size_t ANSWER_2 = 16;
constexpr std::size_t BOOST_PRICE = 17;

// The figures of the information panel: the field, the record position, the text holding it.
struct Figure {
    std::string_view field;
    std::size_t position;
    std::string_view textId;
};
// Positions 4 to 10 are drawn by one loop in onRecord, so a further figure needs just a row here
// and a matching field in the information panel. Position 10 is LOYALTY, which also decides the
// boost button.
constexpr Figure FIGURES[] = {
    {"s_houseLvSum", 4, "2012,09011"},      {"s_castleLv", 5, "2012,09007"},
    {"s_regionalProsperity", 6, "2012,09012"}, {"s_alchemistisLabLv", 7, "2012,09010"},
    {"s_guildLevyTech", 8, "2012,09008"},   {"s_revenueServiceLv", 9, "2012,09009"},
    {"s_loyalty", 10, "2012,09006"},
};

constexpr std::string_view QUOTA_TEXT = "2012,09013";
constexpr std::string_view NEXT_LEVY = "2012,09014";
constexpr std::string_view GOLD_CAPTION = "2012,09015";
constexpr std::string_view CHANCE_TEXT = "2012,09016";
constexpr std::string_view BOOST_PRICE_TEXT = "2012,09072";
constexpr std::string_view READY = "2012,13005";
constexpr std::string_view COUNTING = "2012,13015";

// Gives null when the panel is null, the child is absent or it is not a text field, so callers can
// name children without testing the panel first.
std::shared_ptr<platform::TextField> fieldOf(const platform::DisplayObjectContainer* panel, std::string_view name) {
    return panel ? std::dynamic_pointer_cast<platform::TextField>(panel->getChildByName(name)) : nullptr;
}

std::shared_ptr<platform::Sprite> spriteOf(const platform::DisplayObjectContainer* panel, std::string_view name) {
    return panel ? std::dynamic_pointer_cast<platform::Sprite>(panel->getChildByName(name)) : nullptr;
}

std::unique_ptr<SmallIconSeat> iconSeat(std::shared_ptr<platform::Sprite> skin, const IconProtocol& icon) {
    if (!skin) return nullptr;
    auto seat = std::make_unique<SmallIconSeat>(std::move(skin));
    seat->addDis(ObjectUtils::GetInstanceByClassName(icon.iconClassName()));
    return seat;
}

}  // namespace

LevyView::LevyView() {
    setView(SKIN);
    const auto info = infoPanel();
    const auto events = eventPanel();
    _levyBtn = TextButton::labelled(dis<platform::Sprite>("levyBtn"), "2012,09001");
    _extraTaxBtn = TextButton::labelled(dis<platform::Sprite>("extraTaxBtn"), "2012,09017");
    _boostBtn = TextButton::labelled(spriteOf(info.get(), "boostBtn"), "2012,09018");
    // The answers get their labels from each record, so they start without one.
    _eventBtn1 = TextButton::labelled(spriteOf(events.get(), "eventBtn1"));
    _eventBtn2 = TextButton::labelled(spriteOf(events.get(), "eventBtn2"));
    _extraTaxIs = iconSeat(dis<platform::Sprite>("extraTaxIs"), IconProtocol::ICON_S020);
    _goldIs = iconSeat(spriteOf(info.get(), "goldIs"), IconProtocol::ICON_S018);
    Language::setTxtByLanID(dis<platform::TextField>("s_nextLevy").get(), NEXT_LEVY);
    Language::setTxtByLanID(fieldOf(info.get(), "s_goldLevyAmount").get(), GOLD_CAPTION);
    Language::setTxtByLanID(fieldOf(info.get(), "s_youHaveChance").get(), CHANCE_TEXT, {EVENT_CHANCE});
    if (events) events->setVisible(false);
    // Must follow the creation of the buttons: takeTaps copies their raw pointers and skips those
    // that are null.
    takeTaps();

    _cdBar = std::make_unique<CDBar>();
    _cdBar->skin()->setX(BAR_X);
    _cdBar->skin()->setY(BAR_Y);
    addChild(_cdBar->skin());

    listen(GameDefine::EVENT_COLLECTION_UPDATE, &LevyView::onRecord);
    listen(GameDefine::EVENT_CD_UPDATE, &LevyView::onCooldown);
}

LevyView::~LevyView() = default;

std::shared_ptr<platform::DisplayObjectContainer> LevyView::infoPanel() const {
    return dis<platform::DisplayObjectContainer>("levyInfoMc");
}

std::shared_ptr<platform::DisplayObjectContainer> LevyView::eventPanel() const {
    return dis<platform::DisplayObjectContainer>("levyEventMc");
}

void LevyView::callData() { request(Collection::FAMILY, Collection::LEVY_DATA, Value::array()); }

void LevyView::onRecord() {
    // After destroy the buttons are gone, and a late record has nothing to draw on.
    if (!_levyBtn) return;
    const Value& r = ModelLocator::Instance().collectionProxy().upCollectiondataInfo;
    const auto info = infoPanel();
    const auto events = eventPanel();
    _extraTaxBtn->setEnabled(true);
    // Turned on for the moment; the cooldown answer asked for at the end of this method settles
    // whether a levy can be made.
    _levyBtn->setEnabled(true);

    const auto rubyTxt = fieldOf(info.get(), "rubyTxt");
    // At a loyalty of exactly 100 the boost is off and its price blank; at 99 it is on and priced
    // from the record.
    if (FieldReader::toWhole(r[LOYALTY]) == FULL_LOYALTY) {
        if (_boostBtn) _boostBtn->setEnabled(false);
        setText(rubyTxt.get(), "");
    } else {
        if (_boostBtn) _boostBtn->setEnabled(true);
        Language::setTxtByLanID(rubyTxt.get(), BOOST_PRICE_TEXT, {r[BOOST_PRICE]});
    }

    Language::setTxtByLanID(dis<platform::TextField>("s_levyQuota").get(), QUOTA_TEXT,
                            {FieldReader::toText(r[USED]) + "/" + FieldReader::toText(r[QUOTA])});
    setChildText("s_extraTax", FieldReader::toText(r[EXTRA_TAX_TEXT]));
    for (const Figure& f : FIGURES) Language::setTxtByLanID(fieldOf(info.get(), f.field).get(), f.textId, {r[f.position]});
    setText(fieldOf(info.get(), "s_goldLevyAmountValue").get(), FieldReader::toText(r[GOLD]));
    setText(fieldOf(events.get(), "s_title").get(), FieldReader::toText(r[EVENT_TITLE]));
    setText(fieldOf(events.get(), "s_des").get(), FieldReader::toText(r[EVENT_DES]));
    if (_eventBtn1) _eventBtn1->setLabel(FieldReader::toText(r[ANSWER_1]));
    if (_eventBtn2) _eventBtn2->setLabel(FieldReader::toText(r[ANSWER_2]));

    // The two panels exclude each other: a waiting event hides the information panel until a
    // record comes without one.
    const bool waiting = FieldReader::isTruthy(r[EVENT_WAITING]);
    if (events) events->setVisible(waiting);
    if (info) info->setVisible(!waiting);

    request(Player::FAMILY, Player::COOLDOWNS, Value::array());
}

void LevyView::onCooldown() {
    if (!_cdBar) return;
    const PlayerProxy& player = ModelLocator::Instance().playerProxy();
    const double seconds = Countdown::secondsUntil(player.CD_Collect);
    // The time left plays no part here: with both flags set, the button is on even while the bar
    // counts down.
    _levyBtn->setEnabled(player.CD_Collect_Availale && player.CD_Collect_IsAdd);
    CDBarParas bar = CDBar::createParasObject();
    // Less than a second counts as ready: 0.9 shows the ready label with no timer or button set,
    // while 61.7 starts the timer at 61.
    if (seconds < 1) {
        bar.label = Language::getLanguage(READY);
    } else {
        bar.label = Language::getLanguage(COUNTING);
        bar.timer = std::trunc(seconds);
        bar.isAdd = player.CD_Collect_IsAdd;
        bar.isShowBtn = true;
        // The handler keeps a pointer to this view, which owns the bar and destroys it in
        // destroy().
        bar.btnCallBack = [this](const CDBarParas&) { speedUp(); };
    }
    _cdBar->updata(bar);
}

// Priced for the time left at the tap; OK asks for the levy record after the speed-up.
void LevyView::speedUp() {
    if (!_cdBar) return;
    // The callback captures nothing from the view, so it does not depend on the view still
    // existing when it runs.
    CDSpeedUp::ask(CDSpeedUp::LEVY, _cdBar->secondsLeft(),
                   [] { request(Collection::FAMILY, Collection::LEVY_DATA, Value::array()); });
}

void LevyView::takeTaps() {
    struct Action {
        TextButton* button;
        std::uint32_t operation;
        bool once;  // disables itself until the next record
        Value fields;
    };
    const Action actions[] = {
        {_levyBtn.get(), Collection::LEVY, true, Value::array()},
        {_extraTaxBtn.get(), Collection::EXTRA_TAX, true, Value::array()},
        {_boostBtn.get(), Collection::BOOST, true, Value::array()},
        {_eventBtn1.get(), Collection::ANSWER, false, Value::array({1})},
        {_eventBtn2.get(), Collection::ANSWER, false, Value::array({2})},
    };
    for (const Action& a : actions) {
        if (!a.button) continue;
        // The rows are local to this method, so each handler takes its own copy, including the
        // button's raw pointer. The number in the two answer rows tells the server which answer
        // was tapped.
        a.button->onTap([a] {
            if (a.once) a.button->setEnabled(false);
            request(Collection::FAMILY, a.operation, a.fields);
        });
    }
}

void LevyView::destroy() {
    // The loop goes over pointers to the members because a unique_ptr can't be copied into the
    // list.
    for (auto* b : {&_levyBtn, &_extraTaxBtn, &_boostBtn, &_eventBtn1, &_eventBtn2}) {
        if (*b) (*b)->destroy();
        b->reset();
    }
    for (auto* s : {&_extraTaxIs, &_goldIs}) {
        if (*s) (*s)->destroy();
        s->reset();
    }
    if (_cdBar) _cdBar->destroy();
    _cdBar.reset();
    BaseView::destroy();
}

}  // namespace kestoria
