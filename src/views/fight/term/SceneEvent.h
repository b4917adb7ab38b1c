#pragma once

#include "models/fight/ActionVO.h"
#include "models/fight/ArmyVO.h"
#include "platform/events/Event.h"

#include <memory>
#include <string_view>

namespace kestoria::term {

class Army;

// What a team-battle lane tells its host. The payload depends on the kind: SHOW and EXIT carry
// the army record that began its entry walk or ended its leaving walk; CHANGE_SCENE carries the
// change-lane action and the slot that played it; OVER and Fire carry nothing. An army slot
// raises Fire, SHOW and EXIT on itself with the same type texts and no payload.
class SceneEvent : public platform::Event {
public:
    static constexpr std::string_view OVER = "fightOver";
    static constexpr std::string_view Fire = "startFight";
    static constexpr std::string_view SHOW = "comeOn";
    static constexpr std::string_view EXIT = "exitFight";
    static constexpr std::string_view CHANGE_SCENE = "changeScene";

    explicit SceneEvent(std::string_view type) : Event(type) {}
    SceneEvent(std::string_view type, std::shared_ptr<ArmyVO> record) : Event(type), record_(std::move(record)) {}
    SceneEvent(std::string_view type, std::shared_ptr<const ActionVO> action, Army* army)
        : Event(type), action_(std::move(action)), army_(army) {}

    [[nodiscard]] const std::shared_ptr<ArmyVO>& record() const { return record_; }
    [[nodiscard]] const std::shared_ptr<const ActionVO>& action() const { return action_; }
    [[nodiscard]] Army* army() const { return army_; }

private:
    std::shared_ptr<ArmyVO> record_;
    std::shared_ptr<const ActionVO> action_;
    Army* army_ = nullptr;
};

}  // namespace kestoria::term
