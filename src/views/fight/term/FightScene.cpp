/*
 * Plays one lane's script on an attacking and a defending slot, driven by a clock. Each tick
 * either waits out the last action's cooldown or lets play() choose the slot, fill it with the
 * next army record if needed and hand the action to ActionResolve. index_ runs through the actions
 * and cursor_ through the armies, independently of each other. The slots' events come back here,
 * steer the clock and the slots, and are raised again for the lane's own listeners.
 */
#include "views/fight/term/FightScene.h"

#include "models/protocol/CDProtocol.h"
#include "platform/display/DisplayObjectContainer.h"
#include "views/fight/term/ActionResolve.h"
#include "views/fight/term/Army.h"
#include "views/fight/term/SceneEvent.h"

namespace kestoria::term {

// The army list is held by pointer, not copied: it must outlive the scene, and records added to it
// during play are seen.
FightScene::FightScene(std::string id, ArmyVO::List& armyVOs, ActionVO::List actions,
                       const std::shared_ptr<platform::DisplayObjectContainer>& container)
    : id_(std::move(id)),
      armyVOs_(&armyVOs),
      actions_(std::move(actions)),
      attArmy_(std::make_shared<Army>(true)),
      defArmy_(std::make_shared<Army>(false)) {
    if (container) {
        container->addChild(attArmy_);
        container->addChild(defArmy_);
    }
    for (auto* army : {attArmy_.get(), defArmy_.get()}) {
        army->addEventListener(SceneEvent::Fire, this, &FightScene::onSlotFire);
        army->addEventListener(SceneEvent::SHOW, this, &FightScene::onSlotShow);
        army->addEventListener(SceneEvent::EXIT, this, &FightScene::onSlotExit);
    }
    clock_.addEventListener(platform::TimerEvent::TIMER, this, &FightScene::tick);
}

FightScene::~FightScene() {
    // The pending callback captures this, so it must not outlive the scene.
    if (pushBack_ && platform::Scheduler::hasCurrent()) platform::clearTimeout(*pushBack_);
}

void FightScene::start() { clock_.start(); }

void FightScene::stop() { clock_.stop(); }

void FightScene::skip() {
    clock_.stop();
    isOver_ = true;
    dispatchEvent(SceneEvent(SceneEvent::OVER));
}

void FightScene::reset() {
    // The clock is left as it is, so a stopped lane still needs start() afterwards.
    index_ = 0;
    cursor_ = 0;
    pending_ = 0;
    isOver_ = false;
    held_ = false;
    attArmy_->setData(nullptr);
    defArmy_->setData(nullptr);
}

void FightScene::over() {
    clock_.stop();
    isOver_ = true;
    held_ = false;
    dispatchEvent(SceneEvent(SceneEvent::OVER));
}

void FightScene::tick() {
    if (armyVOs_->empty()) {
        // No army has come yet; it waits for one changing in, and once none can (every other
        // lane is over) what is left of the lane is passed over.
        held_ = true;
        if (index_ >= actions_.size() || (playAlone_ && playAlone_(true))) {
            index_ = actions_.size();
            over();
        }
        return;
    }
    // A cooldown of 3 uses up three ticks, and the next action plays on the fourth.
    if (pending_ > 0) {
        --pending_;
        return;
    }
    if (index_ >= actions_.size()) {
        over();
        return;
    }
    const auto action = actions_[index_];
    if (!action) {
        ++index_;
        return;
    }
    // A refused action leaves index_ in place and is tried again on the next tick.
    held_ = !play(action);
}

bool FightScene::play(const std::shared_ptr<const ActionVO>& action) {
    Army& slot = action->isAtt() ? *attArmy_ : *defArmy_;
    const bool enter = action->id() == ActionVO::ENTER;
    if (!slot.data() || slot.data()->Id != action->armyId()) {
        if (cursor_ < armyVOs_->size()) {
            // Records are taken in list order, not looked up by id, so the list has to follow the
            // order in which the script brings the armies in.
            slot.setData((*armyVOs_)[cursor_++]);
            // An army whose first action is not its entry has no walk to make and stands at the
            // fire point at once.
            if (!enter) slot.chageRoad();
        } else {
            slot.setData(nullptr);
        }
    }
    const bool company = armyVOs_->size() > 1;
    // Entering needs no further condition. Other actions need an army in the slot and more than
    // one in the list; failing that, playAlone_ decides, and without it the lane waits.
    if (!enter && !(slot.data() && company)) {
        if (!playAlone_ || !playAlone_(false)) return false;
        if (!slot.data()) {
            // No army can come for this action any more.
            ++index_;
            return true;
        }
    }
    pending_ = CDProtocol::getActionCdById(action->id());
    // Moved on before the operation runs, so listeners it triggers find the script already past
    // this action.
    ++index_;
    ActionResolve::instance().resolveAction(*this, slot, action);
    return true;
}

void FightScene::changeScene(const std::shared_ptr<const ActionVO>& action, Army& army) {
    dispatchEvent(SceneEvent(SceneEvent::CHANGE_SCENE, action, &army));
}

void FightScene::pushBackOpposite(const Army& army) {
    // Only one recoil is pending at a time: a further attack within PUSH_BACK_MS replaces the
    // earlier one.
    if (pushBack_ && platform::Scheduler::hasCurrent()) platform::clearTimeout(*pushBack_);
    Army* other = &army == attArmy_.get() ? defArmy_.get() : attArmy_.get();
    pushBack_ = platform::setTimeout(
        [this, other] {
            // The timer has run, so its handle is dropped before anyone tries to clear it. The
            // slot may have emptied during the delay, hence the test below.
            pushBack_.reset();
            if (other->data()) other->move(false);
        },
        PUSH_BACK_MS);
}

void FightScene::destroy() {
    clock_.stop();
    if (pushBack_ && platform::Scheduler::hasCurrent()) platform::clearTimeout(*pushBack_);
    pushBack_.reset();
    attArmy_->destroy();
    defArmy_->destroy();
}

Army& FightScene::slotOf(const platform::Event& event) {
    return event.target() == defArmy_.get() ? *defArmy_ : *attArmy_;
}

void FightScene::onSlotFire(platform::Event&) {
    // Ends the pause that the entry action began.
    clock_.start();
    dispatchEvent(SceneEvent(SceneEvent::Fire));
}

void FightScene::onSlotShow(platform::Event& event) {
    dispatchEvent(SceneEvent(SceneEvent::SHOW, slotOf(event).data()));
}

void FightScene::onSlotExit(platform::Event& event) {
    auto& slot = slotOf(event);
    // Taken out before the slot is emptied, because the event has to carry the record that left.
    auto record = slot.data();
    slot.setData(nullptr);
    dispatchEvent(SceneEvent(SceneEvent::EXIT, std::move(record)));
}

}  // namespace kestoria::term
