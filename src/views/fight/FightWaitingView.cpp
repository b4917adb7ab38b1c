/*
 * Shows a war's waiting room and sends what the player asks for there. show() fills the view from
 * the room's payload and sets the war kind, which later decides the operation a request carries;
 * the refresh methods then rewrite the parts that a push has changed. Apart from opening the army
 * view, a click just sends a request, and the screen changes when the view's owner passes on what
 * comes back. After destroy() the show and refresh methods do nothing.
 */
#include "views/fight/FightWaitingView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "models/fight/FightAreaDataProxy.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/TimeChange.h"
#include "views/component/TextButton.h"

namespace kestoria {

using namespace CommandCodes;
using platform::Value;

namespace {

// Sent as the single element of the inspire request to choose between merit and rubies.
constexpr std::int32_t BY_MERIT = 0;
constexpr std::int32_t BY_RUBIES = 1;

// Elements of the room's payload (field 2 on).
constexpr std::size_t START = 0;
constexpr std::size_t TITLE = 1;
constexpr std::size_t SECOND_TITLE = 2;
constexpr std::size_t ATT_POWER = 5;
constexpr std::size_t DEF_POWER = 6;
// The marks take one element each from here on, in the order of MARKS. There is room for four, at
// 7 to 10, before the soldiers at 11.
constexpr std::size_t FIRST_MARK = 7;
constexpr std::size_t SOLDIERS = 11;
constexpr std::size_t SOLDIERS_MAX = 12;
constexpr std::size_t RUBY_OFFERED = 13;
// Elements of the own inspire reply (field 2 on).
constexpr std::size_t NEW_ATT_POWER = 0;
constexpr std::size_t NEW_DEF_POWER = 1;
constexpr std::size_t NEW_FIRST_MARK = 2;

constexpr std::string_view MERIT_LABEL = "2012,17005";
constexpr std::string_view RUBY_LABEL = "2012,17006";
constexpr std::string_view ENLIST_LABEL = "2012,10002";
constexpr std::string_view LEAVE_LABEL = "2012,09063";

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> CAPTIONS{{
    {"atkTxt", "2012,17026"},
    {"decTxt", "2012,17027"},
    {"perTxt", "2012,17028"},
    {"edrTxt", "2012,17029"},
}};

std::string outOfMax(std::size_t count) {
    return std::to_string(count) + "/" + std::to_string(FightWaitingView::MAX_PLAYERS);
}

}  // namespace

// The marks and the ruby button stay hidden until a payload says they belong there. The merit
// label shows the player's level, as read here, times MERIT_PER_LEVEL.
FightWaitingView::FightWaitingView() {
    setView(SKIN);
    for (const auto& [field, id] : CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(field).get(), id);
    for (const auto mark : MARKS) {
        if (const auto clip = dis(mark)) clip->setVisible(false);
    }
    const std::int32_t level = ModelLocator::Instance().playerProxy().Level;
    rankInspire_ = TextButton::labelled(dis<platform::Sprite>("rank_inspire_mc"));
    if (rankInspire_) rankInspire_->setLabel(Language::getLanguage(MERIT_LABEL, {level * MERIT_PER_LEVEL}));
    rubyInspire_ = TextButton::labelled(dis<platform::Sprite>("ruby_inspire_mc"));
    if (rubyInspire_) {
        rubyInspire_->setLabel(Language::getLanguage(RUBY_LABEL, {RUBY_PRICE}));
        rubyInspire_->skin()->setVisible(false);
    }
    recruiting_ = TextButton::labelled(dis<platform::Sprite>("recruiting_mc"), ENLIST_LABEL);
    leave_ = TextButton::labelled(dis<platform::Sprite>("button_close"), LEAVE_LABEL);
    listen(GameDefine::EVENT_PLAYER_UPDATE, &FightWaitingView::onPlayerUpdate);
}

FightWaitingView::~FightWaitingView() = default;

void FightWaitingView::text(std::string_view field, std::string_view value) const {
    Language::setTxtByValue(dis<platform::TextField>(field).get(), value);
}

// kind_ is set first because the title, the nations and the later requests depend on it.
void FightWaitingView::show(const Value& payload, std::size_t attCount, std::size_t defCount, std::string kind) {
    if (destroyed_) return;
    kind_ = std::move(kind);
    countdown_.startUntil(FieldReader::number(payload[START]));

    const auto& room = ModelLocator::Instance().fightAreaProxy();
    // A region war has two title parts, joined by VS_TEXT, and nations to be looked up by id; a
    // nation the room does not give leaves its field empty. For the other kind the payload holds
    // title and nations as ready text.
    if (kind_ == AREA) {
        text("titleTxt", FieldReader::toText(payload[TITLE]) + std::string(VS_TEXT) +
                             FieldReader::toText(payload[SECOND_TITLE]));
        const auto nationName = [&room](std::size_t element) {
            const auto nation = room.nation(element);
            return nation ? Language::getLanguage(SystermProxy::nations.at(static_cast<std::size_t>(*nation)))
                          : std::string();
        };
        text("attNationTxt", nationName(FightAreaDataProxy::ATT_NATION));
        text("defNationTxt", nationName(FightAreaDataProxy::DEF_NATION));
    } else {
        text("titleTxt", FieldReader::toText(payload[TITLE]));
        text("attNationTxt", FieldReader::toText(payload[FightAreaDataProxy::ATT_NATION]));
        text("defNationTxt", FieldReader::toText(payload[FightAreaDataProxy::DEF_NATION]));
    }
    refreshPlayer(attCount, defCount);
    text("attPowerTxt", FieldReader::toText(payload[ATT_POWER]));
    text("defPowerTxt", FieldReader::toText(payload[DEF_POWER]));
    text("soldiersTxt", FieldReader::toText(payload[SOLDIERS]) + "/" + FieldReader::toText(payload[SOLDIERS_MAX]));
    showMarks(payload, FIRST_MARK);
    // Set both ways, so a later show() can hide the button again.
    if (rubyInspire_) rubyInspire_->skin()->setVisible(FieldReader::isTruthy(payload[RUBY_OFFERED]));
}

// The counts come from the caller, as the room's lists can change without a new room payload.
void FightWaitingView::refreshPlayer(std::size_t attCount, std::size_t defCount) {
    if (destroyed_) return;
    text("attTxt", outOfMax(attCount));
    text("defTxt", outOfMax(defCount));
}

// An inspire reply has its own layout, with the powers at 0 and 1 and the marks from 2, where the
// room's payload has them at 5, 6 and from 7.
void FightWaitingView::refreshSkill(const Value& payload) {
    if (destroyed_) return;
    text("attPowerTxt", FieldReader::toText(payload[NEW_ATT_POWER]));
    text("defPowerTxt", FieldReader::toText(payload[NEW_DEF_POWER]));
    showMarks(payload, NEW_FIRST_MARK);
}

// Each mark is either shown or hidden, so one that no longer applies disappears. With first at 7
// the second mark reads element 8, with first at 2 element 3.
void FightWaitingView::showMarks(const Value& payload, std::size_t first) const {
    for (std::size_t i = 0; i < MARKS.size(); ++i) {
        if (const auto clip = dis(MARKS[i])) clip->setVisible(FieldReader::isTruthy(payload[first + i]));
    }
}

void FightWaitingView::showSolderScreen() { ViewController::Instance().showArmyView(ARMY_TAB); }

void FightWaitingView::showCount(double seconds) {
    text("timerTxt", TimeChange::instance().changTimerToShowHour(seconds));
}

// Overwrites the soldier figures that show() took from elements 11 and 12 with the player's
// current ones.
void FightWaitingView::onPlayerUpdate() {
    const auto& player = ModelLocator::Instance().playerProxy();
    text("soldiersTxt", std::to_string(player.Army) + "/" + std::to_string(player.Army_Max));
}

// A kind other than AREA counts as the food war.
std::uint32_t FightWaitingView::byKind(std::uint32_t areaOperation, std::uint32_t foodOperation) const {
    return kind_ == AREA ? areaOperation : foodOperation;
}

// Leaving does not close the view here: FightTerm goes to the world when the exit event arrives.
void FightWaitingView::onClick(platform::MouseEvent& event) {
    const auto* target = event.target();
    const auto hit = [target](const std::unique_ptr<TextButton>& button) {
        return button && target == button->skin().get();
    };
    if (hit(rankInspire_)) {
        request(War::FAMILY, byKind(War::AREA_INSPIRE, War::FOOD_INSPIRE), Value::array({BY_MERIT}));
    } else if (hit(rubyInspire_)) {
        request(War::FAMILY, byKind(War::AREA_INSPIRE, War::FOOD_INSPIRE), Value::array({BY_RUBIES}));
    } else if (hit(recruiting_)) {
        showSolderScreen();
    } else if (hit(leave_)) {
        request(War::FAMILY, byKind(War::AREA_LEAVE_ROOM, War::FOOD_LEAVE_ROOM), Value::array({}));
    }
}

// The flag goes up first, so a second call returns at once and late pushes no longer touch the
// fields.
void FightWaitingView::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    for (auto* button : {rankInspire_.get(), rubyInspire_.get(), recruiting_.get(), leave_.get()}) {
        if (button) button->destroy();
    }
    BaseView::destroy();
}

}  // namespace kestoria
