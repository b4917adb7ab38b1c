/*
 * Runs the steps of one tutorial mode as a chain of events raised on the controller and heard by
 * the mode itself. A step's start sets up the overlay, its done event sends the report, and its
 * complete event raises the next start or finishes the mode. The control_ pointer doubles as the
 * sign of life: destroy clears it, and the handlers test it because a call they make may end the
 * mode.
 */
#include "views/leader/BaseLeader.h"

#include "net/CommandCodes.h"
#include "platform/display/DisplayObject.h"
#include "platform/events/MouseEvent.h"
#include "utils/ObjectUtils.h"
#include "views/base/ScreenKit.h"
#include "views/leader/LeaderControl.h"
#include "views/leader/LeaderItemEvent.h"
#include "views/leader/LeaderStep.h"
#include "views/leader/LeaderView.h"
#include "views/leader/type/LeaderMode.h"

#include <algorithm>
#include <string>

namespace kestoria {

using namespace CommandCodes;

namespace {

constexpr std::string_view HOT_SPOT_CLASS = "leader.addBtn";

// Step 15 gives "Step15", "Step15Done" and "Step15Complete". Subscribing, unsubscribing and
// raising all build the name here, so they cannot drift apart.
std::string eventName(const LeaderStep& step, std::string_view suffix) {
    return std::string(BaseLeader::STEP) + std::to_string(step.id) + std::string(suffix);
}

// Whether `object` is `ancestor` or lies inside it.
bool within(const platform::DisplayObject* object, const platform::DisplayObject* ancestor) {
    for (; object; object = object->parent()) {
        if (object == ancestor) return true;
    }
    return false;
}

}  // namespace

// Ties a clip on the overlay to its table row, so that a tap on the clip finds its target. The
// spot is not owned: it points into the mode's hotSpots list, which must stay in place meanwhile.
struct BaseLeader::Placed {
    std::shared_ptr<platform::DisplayObject> clip;
    const LeaderMode::HotSpot* spot;
};

BaseLeader::BaseLeader(LeaderControl& control, int modeId)
    : modeId_(modeId), mode_(LeaderMode::of(modeId)), control_(&control) {}

BaseLeader::~BaseLeader() = default;

void BaseLeader::init() {
    if (!mode_) return;
    for (const auto* step : mode_->steps) registerStep(*step);
    // Hot-spots with placedAfter 0 stand on the overlay before the first step has started.
    placeHotSpots(0);
}

void BaseLeader::destroy() {
    if (!control_) return;
    // The overlay and the controller must still be held here: disarm does nothing without view_,
    // and unRegisterStep nothing without control_. Both are therefore let go last.
    for (const auto& placed : placed_) ObjectUtils::removeSelf(placed.clip.get());
    placed_.clear();
    disarm();
    // A later mode may run one of these steps (mode 7 runs step 15 of mode 2): its events are
    // no longer this mode's.
    for (const auto* step : std::vector<const LeaderStep*>(steps_)) unRegisterStep(*step);
    steps_.clear();
    control_ = nullptr;
    view_.reset();
}

void BaseLeader::registerStep(const LeaderStep& step) {
    if (!control_) return;
    control_->addEventListener(eventName(step, ""), this, &BaseLeader::onLeaderStep);
    control_->addEventListener(eventName(step, DONE), this, &BaseLeader::onLeaderStepDone);
    control_->addEventListener(eventName(step, COMPLETE), this, &BaseLeader::onLeaderStepComplete);
    if (std::find(steps_.begin(), steps_.end(), &step) == steps_.end()) steps_.push_back(&step);
}

void BaseLeader::unRegisterStep(const LeaderStep& step) {
    if (!control_) return;
    control_->removeEventListener(eventName(step, ""), this, &BaseLeader::onLeaderStep);
    control_->removeEventListener(eventName(step, DONE), this, &BaseLeader::onLeaderStepDone);
    control_->removeEventListener(eventName(step, COMPLETE), this, &BaseLeader::onLeaderStepComplete);
    // This alters steps_, so a loop over the steps that unregisters them must walk a copy, as
    // destroy does.
    std::erase(steps_, &step);
}

void BaseLeader::sendStepMessage(const LeaderStep& step, std::string_view suffix) {
    if (!control_) return;
    LeaderItemEvent event(eventName(step, suffix), step);
    control_->dispatchEvent(event);
}

std::vector<std::shared_ptr<platform::DisplayObject>> BaseLeader::hotSpots() const {
    std::vector<std::shared_ptr<platform::DisplayObject>> out;
    for (const auto& placed : placed_) out.push_back(placed.clip);
    return out;
}

void BaseLeader::onLeaderStep(LeaderItemEvent& event) {
    if (!control_) return;
    const LeaderStep& step = event.step();
    auto& overlay = view();
    overlay.playStep(step);
    overlay.show();
    switch (step.type) {
        case LeaderStep::DIALOG:
            // The callback holds the controller instead of this mode, so it does not need the mode
            // to be alive when the dialog ends.
            control_->showDialog(step, [control = control_] { control->nextStep(); });
            break;
        case LeaderStep::TIPS:
            overlay.showTips(control_->getTipsDataById(step));
            break;
        case LeaderStep::TAP:
            overlay.addEventListener(platform::MouseEvent::CLICK, this, &BaseLeader::onTapStep, true);
            break;
        case LeaderStep::HOT_SPOT:
            overlay.addEventListener(platform::MouseEvent::CLICK, this, &BaseLeader::onClickChange, true);
            break;
        default:
            break;
    }
    // nextStep raises done for the controller's current step, so the cursor must reach this step
    // before a tap can end it.
    control_->setStep(&step);
}

void BaseLeader::onLeaderStepDone(LeaderItemEvent& event) {
    if (!control_) return;
    disarm();
    if (view_) view_->hide();
    ScreenKit::request(Player::FAMILY, Player::TUTORIAL_STEP_DONE, platform::Value::array({event.step().id}));
    // Complete follows within the same call, without waiting for an answer to the request.
    sendStepMessage(event.step(), COMPLETE);
}

void BaseLeader::onLeaderStepComplete(LeaderItemEvent& event) {
    if (!control_ || !mode_) return;
    const LeaderStep& step = event.step();
    unRegisterStep(step);
    // Extras are split around the next start: those marked beforeNext run here, the rest once the
    // next step has started. After the last step only the first kind runs.
    runExtras(step.id, true);
    const auto& order = mode_->steps;
    const auto at = std::find(order.begin(), order.end(), &step);
    if (at == order.end() || at + 1 == order.end()) {
        // This ends the mode from inside its own handler, so the return must follow at once.
        control_->finishMode();
        return;
    }
    sendStepMessage(**(at + 1));
    runExtras(step.id, false);
    placeHotSpots(step.id);
}

void BaseLeader::onTapStep(platform::MouseEvent& event) {
    if (!control_ || !forTheStep(event)) return;
    disarm();
    control_->nextStep();
}

void BaseLeader::onClickChange(platform::MouseEvent& event) {
    if (!control_ || !forTheStep(event)) return;
    // Withdrawn before the target opens or the next step starts, so that a second tap cannot end a
    // step twice.
    disarm();
    const auto* tapped = event.targetAs<platform::DisplayObject>();
    for (const auto& placed : placed_) {
        if (within(tapped, placed.clip.get())) {
            placed.spot->target.go();
            // Opening the target may end this mode and clear placed_, so the loop must not go on.
            // For the same reason control_ is tested again below.
            break;
        }
    }
    if (control_) control_->nextStep();
}

bool BaseLeader::forTheStep(const platform::MouseEvent& event) const {
    return !view_ || !view_->isSkipControl(event.targetAs<platform::DisplayObject>());
}

void BaseLeader::disarm() {
    if (!view_) return;
    // Both handlers are withdrawn whichever was armed, with the same last argument they were added
    // with.
    view_->removeEventListener(platform::MouseEvent::CLICK, this, &BaseLeader::onTapStep, true);
    view_->removeEventListener(platform::MouseEvent::CLICK, this, &BaseLeader::onClickChange, true);
}

LeaderView& BaseLeader::view() {
    // Needs a live control_ on first use. The pointer is kept because the controller gives up its
    // own before it ends the mode, and asking it again would then build a new overlay instead of
    // reaching the one that was armed.
    if (!view_) view_ = control_->leaderView();
    return *view_;
}

void BaseLeader::placeHotSpots(int afterStep) {
    if (!mode_ || !control_) return;
    for (const auto& spot : mode_->hotSpots) {
        if (spot.placedAfter != afterStep) continue;
        auto clip = ObjectUtils::GetInstanceByClassName(HOT_SPOT_CLASS);
        clip->setX(spot.x);
        clip->setY(spot.y);
        // A width of 0 leaves the clip at its own width.
        if (spot.width > 0) clip->setWidth(spot.width);
        view().addChild(clip);
        placed_.push_back({clip, &spot});
    }
}

void BaseLeader::runExtras(int afterStep, bool beforeNext) const {
    if (!mode_) return;
    for (const auto& extra : mode_->extras) {
        if (extra.afterStep == afterStep && extra.beforeNext == beforeNext) extra.run();
    }
}

}  // namespace kestoria
