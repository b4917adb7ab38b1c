#pragma once

#include "platform/core/Value.h"

#include <string>

namespace kestoria {

// Six combat values of a hero, as the server writes them; only the combat-values push fills one,
// and it travels in an EquipmentInfoEvent rather than being stored.
class EquipmentInfo {
public:
    std::string physicsAttack;
    std::string tacticsAttack;
    std::string magicAttack;
    std::string physicsDefense;
    std::string tacticsDefense;
    std::string magicDefense;

    // The combat-values push (204/18), fields 2 to 7: physicsAttack, physicsDefense,
    // tacticsAttack, tacticsDefense, magicAttack, magicDefense.
    [[nodiscard]] static EquipmentInfo fromCombatValues(const platform::Value& fields);
};

}  // namespace kestoria
