/*
 * Copies six consecutive reply fields into a fresh value object that is returned by value.
 */
#include "models/train/EquipmentInfo.h"

#include "utils/RowLayout.h"

namespace kestoria {

namespace {

using S = EquipmentInfo;

// Attack and defence alternate here, unlike the member order in the class; counting starts at
// field 2.
const RowLayout<S> combatValues{
    {&S::physicsAttack, &S::physicsDefense, &S::tacticsAttack, &S::tacticsDefense, &S::magicAttack, &S::magicDefense},
    2};

}  // namespace

EquipmentInfo EquipmentInfo::fromCombatValues(const platform::Value& fields) {
    EquipmentInfo info;
    combatValues.fill(info, fields);
    return info;
}

}  // namespace kestoria
