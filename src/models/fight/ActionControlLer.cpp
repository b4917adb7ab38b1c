/*
 * Resolves the army and lane of each action in one pass and drops the action when either is
 * missing. The lane is carried from action to action as text in the army's sceneId, written by an
 * enter or a lane change and read back through laneOf, so the result depends on script order.
 * ensureLane grows both lists together, so one lane index serves both.
 */
#include "models/fight/ActionControlLer.h"

#include "utils/FieldReader.h"

#include <optional>
#include <string>
#include <string_view>

namespace kestoria {

namespace {

std::optional<std::size_t> laneOf(std::string_view text) {
    const auto lane = FieldReader::index(platform::Value(text), 0, ActionControlLer::MAX_LANES - 1);
    if (!lane) return std::nullopt;
    return static_cast<std::size_t>(*lane);
}

// The lane after the ":" of a lane change's argument.
std::optional<std::size_t> changedLane(std::string_view argument) {
    const std::size_t colon = argument.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    return laneOf(argument.substr(colon + 1));
}

std::shared_ptr<ArmyVO> armyOf(const ArmyVO::List& armies, const std::string& id) {
    if (id.empty()) return nullptr;  // an army or action without a text id matches nothing
    for (const auto& army : armies) {
        if (army && army->Id == id) return army;
    }
    return nullptr;
}

}  // namespace

void ActionControlLer::init(const ActionVO::List& actions, const ArmyVO::List& armies) {
    sceneArmyList_.clear();
    actionList_.clear();
    // The army records are shared and may hold a lane from an earlier run, which would place
    // actions that precede the enter.
    for (const auto& army : armies) {
        if (army) army->sceneId.reset();
    }
    for (const auto& action : actions) {
        if (!action) continue;
        const auto army = armyOf(armies, action->armyId());
        if (!army) continue;
        if (action->id() == ActionVO::ENTER) {
            const auto lane = laneOf(action->action());
            if (!lane) continue;
            ensureLane(*lane);
            sceneArmyList_[*lane].push_back(army);
            actionList_[*lane].push_back(action);
            army->sceneId = std::to_string(*lane);
            continue;
        }
        const auto current = army->sceneId ? laneOf(*army->sceneId) : std::nullopt;
        if (!current) continue;
        if (action->id() == ActionVO::CHANGE_SCENE) {
            const auto next = changedLane(action->action());
            if (!next) continue;
            // Appended before the move: for an army on lane 1, "0:3" lands on lane 1 and its next
            // action on lane 3.
            actionList_[*current].push_back(action);
            // Later actions index the new lane without growing the lists, so it must exist now.
            ensureLane(*next);
            army->sceneId = std::to_string(*next);
            continue;
        }
        // A troop change on a seat outside 1 to 9 still plays; the unit group passes it over.
        actionList_[*current].push_back(action);
    }
}

void ActionControlLer::ensureLane(std::size_t lane) {
    // Grows only, as a smaller resize would drop filled lanes.
    if (sceneArmyList_.size() <= lane) sceneArmyList_.resize(lane + 1);
    if (actionList_.size() <= lane) actionList_.resize(lane + 1);
}

}  // namespace kestoria
