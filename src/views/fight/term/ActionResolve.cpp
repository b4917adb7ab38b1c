/*
 * Maps action codes to operations on a FightScene and one of its Army slots. The constructor fills
 * the table, partly from SLOT_STEPS and partly with operations that also involve the lane, and
 * FightScene then passes its actions through resolveAction.
 */
#include "views/fight/term/ActionResolve.h"

#include "platform/core/SingletonSlot.h"
#include "views/fight/term/Army.h"
#include "views/fight/term/FightScene.h"

namespace kestoria::term {

namespace {

using Step = void (Army::*)(const ActionVO&);

// The codes that are one operation of the slot.
constexpr struct {
    std::string_view code;
    Step step;
} SLOT_STEPS[] = {
    {ActionVO::WIN, &Army::winFgiht},       {ActionVO::EXIT, &Army::exitScene},
    {ActionVO::HURT, &Army::beHurt},        {ActionVO::LOSE_TROOPS, &Army::disBlood},
    {ActionVO::GAIN_TROOPS, &Army::addBlood},
};

}  // namespace

ActionResolve& ActionResolve::instance() {
    static platform::SingletonSlot<ActionResolve> slot;
    // The constructor is private, so std::make_unique could not call it.
    return slot.get([] { return std::unique_ptr<ActionResolve>(new ActionResolve()); });
}

ActionResolve::ActionResolve() {
    registerAction(ActionVO::ENTER, [](FightScene& scene, Army& army, const auto& action) {
        // The lane's clock rests during the entry walk; FightScene::onSlotFire starts it again on
        // arrival.
        scene.stop();
        army.gotoScene(*action);
    });
    for (const auto& [code, step] : SLOT_STEPS) {
        // The init-capture gives each stored operation its own copy of the member pointer.
        registerAction(code, [step = step](FightScene&, Army& army, const auto& action) { (army.*step)(*action); });
    }
    registerAction(ActionVO::ATTACK, [](FightScene& scene, Army& army, const auto& action) {
        army.attack(*action);
        scene.pushBackOpposite(army);
    });
    registerAction(ActionVO::CHANGE_SCENE,
                   [](FightScene& scene, Army& army, const auto& action) { scene.changeScene(action, army); });
}

void ActionResolve::resolveAction(FightScene& scene, Army& army, const std::shared_ptr<const ActionVO>& action) const {
    if (!action) return;
    const auto found = operations_.find(action->id());
    // Left before hideMessage(), so an unknown code leaves the message box standing.
    if (found == operations_.end()) return;
    army.hideMessage();
    found->second(scene, army, action);
}

void ActionResolve::registerAction(std::string_view code, Operation operation) {
    // Registering a code again replaces its operation.
    operations_.insert_or_assign(std::string(code), std::move(operation));
}

}  // namespace kestoria::term
