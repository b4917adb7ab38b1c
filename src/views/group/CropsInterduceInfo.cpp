/*
 * Copies the own-guild reply into the record through a table that pairs fields by position; the
 * emblem alone goes through a function, because its id is turned into an asset name on the way in.
 */
#include "views/group/CropsInterduceInfo.h"

#include "utils/FieldReader.h"
#include "utils/RowLayout.h"
#include "views/group/CropsInfo.h"

namespace kestoria {

namespace {

using S = CropsInterduceInfo;

void readEmblem(CropsInterduceInfo& guild, const platform::Value& cell) {
    guild.setCropsPlaceNum(FieldReader::toText(cell));
}

// The table starts at this field: its tenth entry, cropsTZ, has index 9 and so reads field 11.
constexpr std::size_t FIRST_FIELD = 2;

const RowLayout<S> instanceFields{
    {
        &S::cropsName,   &S::createPepole, &S::createTime,       &S::country,   &S::cropsLevel,  // 2-6
        &S::deCodeLevel, &readEmblem,      &S::decodeUpgradeTip, &S::isUpgrade, &S::cropsTZ,     // 7-11
        &S::cropsDJ,     &S::cropsYZ,      &S::cropsQFZ,         &S::cropsBFZ,  &S::message,     // 12-16
    },
    FIRST_FIELD};

}  // namespace

void CropsInterduceInfo::fill(const platform::Value& reply) { instanceFields.fill(*this, reply); }

void CropsInterduceInfo::setCropsPlaceNum(std::string_view emblemId) {
    cropsPlaceNum = CropsInfo::emblemAsset(emblemId);
}

}  // namespace kestoria
