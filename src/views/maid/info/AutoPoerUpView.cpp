/*
 * Collects a hero, a mode, a budget and three goals, and sends them as one power-up task. The
 * constructor wires the controls and then asks for the lists; onList fills them and selects the
 * first mode and hero, and the pick handlers set _mode, _hero, the goal texts and their ranges.
 * The budget is capped as soon as it or the mode changes, while goals are corrected later by
 * timer. Those timers must not act on a view that is gone, so both a life token and destroy()
 * guard them.
 */
#include "views/maid/info/AutoPoerUpView.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "models/PlayerProxy.h"
#include "models/maid/MaidDataProxy.h"
#include "models/maid/MaidTaskRequest.h"
#include "models/train/CultivateMode.h"
#include "models/train/HeroInfo.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/component/TextButton.h"
#include "views/component/list/ListComponet.h"
#include "views/component/list/ScrollListComponet.h"
#include "views/hero/PowerUpSetItemRender.h"
#include "views/maid/info/AutoHeroAndTechItemRender.h"
#include "views/maid/info/DigitInput.h"
#include "views/maid/info/MaidHeroListQueue.h"
#include "views/tip/SimpleAlertTip.h"

#include <algorithm>
#include <string>
#include <utility>

namespace kestoria {

namespace {

using platform::Value;

constexpr int HERO_GAP = 10;
constexpr std::string_view MERIT_MODE = "1";
constexpr std::string_view MERIT = "2012,23020";
constexpr std::string_view RUBIES = "2012,23021";
constexpr std::string_view NO_CHOICE = "2012,12035";

// Each goal's field, by the order of the goals.
constexpr std::array<std::string_view, AutoPoerUpView::GOALS> GOAL_FIELDS{"strengthInTxt", "wisdomInTxt", "intelInTxt"};

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> CAPTIONS{{
    {"SpowerUpModeTxt", "2012,12021"},
    {"SpowerUpGoalTxt", "2012,12022"},
    {"SstrengthTxt", "2012,08022"},
    {"SintelligenceTxt", "2012,08023"},
    {"SwindomTxt", "2012,08024"},
    {"SkeepTxt", "2012,12065"},
}};

// Decides both the currency caption and the balance that caps the budget, so the two always agree.
bool isMeritMode(const CultivateMode& mode) { return FieldReader::sameValue(Value(mode.Id), Value(1)); }

}  // namespace

AutoPoerUpView::AutoPoerUpView() : MaidSetUpDialog(SKIN) {
    for (const auto& [field, id] : CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(field).get(), id);
    if (auto seat = dis<platform::DisplayObjectContainer>("iconBack")) {
        _heroes = std::make_unique<ScrollListComponet>();
        _heroes->init(seat, IRender::classOf<AutoHeroAndTechItemRender>(), AutoHeroAndTechItemRender::SKIN, 1, 0,
                      HERO_GAP, HERO_GAP);
        _heroes->addEventListener(ScrollListComponet::SELECTED_ITEM_CHANGE, this, &AutoPoerUpView::onHeroPick);
    }
    // Without an item1 child _modes stays null: heroes are still listed, but no mode can be picked
    // and confirm shows its message instead of sending.
    if (const auto* skin = dynamic_cast<const platform::DisplayObjectContainer*>(dis().get());
        skin && skin->getChildByName("item1")) {
        _modes = std::make_unique<ListComponet>();
        // Two by two gives the four places that getItems fills from the skin.
        _modes->init(nullptr, nullptr, IRender::classOf<PowerUpSetItemRender>(), {}, 2, 2);
        _modes->getItems(1, MODES, "item", *skin);
        _modes->addEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &AutoPoerUpView::onModePick);
    }
    _budget = DigitInput::on(*this, "txt_merit");
    if (_budget) _budget->addEventListener(platform::Event::CHANGE, this, &AutoPoerUpView::onBudgetTyped, false, 0, true);
    for (std::size_t i = 0; i < _goals.size(); ++i) {
        // A goal field the skin lacks leaves a null entry, so the array keeps its order and later
        // loops skip the gap.
        _goals[i] = DigitInput::on(*this, GOAL_FIELDS[i], GOAL_CHARS);
        if (_goals[i]) {
            _goals[i]->addEventListener(platform::Event::CHANGE, this, &AutoPoerUpView::onGoalTyped, false, 0, true);
        }
    }
    // Comes last, so that lists, fields and listeners are in place when the answer is handled.
    callData();
}

AutoPoerUpView::~AutoPoerUpView() = default;

void AutoPoerUpView::callData() {
    // The callback captures this, so the life token goes with it; onGoalTyped uses the same token
    // to tell whether the view still exists.
    MaidHeroListQueue::instance().ask(POWER_UP_HEROES, lifeToken(), [this] { onList(); });
}

void AutoPoerUpView::onList() {
    const MaidDataProxy& maid = ModelLocator::Instance().maidDataProxy();
    const auto& heroes = maid.heroListData();
    const auto& modes = maid.heroCultivate();
    if (_heroes) _heroes->setData(std::vector<platform::ListItem>(heroes.begin(), heroes.end()));
    if (_modes) {
        _modes->setData(std::vector<platform::ListItem>(modes.begin(), modes.end()));
        // Selecting an index runs onModePick, which sets _mode. With an empty list nothing is
        // selected, and an earlier mode is not replaced.
        if (!modes.empty()) _modes->setSelectedIndex(0);
    }
    if (_heroes && !heroes.empty()) _heroes->setSelectedIndex(0);
}

void AutoPoerUpView::onHeroPick() {
    const IRender* cell = _heroes ? _heroes->currSelectedItem() : nullptr;
    auto hero = cell ? cell->data().record<HeroInfo>() : nullptr;
    // A selection without a hero record keeps the previous hero together with the ranges that
    // belong to him.
    if (!hero) return;
    _hero = std::move(hero);
    // At level 30 the room is 20 + 30 = 50, so an attribute of 45 may be given a goal from 45 to
    // 95.
    const std::int32_t room = GOAL_ROOM + FieldReader::toWhole(Value(_hero->Lv));
    // Must keep the order of Goal and GOAL_FIELDS, because one index picks the attribute, the
    // range and the field.
    const std::array<std::int32_t, GOALS> attributes{_hero->T, _hero->Y, _hero->Z};
    for (std::size_t i = 0; i < _goals.size(); ++i) {
        _ranges[i] = {attributes[i], attributes[i] + room};
        if (_goals[i]) _goals[i]->setText(std::to_string(attributes[i]));
    }
}

void AutoPoerUpView::onModePick() {
    const IRender* cell = _modes ? _modes->currSelectedItem() : nullptr;
    auto mode = cell ? cell->data().record<CultivateMode>() : nullptr;
    if (!mode) return;
    _mode = std::move(mode);
    Language::setTxtByLanID(dis<platform::TextField>("coinType").get(), isMeritMode(*_mode) ? MERIT : RUBIES);
    // A new mode can mean a lower cap: with 800 merit and 50 rubies, a budget of 300 typed for
    // merit drops to 50 when a ruby mode is picked.
    capBudget();
}

void AutoPoerUpView::onBudgetTyped() { capBudget(); }

void AutoPoerUpView::capBudget() {
    // Until a mode is picked it is not known which balance applies, so the text is left alone.
    if (!_mode || !_budget) return;
    const PlayerProxy& player = ModelLocator::Instance().playerProxy();
    const std::int32_t cap = isMeritMode(*_mode) ? player.Credit : player.Gold;
    if (DigitInput::value(_budget.get()) > cap) _budget->setText(std::to_string(cap));
}

void AutoPoerUpView::onGoalTyped() {
    // Each change sets its own timer and cancels none. Repeated runs do no harm, since a value
    // already in range comes out of clampGoals unchanged. The ids are kept so that destroy() can
    // cancel what is still pending.
    std::weak_ptr<void> alive = lifeToken();
    _clamps.push_back(platform::setTimeout(
        [this, alive] {
            // Must be tested before any member is touched: once the token has expired, this may
            // point to a destroyed view.
            if (!alive.expired()) clampGoals();
        },
        CLAMP_DELAY_MS));
}

// Goes over all the goals, whichever one was edited. With a range of 45 to 95, 4 becomes 45, 120
// becomes 95 and 60 stays. Before a hero is picked both bounds are 0, so any entry turns into 0.
void AutoPoerUpView::clampGoals() {
    for (std::size_t i = 0; i < _goals.size(); ++i) {
        if (!_goals[i]) continue;
        const std::int32_t typed = DigitInput::value(_goals[i].get());
        const Range& range = _ranges[i];
        std::int32_t kept = typed;
        if (typed <= range.low) {
            kept = range.low;
        } else if (typed >= range.high) {
            kept = range.high;
        }
        _goals[i]->setText(std::to_string(kept));
    }
}

void AutoPoerUpView::confirm() {
    // The mode id is read as a whole number, and one below 1 is refused just like a missing
    // choice. Returning here keeps create() from being called.
    if (!_hero || !_mode || FieldReader::toWhole(Value(_mode->Id)) < 1) {
        SimpleAlertTip::showMsg(Language::getLanguage(NO_CHOICE));
        return;
    }
    // The goals are told apart by position only, so swapping two of them would still compile but
    // send the wrong targets.
    create(MaidTaskRequest::powerUpTask(_hero->Id, _mode->Id, DigitInput::value(_budget.get()),
                                        DigitInput::value(_goals[STRENGTH].get()), DigitInput::value(_goals[WISDOM].get()),
                                        DigitInput::value(_goals[INTELLIGENCE].get())));
}

void AutoPoerUpView::destroy() {
    // Timers are cancelled first, so that no pending clamp runs against fields released below.
    for (const auto id : _clamps) platform::clearTimeout(id);
    _clamps.clear();
    // The fields are shared and may outlive these pointers, so each listener is removed before its
    // pointer is reset.
    if (_budget) _budget->removeEventListener(platform::Event::CHANGE, this, &AutoPoerUpView::onBudgetTyped);
    _budget.reset();
    for (auto& goal : _goals) {
        if (goal) goal->removeEventListener(platform::Event::CHANGE, this, &AutoPoerUpView::onGoalTyped);
        goal.reset();
    }
    if (_heroes) {
        _heroes->removeEventListener(ScrollListComponet::SELECTED_ITEM_CHANGE, this, &AutoPoerUpView::onHeroPick);
        _heroes->destroy();
    }
    _heroes.reset();
    if (_modes) {
        _modes->removeEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &AutoPoerUpView::onModePick);
        _modes->destroy();
    }
    _modes.reset();
    _hero.reset();
    _mode.reset();
    // The base is torn down last, after the parts built on its skin are released.
    MaidSetUpDialog::destroy();
}

}  // namespace kestoria
