/*
 * Builds an army from its record row: a static layout fills the texts and passes the unit table to
 * readUnits, and the side then follows from the id.
 */
#include "models/fight/ArmyVO.h"

#include "utils/FieldReader.h"
#include "utils/RowLayout.h"

namespace kestoria {

namespace {

void readUnits(ArmyVO::Units& units, const platform::Value& table) {
    const platform::Value rows = FieldReader::table(table);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto unit = std::make_shared<const UnitVO>(rows[i]);
        if (unit->id() >= UnitVO::FIRST_SEAT && unit->id() <= UnitVO::LAST_SEAT) units.push_back(std::move(unit));
    }
}

}  // namespace

ArmyVO::ArmyVO(const platform::Value& row) {
    using S = ArmyVO;
    using L = RowLayout<S>;
    static const L layout{
        L::strict(&S::Id), L::strict(&S::name), L::strict(&S::faceId_),
        static_cast<L::Cell>([](S& army, const platform::Value& table) { readUnits(army.units_, table); }),
    };
    layout.fill(*this, row);
    // Must follow the fill: until then Id is empty, and every army would count as defending.
    isAtt = isAttackingId(Id);
}

void ArmyVO::setPoints(platform::Point start, platform::Point fire) {
    startPoint_ = start;
    firePoint_ = fire;
}

}  // namespace kestoria
