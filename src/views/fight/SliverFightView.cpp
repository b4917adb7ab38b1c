/*
 * Plays back a fight whose steps and outcome are already in the payload. show() places and draws
 * the units, copies the steps and starts the timer; each tick hands one step to play(), which
 * either runs figure animations or changes a unit's count and redraws it. The tick after the last
 * step stops the timer and asks for the result clip.
 */
#include "views/fight/SliverFightView.h"

#include "models/fight/FightGoldDataProxy.h"
#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "platform/time/Timer.h"
#include "utils/FieldReader.h"
#include "utils/ObjectUtils.h"
#include "views/component/TextButton.h"
#include "views/fight/FightStepCode.h"
#include "views/tip/SimpleTxtTip.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kestoria {

namespace {

using platform::Value;

constexpr std::size_t ATTACKER = 0;
constexpr std::size_t ATTACKER_LEVEL = 1;
constexpr std::size_t DEFENDER = 2;
constexpr std::size_t DEFENDER_LEVEL = 3;
constexpr std::size_t RESULT = 6;

enum class Play { Attack, Hurt, Loss, Gain };
struct StepRow {
    std::string_view code;
    Play play;
};
constexpr std::array<StepRow, 4> STEPS{{
    {"4008,0024", Play::Attack},
    {"4008,0025", Play::Hurt},
    {"4008,0026", Play::Loss},
    {"4008,0027", Play::Gain},
}};

constexpr int RESULT_KIND = 4007;
constexpr int DRAW = 6;
constexpr std::string_view DEFENDER_WON = "sliver.defWinMc";
constexpr std::string_view DRAWN = "sliver.drawMc";
constexpr std::string_view ATTACKER_WON = "sliver.attWinMc";

// Seats up to 9 are the attacker's and later ones the defender's; unit class, offset and text
// position all follow from this test.
bool attacker(int seat) { return seat <= SliverFightView::LAST_ATTACKER_SEAT; }

// A name "A" at level 12 gives "A 12.Lv".
std::string side(const Value& fight, std::size_t name, std::size_t level) {
    return FieldReader::toText(fight[name]) + " " + FieldReader::toText(fight[level]) + ".Lv";
}

}  // namespace

SliverFightView::SliverFightView() { setView(SKIN); }

SliverFightView::~SliverFightView() = default;

// Only codes starting with 4007 name a clip. The second number is compared with DRAW: 5 is a win
// for the defender, 6 a draw, 7 a win for the attacker. The empty name returned otherwise makes
// showResult() add nothing.
std::string_view SliverFightView::resultClassOf(std::string_view code) {
    const auto parsed = FightStepCode::parse(code);
    if (!parsed || parsed->first != RESULT_KIND) return {};
    if (parsed->second < DRAW) return DEFENDER_WON;
    return parsed->second == DRAW ? DRAWN : ATTACKER_WON;
}

void SliverFightView::show(const Value& fight) {
    // Without a container as skin nothing is set up and no timer starts.
    auto* skin = dynamic_cast<platform::DisplayObjectContainer*>(dis().get());
    if (!skin) return;
    setChildText("attTxt", side(fight, ATTACKER, ATTACKER_LEVEL));
    setChildText("defTxt", side(fight, DEFENDER, DEFENDER_LEVEL));
    for (const auto& row : FightGoldDataProxy::unitsOf(fight)) {
        Unit unit{row.seat, row.troops, row.fullTroops, nullptr, false};
        unit.clip = std::dynamic_pointer_cast<platform::MovieClip>(
            ObjectUtils::GetInstanceByClassName(attacker(row.seat) ? ATTACKER_UNIT : DEFENDER_UNIT));
        // A unit whose clip can't be made is still kept, so its count goes on following the steps.
        if (unit.clip) {
            // Seats count from 1 and the table from 0, so a seat has to lie in 1 to 18. Seat 1
            // stands at (91 + 115, 214 + 134) = (206, 348), seat 10 at (373 + 145, 122 + 105) =
            // (518, 227).
            const platform::Point& base = BASE_POINTS[static_cast<std::size_t>(row.seat - 1)];
            const platform::Point& offset = attacker(row.seat) ? ATTACKER_OFFSET : DEFENDER_OFFSET;
            unit.clip->setX(base.x + offset.x);
            unit.clip->setY(base.y + offset.y);
            skin->addChild(unit.clip);
        }
        // Sets the opening frame; a unit that arrives with no troops is hidden here and stays so.
        draw(unit);
        units_.push_back(std::move(unit));
    }
    for (const auto& step : FightGoldDataProxy::stepsOf(fight)) steps_.push_back({step.seat, step.code, step.value});
    resultCode_ = FieldReader::toText(fight[RESULT]);
    closeBtn_ = TextButton::labelled(dis<platform::Sprite>("closeBtn"));
    next_ = 0;
    // An earlier timer is dropped first, so that a single timer drives the steps.
    stopTimer();
    timer_ = std::make_unique<platform::Timer>(STEP_MS);
    timer_->addEventListener(platform::TimerEvent::TIMER, this, &SliverFightView::onTick, false, 0, true);
    timer_->start();
}

// The pointer leads into units_, so it holds only until that vector grows or is destroyed.
const SliverFightView::Unit* SliverFightView::unit(int seat) const {
    const auto found = std::find_if(units_.begin(), units_.end(), [seat](const Unit& u) { return u.seat == seat; });
    return found == units_.end() ? nullptr : &*found;
}

bool SliverFightView::playing() const { return timer_ && timer_->running(); }

// Two steps play at about 300 and 600 ms and the result follows at 900 ms. A fight without steps
// goes to its result on the first tick.
void SliverFightView::onTick(platform::TimerEvent& /*event*/) {
    if (next_ >= steps_.size()) {
        stopTimer();
        showResult();
        return;
    }
    play(steps_[next_]);
    ++next_;
}

void SliverFightView::play(const Step& step) {
    const auto row = std::find_if(STEPS.begin(), STEPS.end(), [&step](const StepRow& r) { return r.code == step.code; });
    const auto found = std::find_if(units_.begin(), units_.end(), [&step](const Unit& u) { return u.seat == step.seat; });
    // A step with an unlisted code or a seat without a unit does nothing, yet still takes up its
    // tick, because onTick() moves on regardless.
    if (row == STEPS.end() || found == units_.end()) return;
    Unit& unit = *found;
    const platform::Point& at = attacker(unit.seat) ? ATTACKER_TEXT_AT : DEFENDER_TEXT_AT;
    switch (row->play) {
        case Play::Attack: playFigures(unit, "attack"); break;
        case Play::Hurt: playFigures(unit, "hurt"); break;
        case Play::Loss:
            change(unit, step.value, false);
            // The text shows the step's value, not the part applied: a loss of 150 from a count of
            // 100 leaves 0 but reads " - 150".
            SimpleTxtTip::getInstance().showMSG(" - " + std::to_string(step.value), at.x, at.y);
            break;
        case Play::Gain:
            change(unit, step.value, true);
            SimpleTxtTip::getInstance().showMSG(" + " + std::to_string(step.value), at.x, at.y);
            break;
    }
}

// The figures are the unit clip's own clips; one without the label stays as it is.
void SliverFightView::playFigures(Unit& unit, std::string_view label) {
    if (!unit.clip) return;
    for (int i = 0; i < unit.clip->numChildren(); ++i) {
        const auto figure = std::dynamic_pointer_cast<platform::MovieClip>(unit.clip->getChildAt(i));
        if (!figure) continue;
        const auto& labels = figure->currentLabels();
        if (std::any_of(labels.begin(), labels.end(), [label](const auto& l) { return l.name == label; })) {
            figure->playSegment(label);
        }
    }
}

// A loss stops at nothing, a gain at the full count (also from a count above it); sums that
// would pass the 64-bit range are held at its ends.
void SliverFightView::change(Unit& unit, std::int64_t value, bool gain) {
    std::int64_t next = 0;
    // The builtins report overflow, where plain signed arithmetic would be undefined behaviour.
    const bool over = gain ? __builtin_add_overflow(unit.count, value, &next) : __builtin_sub_overflow(unit.count, value, &next);
    if (over) {
        // A positive gain or a negative loss overflows upwards, the other two cases downwards. The
        // limits below still apply, so a huge gain ends at the full count.
        next = (value > 0) == gain ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    unit.count = gain ? std::min(next, unit.full) : std::max<std::int64_t>(next, 0);
    draw(unit);
}

// frame = ceil(count / full x frames); a full count of nothing or less shows the last frame
// while anything is left. Frame 0 hides the clip for good.
void SliverFightView::draw(Unit& unit) {
    // Once a unit is gone, a later gain still raises its count but doesn't bring the clip back.
    if (!unit.clip || unit.gone) return;
    const int frames = unit.clip->totalFrames();
    double frame = frames;
    if (unit.count <= 0) {
        frame = 0;
    } else if (unit.full > 0) {
        // Rounding up keeps a survivor visible: with 6 frames, 40 of 100 gives 2.4 and so frame 3,
        // while 1 of 1000 gives frame 1 rather than 0.
        frame = std::ceil(static_cast<double>(unit.count) / static_cast<double>(unit.full) * frames);
    }
    if (frame <= 0) {
        unit.gone = true;
        unit.clip->setVisible(false);
        return;
    }
    // The cap matters for a count above the full one: 150 of 100 over 6 frames comes to 9 and is
    // held at 6.
    unit.clip->gotoAndStop(static_cast<int>(std::min<double>(frame, frames)));
}

void SliverFightView::showResult() {
    const std::string_view name = resultClassOf(resultCode_);
    if (name.empty()) return;
    result_ = ObjectUtils::GetInstanceByClassName(name);
    if (!result_) return;
    sethhCenter(*result_);
    addChild(result_);
}

void SliverFightView::onClick(platform::MouseEvent& event) {
    // Only a click whose target is the button's own skin closes the view.
    if (closeBtn_ && event.targetAs<platform::DisplayObject>() == closeBtn_->skin().get()) destroy();
}

void SliverFightView::stopTimer() {
    if (!timer_) return;
    timer_->stop();
    timer_->removeEventListener(platform::TimerEvent::TIMER, this, &SliverFightView::onTick);
    timer_.reset();
}

void SliverFightView::destroy() {
    // The timer goes first so that no tick reaches a view being taken down.
    stopTimer();
    if (closeBtn_) closeBtn_->destroy();
    closeBtn_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
