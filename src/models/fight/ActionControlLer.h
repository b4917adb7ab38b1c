#pragma once

#include "models/fight/ActionVO.h"
#include "models/fight/ArmyVO.h"

#include <cstddef>
#include <vector>

namespace kestoria {

// Splits a team battle's script by lane, walking the actions in order: an enter puts its army
// on the lane it names (the army joins that lane's army list, the action starts or extends its
// action list); a lane change is appended to the army's current lane and then moves the army;
// any other action is appended to its army's current lane. The army's current lane is kept in
// its sceneId. Nothing from the server is used out of range: an action naming no army (or no
// id), an army without a lane yet or a lane outside 0 to 4 is dropped; a troop change for a seat
// outside the group of nine plays and changes no count. An army that changes lane is not added to the new lane's army
// list here: the playback adds it when the change is played.
class ActionControlLer {
public:
    static constexpr std::size_t MAX_LANES = 5;

    // The armies are searched in their order, so pass the attackers first. Their lanes are
    // cleared first: an army is on no lane until its enter.
    void init(const ActionVO::List& actions, const ArmyVO::List& armies);

    // Indexed by lane, up to the highest lane entered: the armies in order of entry (the
    // playback appends the armies that change in) and the actions in script order.
    [[nodiscard]] std::vector<ArmyVO::List>& sceneArmyList() { return sceneArmyList_; }
    [[nodiscard]] const std::vector<ArmyVO::List>& sceneArmyList() const { return sceneArmyList_; }
    [[nodiscard]] const std::vector<ActionVO::List>& actionList() const { return actionList_; }

private:
    // Makes the lists of every lane up to `lane`.
    void ensureLane(std::size_t lane);

    std::vector<ArmyVO::List> sceneArmyList_;
    std::vector<ActionVO::List> actionList_;
};

}  // namespace kestoria
