#pragma once

#include "models/fight/ActionVO.h"
#include "models/fight/ArmyVO.h"
#include "platform/core/Lifetime.h"
#include "platform/events/EventDispatcher.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Timer.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class DisplayObjectContainer;
class Event;
}  // namespace platform

namespace kestoria::term {

class Army;

// One lane of a team battle: plays the lane's actions on a 100 ms clock of its own with its
// attacker and defender slots, taking the lane's armies in list order, and reports to its host
// through SceneEvents. The army list is the sorter's own, so armies the host appends are seen.
//   stopped --start()--> playing --(enter: walking, clock stopped) ... --> over (OVER)
class FightScene : public platform::EventDispatcher, public platform::Lifetime {
public:
    static constexpr int TICK_MS = 100;
    static constexpr int PUSH_BACK_MS = 50;

    // Made with its clock stopped; both slots go into the container, attacker first.
    FightScene(std::string id, ArmyVO::List& armyVOs, ActionVO::List actions,
               const std::shared_ptr<platform::DisplayObjectContainer>& container);
    ~FightScene() override;
    FightScene(const FightScene&) = delete;
    FightScene& operator=(const FightScene&) = delete;

    void start();
    void stop();
    void skip();
    // Ready to play again from the first action; the clock is left as it is.
    void reset();
    // Raises CHANGE_SCENE for the army of the slot.
    void changeScene(const std::shared_ptr<const ActionVO>& action, Army& army);
    // The other slot's army, if it shows one, steps back after 50 ms.
    void pushBackOpposite(const Army& army);
    // Stops the clock and ends the slots' movements and pending work for good.
    void destroy();

    [[nodiscard]] const std::string& id() const { return id_; }
    [[nodiscard]] Army& attArmy() { return *attArmy_; }
    [[nodiscard]] Army& defArmy() { return *defArmy_; }
    [[nodiscard]] bool isOver() const { return isOver_; }
    [[nodiscard]] bool running() const { return clock_.running(); }
    [[nodiscard]] ArmyVO::List& armyVOs() { return *armyVOs_; }
    [[nodiscard]] const ActionVO::List& actions() const { return actions_; }
    // The last tick found its action unplayable: the lane waits for an army.
    [[nodiscard]] bool isHeld() const { return held_; }

    // Asked by a held lane whether it may play on alone: with `othersOver`, whether every other
    // lane is over, else whether every other lane is over or held too. None given: it waits.
    void setPlayAlone(std::function<bool(bool othersOver)> allowed) { playAlone_ = std::move(allowed); }

private:
    void tick();
    void over();
    // Steps 5 and 6 of a tick for one action; false when it must wait.
    bool play(const std::shared_ptr<const ActionVO>& action);
    void onSlotFire(platform::Event& event);
    void onSlotShow(platform::Event& event);
    void onSlotExit(platform::Event& event);
    [[nodiscard]] Army& slotOf(const platform::Event& event);

    std::string id_;
    ArmyVO::List* armyVOs_;
    ActionVO::List actions_;
    std::shared_ptr<Army> attArmy_;
    std::shared_ptr<Army> defArmy_;
    std::size_t index_ = 0;
    std::size_t cursor_ = 0;
    int pending_ = 0;
    bool isOver_ = false;
    bool held_ = false;
    std::function<bool(bool)> playAlone_;
    platform::Timer clock_{TICK_MS};
    std::optional<platform::Scheduler::TaskId> pushBack_;
};

}  // namespace kestoria::term
