#pragma once

#include "models/fight/ActionVO.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace kestoria::term {

class Army;
class FightScene;

// The one table of what each action code does on a lane and its slot. A code without an
// operation does nothing; one with an operation first takes the slot's message box off.
class ActionResolve {
public:
    using Operation = std::function<void(FightScene&, Army&, const std::shared_ptr<const ActionVO>&)>;

    static ActionResolve& instance();

    ActionResolve(const ActionResolve&) = delete;
    ActionResolve& operator=(const ActionResolve&) = delete;

    void resolveAction(FightScene& scene, Army& army, const std::shared_ptr<const ActionVO>& action) const;
    void registerAction(std::string_view code, Operation operation);

private:
    ActionResolve();

    std::map<std::string, Operation, std::less<>> operations_;
};

}  // namespace kestoria::term
