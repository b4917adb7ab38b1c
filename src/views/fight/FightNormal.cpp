/*
 * Plays back a recorded battle. show() turns a flat list of values into units and steps, build()
 * puts the scene together, and a timer then walks the steps, changing troops and placing effects.
 * start() resets the units' running state, so the first run and each replay use the same steps.
 * The end of the steps and the skip button both lead to showResult(), whose panel offers replay or
 * exit(). exit() and destroy() share takeDown(), which does its work once.
 */
#include "views/fight/FightNormal.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ViewController.h"
#include "platform/core/Random.h"
#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"
#include "platform/geom/Point.h"
#include "platform/text/TextField.h"
#include "platform/time/Timer.h"
#include "utils/CodeName.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "utils/ObjectUtils.h"
#include "utils/RecordList.h"
#include "views/chat/ChatView.h"
#include "views/component/TextButton.h"
#include "views/fight/FightOverlays.h"
#include "views/fight/FightResultPanel.h"
#include "views/fight/FightStepCode.h"
#include "views/fight/FightUnitInfo.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace kestoria {

namespace {

using platform::Value;
using Action = FightStepCode::Action;

constexpr std::string_view TOP_BAR = "ui_fight_normal";
constexpr std::string_view SKIP_LABEL = "2012,22001";
constexpr std::string_view GAIN_EFFECT = "4008,0020";
constexpr std::string_view HIT_EFFECT = "4004,0001";
constexpr int FIRST_SEAT = 1;
constexpr int LAST_SEAT = 18;
constexpr platform::Point CHAT_AT{1, 575};
// Effects stand at their seat's point plus this.
constexpr platform::Point EFFECT_OFFSET{62, 45};
// The info panel stands right of an attacker's clip, left of a defender's, and a little lower.
constexpr double INFO_RIGHT = 105;
constexpr double INFO_LEFT = 325;
constexpr double INFO_DOWN = 17;

platform::Point seatPoint(int seat) {
    // Seats count from 1 and the table from 0. The seat is not tested here; readRecord() lets only
    // 1 to 18 through.
    const auto& p = GameDefine::FIGHT_UNIT_POINTS[static_cast<std::size_t>(seat - 1)];
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

platform::Point effectPoint(int seat) {
    const auto p = seatPoint(seat);
    return {p.x + EFFECT_OFFSET.x, p.y + EFFECT_OFFSET.y};
}

std::shared_ptr<platform::Sprite> spriteOf(std::string_view className) {
    auto sprite = std::dynamic_pointer_cast<platform::Sprite>(ObjectUtils::GetInstanceByClassName(className));
    // An unknown class gives an empty sprite instead of null, so callers can look up children
    // without a test and simply find none.
    return sprite ? sprite : std::make_shared<platform::Sprite>();
}

// The clips among a unit clip's children: its troop figures.
std::vector<std::shared_ptr<platform::MovieClip>> childClips(const platform::Sprite& clip) {
    std::vector<std::shared_ptr<platform::MovieClip>> out;
    for (int i = 0; i < clip.numChildren(); ++i) {
        if (auto child = std::dynamic_pointer_cast<platform::MovieClip>(clip.getChildAt(i))) out.push_back(child);
    }
    return out;
}

// The lasting effect that an off code takes away: the code one lower.
std::string onCodeOf(std::string_view offCode) {
    const auto parsed = FightStepCode::parse(offCode);
    // The empty text tells lastingOff() to do nothing.
    if (!parsed) return {};
    const auto digits = [](int v) {
        std::string text = std::to_string(v);
        return std::string(text.size() < 4 ? 4 - text.size() : 0, '0') + text;
    };
    // Both halves are padded to four digits, as the codes are compared as text: an off code
    // "4005,0012" gives "4005,0011".
    return digits(parsed->first) + "," + digits(parsed->second - 1);
}

void raise(std::string_view event) {
    if (auto* app = GameApp::Instance()) app->dispatchEvent(platform::Event(event));
}

}  // namespace

FightNormal::FightNormal(bool first) : first_(first) {}

FightNormal::~FightNormal() = default;

void FightNormal::show(std::vector<Value> values) {
    values_ = std::move(values);
    // A short list is filled up with empty values and a long one cut, so every later access by
    // position stays in range.
    values_.resize(VALUE_COUNT);
    readRecord();
    build();
}

void FightNormal::readRecord() {
    std::set<std::int32_t> taken;
    // A row outside the 18 seats, or on a seat an earlier row holds, is left out.
    units_ = RecordList::entriesOf(values_[UNITS], [&taken](const Value& row) -> std::optional<FightUnit> {
        const auto seat = FieldReader::index(row[0], FIRST_SEAT, LAST_SEAT);
        if (!seat || !taken.insert(*seat).second) return std::nullopt;
        FightUnit unit;
        unit.seat = *seat;
        unit.name = FieldReader::toText(row[1]);
        unit.level = FieldReader::toText(row[2]);
        unit.type = FieldReader::toText(row[3]);
        unit.startTroops = FieldReader::toWhole(row[4]);
        unit.fullTroops = FieldReader::toWhole(row[5]);
        unit.face = FieldReader::toText(row[6]);
        return unit;
    });
    // Every step is kept, a seat out of range included: it draws nothing but keeps its delay.
    steps_ = RecordList::entriesOf(values_[STEPS], [](const Value& row) -> std::optional<Step> {
        // The target seat becomes empty in the same way when it is out of range; only a projectile
        // step reads it.
        return Step{FieldReader::index(row[0], FIRST_SEAT, LAST_SEAT), FieldReader::toText(row[1]),
                    FieldReader::index(row[2], FIRST_SEAT, LAST_SEAT), FieldReader::toWhole(row[3])};
    });
}

void FightNormal::build() {
    ObjectUtils::removeAll(*this);
    addChild(ObjectUtils::GetInstanceByClassName(CodeName::of("map_", FieldReader::toText(values_[BACKGROUND]))));
    const auto& chat = ViewController::Instance().chatView();
    chat->setX(CHAT_AT.x);
    chat->setY(CHAT_AT.y);
    addChild(chat);
    chat_ = chat;
    makeTopBar();
    // Built now from the same values but not added to the scene; showResult() does that.
    result_ = std::make_unique<FightResultPanel>(spriteOf(FightResultPanel::CLASS_NAME), values_);
    if (auto* close = result_->closeButton()) close->onTap([this] { onClose(); });
    if (auto* replay = result_->replayButton()) replay->onTap([this] { onReplay(); });
    info_ = std::make_unique<FightUnitInfo>(spriteOf(FightUnitInfo::CLASS_NAME));
    overlays_ = std::make_unique<FightOverlays>(*this);
    for (auto& unit : units_) {
        // A unit that cannot be drawn ends the build here: no clock is made, nothing plays, and
        // answering the alert leaves the battle.
        if (addUnit(unit)) continue;
        // Held weakly, so an open alert neither keeps the view alive nor calls into one that is
        // gone.
        std::weak_ptr<FightNormal> weak = platform::holdOf(this);
        // The type is text from the record, so it is escaped before it goes into the message.
        ViewController::showAlert1("resouce " + MarkupText::escape(unit.type) + "  error !", [weak] {
            if (const auto self = weak.lock()) self->exit();
        });
        return;
    }
    drawAllFigures();
    clock_ = std::make_unique<platform::Timer>(TICK_MS);
    clock_->addEventListener(platform::TimerEvent::TIMER, this, &FightNormal::onTick, false, 0, true);
    // Added after the background, the chat and the units, so the bar comes last in child order.
    addChild(topBar_);
    start();
}

void FightNormal::makeTopBar() {
    topBar_ = spriteOf(TOP_BAR);
    const auto field = [this](std::string_view name) {
        return std::dynamic_pointer_cast<platform::TextField>(topBar_->getChildByName(name));
    };
    const auto text = [this](Position at) { return FieldReader::toText(values_[at]); };
    if (const auto atk = field("text_atk")) atk->setText(text(ATTACKER_NAME) + "  Lv" + text(ATTACKER_LEVEL));
    if (const auto def = field("text_def")) def->setText("Lv" + text(DEFENDER_LEVEL) + "  " + text(DEFENDER_NAME));
    if (auto skin = std::dynamic_pointer_cast<platform::Sprite>(topBar_->getChildByName("button_result"))) {
        skip_ = std::make_unique<TextButton>(std::move(skin));
        skip_->setLabel(Language::getLanguage(SKIP_LABEL));
        skip_->onTap([this] { onSkip(); });
        skipShown_ = FieldReader::isTruthy(values_[SKIP_ALLOWED]);
        // Only taken off the bar; skip_ keeps the button, so end() can put it back for replays.
        if (!skipShown_) ObjectUtils::removeSelf(skip_->skin().get());
    }
}

bool FightNormal::addUnit(FightUnit& unit) {
    const auto make = ObjectUtils::GetClassByClassName(CodeName::of("action_", unit.type));
    auto clip = make ? std::dynamic_pointer_cast<platform::Sprite>(make()) : nullptr;
    if (!clip) return false;
    // Parked on its last frame before childClips() reads the children, which can differ from frame
    // to frame.
    if (auto* timeline = dynamic_cast<platform::MovieClip*>(clip.get())) timeline->gotoAndStop(timeline->totalFrames());
    const auto at = seatPoint(unit.seat);
    clip->setX(at.x);
    clip->setY(at.y);
    if (unit.defender()) {
        // A negated scale mirrors the clip around its own origin and so moves its picture to the
        // other side of that point; x is therefore offset by DEFENDER_SHIFT.
        clip->setScaleX(-clip->scaleX());
        clip->setX(at.x + DEFENDER_SHIFT);
    }
    auto& random = platform::Random::shared();
    for (const auto& figure : childClips(*clip)) {
        // Each figure is moved one way or the other on each axis independently, so the ranks do
        // not stand in exact lines. This happens once, and a replay keeps the positions.
        figure->setX(figure->x() + (random.coin() ? NUDGE : -NUDGE));
        figure->setY(figure->y() + (random.coin() ? NUDGE : -NUDGE));
    }
    clip->addEventListener(platform::MouseEvent::MOUSE_OVER, this, &FightNormal::onOver, false, 0, true);
    clip->addEventListener(platform::MouseEvent::MOUSE_OUT, this, &FightNormal::onOut, false, 0, true);
    // Set only on success, so a unit that failed has no clip and unitAt() passes over it.
    unit.clip = std::move(clip);
    addChild(unit.clip);
    return true;
}

void FightNormal::start() {
    // On a replay the result panel still lies over the scene.
    if (result_) ObjectUtils::removeSelf(result_->skin().get());
    for (auto& unit : units_) {
        // Undoes a death step, which makes the clip transparent. Visibility is restored separately
        // by drawAllFigures().
        if (unit.clip) unit.clip->setAlpha(1);
        unit.troops = unit.startTroops;
        unit.morale = 0;
        clearLasting(unit);
    }
    drawAllFigures();
    stepIndex_ = 0;
    pending_ = 0;
    // Needs the clock, which build() makes before it calls this.
    clock_->reset();
    clock_->start();
}

// Plays the due steps and then waits out their delay. A step with a pending of 2 played on tick 1
// is followed by two ticks that only count down, and the next step comes on tick 4. A step marked
// sameTick goes round the loop again at once, so with a pending of 0 its successor plays in the
// same tick.
void FightNormal::onTick() {
    for (;;) {
        if (pending_ > 0) {
            --pending_;
            return;
        }
        // Tested after the countdown, so the last step's delay also runs out before the battle
        // ends.
        if (stepIndex_ >= steps_.size()) {
            end();
            return;
        }
        const Step step = steps_[stepIndex_];
        const auto code = FightStepCode::of(step.code);
        play(step, code.action);
        // Set even when play() drew nothing, which keeps the timing of steps without a valid unit.
        pending_ = code.pending;
        // Gain and loss steps change only the number of troops; the figures catch up here.
        drawAllFigures();
        ++stepIndex_;
        if (!code.sameTick) return;
    }
}

void FightNormal::play(const Step& step, Action action) {
    // A unit returned by unitAt() has a clip, so the cases below use it without a test.
    FightUnit* unit = step.seat ? unitAt(*step.seat) : nullptr;
    if (!unit) return;
    const auto at = effectPoint(unit->seat);
    switch (action) {
        case Action::TextEffect: overlays_->text(step.code, at); break;
        case Action::AttackRun: run(*unit, ATTACK_FRAME); break;
        case Action::Projectile:
            // Needs only a valid target seat, not a unit standing on it.
            if (step.target) overlays_->projectile(at, effectPoint(*step.target), unit->defender());
            break;
        case Action::OneShot: overlays_->oneShot(step.code, at, unit->defender()); break;
        case Action::Gain: changeTroops(*unit, step.value, false); break;
        // The record holds a loss as a plain amount, so it is negated: a value of 30 takes 100
        // troops to 70.
        case Action::Loss: changeTroops(*unit, -step.value, true); break;
        case Action::Morale: unit->morale = step.value; break;
        case Action::LastingOn: lastingOn(*unit, step.code); break;
        case Action::LastingOff: lastingOff(*unit, onCodeOf(step.code)); break;
        case Action::Death:
            clearLasting(*unit);
            // Leaves the troop count alone; start() makes the clip opaque again.
            unit->clip->setAlpha(0);
            break;
        case Action::Pause:
        // Nothing to draw: such a step acts only through the delay that onTick() takes from its
        // code.
        case Action::Unnamed: break;
    }
}

// Applies a signed change and shows it at the seat. Only a loss passes defence as true, which also
// sets the unit's figures moving.
void FightNormal::changeTroops(FightUnit& unit, std::int64_t change, bool defence) {
    const auto at = effectPoint(unit.seat);
    unit.troops += change;
    overlays_->oneShot(change >= 0 ? GAIN_EFFECT : HIT_EFFECT, at, unit.defender());
    overlays_->number(change, at);
    if (!defence) return;
    overlays_->oneShot(HIT_EFFECT, at, unit.defender());
    run(unit, DEFENCE_FRAME);
}

void FightNormal::run(const FightUnit& unit, int frame) {
    // Drops the ids of timeouts that have already fired, so the list does not grow through a long
    // battle and cancelRuns() has only waiting ones to clear.
    std::erase_if(runs_, [](platform::Scheduler::TaskId id) { return !platform::Scheduler::current().isScheduled(id); });
    auto& random = platform::Random::shared();
    for (const auto& figure : childClips(*unit.clip)) {
        // Each figure gets its own wait of up to RUN_SPREAD_MS, so the troop does not move in
        // step.
        const auto wait = static_cast<int>(random.between(0, RUN_SPREAD_MS));
        // The callback holds the figure weakly and not this view, so a waiting run does not keep a
        // removed clip alive.
        runs_.push_back(platform::setTimeout(
            [weak = std::weak_ptr<platform::MovieClip>(figure), frame] {
                if (const auto clip = weak.lock()) clip->playSegment(frame);
            },
            wait));
    }
}

void FightNormal::lastingOn(FightUnit& unit, std::string_view code) {
    // Kept with the unit, because lastingOff() finds the effect again by its class name.
    unit.effects.push_back(overlays_->lasting(code, effectPoint(unit.seat)));
}

void FightNormal::lastingOff(FightUnit& unit, std::string_view onCode) {
    const std::string className = CodeName::of("effect_", onCode);
    if (onCode.empty() || !ObjectUtils::GetClassByClassName(className)) return;
    // Removes every effect of that class, so one put on twice goes with a single off step.
    std::erase_if(unit.effects, [&className](const std::shared_ptr<platform::DisplayObject>& effect) {
        if (effect->className() != className) return false;
        ObjectUtils::removeSelf(effect.get());
        return true;
    });
}

void FightNormal::clearLasting(FightUnit& unit) {
    for (const auto& effect : unit.effects) ObjectUtils::removeSelf(effect.get());
    unit.effects.clear();
}

void FightNormal::drawFigures(FightUnit& unit) {
    // A unit without a clip, or with troops below 0, keeps the look it last had.
    if (!unit.clip || unit.troops < 0) return;
    if (unit.troops == 0) {
        // Hides the whole clip; the last line of this method shows it again once there are troops,
        // as after a replay.
        unit.clip->setVisible(false);
        return;
    }
    // The clips are only counted here; below they are fetched by name. The share of troops is
    // rounded up, so even a few troops give k at least 1: 50 of 100 with 5 clips makes 2.5, and k
    // is 3.
    const auto n = static_cast<std::int64_t>(childClips(*unit.clip).size());
    // Full troops of 0 or less show every figure while troops are left.
    const std::int64_t k =
        unit.fullTroops > 0
            ? static_cast<std::int64_t>(std::ceil(static_cast<double>(unit.troops) / static_cast<double>(unit.fullTroops) *
                                                  static_cast<double>(n)))
            : n;
    // Losses hide the lowest numbers first, so the highest-numbered figures stay longest. A number
    // with no child of that name is skipped.
    for (std::int64_t i = 1; i <= n; ++i) {
        if (const auto figure = unit.clip->getChildByName("A_" + std::to_string(i))) figure->setVisible(i >= n - k);
    }
    unit.clip->setVisible(true);
}

void FightNormal::drawAllFigures() {
    for (auto& unit : units_) drawFigures(unit);
}

void FightNormal::end() {
    raise(GameDefine::EVENT_FIGHT_PLAY_OVER);
    // The step index stays at the end, so a clock left running would bring every later tick back
    // here.
    stopClock();
    // A skip withheld on the first run is offered on every replay.
    if (!skipShown_ && skip_) {
        topBar_->addChild(skip_->skin());
        skipShown_ = true;
    }
    showResult();
}

void FightNormal::showResult() {
    // The panel of a unit under the pointer would otherwise stay open beside the result.
    hideInfo();
    if (result_) addChild(result_->skin());
}

// Stops the battle where it stands: the steps left are not applied to the units, and runs or
// effects already begun are not cancelled. The play-over event is raised here as in end(), so
// listeners hear of both endings.
void FightNormal::onSkip() {
    stopClock();
    showResult();
    raise(GameDefine::EVENT_FIGHT_PLAY_OVER);
}

void FightNormal::onClose() { exit(); }

void FightNormal::onReplay() { start(); }

void FightNormal::onOver(platform::MouseEvent& event) {
    // Comes before the tests, so the previous unit's panel goes away even when this unit gets
    // none.
    hideInfo();
    // The current target is the unit clip that holds the listener, while the plain target may be a
    // figure inside it.
    const FightUnit* unit = unitOf(dynamic_cast<const platform::DisplayObject*>(event.currentTarget()));
    if (!unit || unit->troops <= 0 || !info_) return;
    info_->show(*unit);
    const auto& panel = info_->skin();
    // An attacker's clip at x 200 puts the panel at 305, a defender's at x 600 puts it at 275.
    panel->setX(unit->clip->x() + (unit->defender() ? -INFO_LEFT : INFO_RIGHT));
    panel->setY(unit->clip->y() + INFO_DOWN);
    addChild(panel);
}

void FightNormal::onOut() { hideInfo(); }

void FightNormal::hideInfo() {
    if (info_) ObjectUtils::removeSelf(info_->skin().get());
}

void FightNormal::stopClock() {
    // There is no clock when build() stopped at a unit it could not draw.
    if (clock_) clock_->stop();
}

void FightNormal::cancelRuns() {
    for (const auto id : runs_) platform::clearTimeout(id);
    runs_.clear();
}

// The final stop: it also removes the tick listener and cancels waiting runs and overlays, while
// stopClock() leaves the listener on for a replay.
void FightNormal::stopPlayback() {
    if (clock_) {
        clock_->stop();
        clock_->removeEventListener(platform::TimerEvent::TIMER, this, &FightNormal::onTick);
    }
    cancelRuns();
    if (overlays_) overlays_->cancel();
}

void FightNormal::exit() {
    if (closed_ || destroyed_) return;
    // Set before anything else happens, so a second close during the steps below does nothing.
    closed_ = true;
    // Leaving the parent may drop the last other reference, so this one keeps the view alive until
    // the event has gone out.
    const auto hold = platform::holdOf(this);
    takeDown();
    // Only a battle made with first set brings up the world itself.
    if (first_) ViewController::Instance().showWorld();
    ObjectUtils::removeSelf(this);
    // Comes last, because FightChain answers it by running the way back, and by then this view has
    // left its parent. destroy() on its own raises no exit event.
    raise(GameDefine::EVENT_FIGHT_EXIT);
}

void FightNormal::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // After an exit() this returns at once, since takeDown() keeps its own flag.
    takeDown();
    BaseView::destroy();
}

void FightNormal::takeDown() {
    if (tornDown_) return;
    tornDown_ = true;
    // Stops the clock and the timeouts before the clips they work on are taken away.
    stopPlayback();
    // The chat it borrowed, not the controller's: during shut-down the controller is already gone.
    if (const auto chat = chat_.lock(); chat && chat->parent() == this) ObjectUtils::removeSelf(chat.get());
    for (auto& unit : units_) {
        clearLasting(unit);
        if (!unit.clip) continue;
        unit.clip->removeEventListener(platform::MouseEvent::MOUSE_OVER, this, &FightNormal::onOver);
        unit.clip->removeEventListener(platform::MouseEvent::MOUSE_OUT, this, &FightNormal::onOut);
        ObjectUtils::removeSelf(unit.clip.get());
    }
    if (skip_) skip_->destroy();
    if (result_) {
        ObjectUtils::removeSelf(result_->skin().get());
        result_->destroy();
    }
    hideInfo();
    if (info_) info_->destroy();
    ObjectUtils::removeSelf(topBar_.get());
}

// Passes over a unit without a clip, which unit() below would return; play() relies on that.
FightUnit* FightNormal::unitAt(int seat) {
    const auto found = std::find_if(units_.begin(), units_.end(), [seat](const FightUnit& u) { return u.seat == seat; });
    return found == units_.end() || !found->clip ? nullptr : &*found;
}

FightUnit* FightNormal::unitOf(const platform::DisplayObject* clip) {
    const auto found = std::find_if(units_.begin(), units_.end(), [clip](const FightUnit& u) { return u.clip.get() == clip; });
    return found == units_.end() ? nullptr : &*found;
}

const FightUnit* FightNormal::unit(int seat) const {
    const auto found = std::find_if(units_.begin(), units_.end(), [seat](const FightUnit& u) { return u.seat == seat; });
    return found == units_.end() ? nullptr : &*found;
}

// Returns the button's skin even while it is off the bar; null until the top bar has been made
// with one.
std::shared_ptr<platform::Sprite> FightNormal::skipButton() const { return skip_ ? skip_->skin() : nullptr; }

std::shared_ptr<platform::Sprite> FightNormal::infoPanel() const { return info_ ? info_->skin() : nullptr; }

std::shared_ptr<platform::Sprite> FightNormal::resultPanel() const { return result_ ? result_->skin() : nullptr; }

// False before the build, after the last step or a skip, and once the view is taken down.
bool FightNormal::playing() const { return clock_ && clock_->running(); }

}  // namespace kestoria
