/*
 * Turns a positional guild-list row into a record and builds the asset names of emblems and flags.
 * Each table entry takes the column at its own position, so one inserted or moved shifts those
 * after it.
 */
#include "views/group/CropsInfo.h"

#include "utils/FieldReader.h"
#include "utils/RowLayout.h"

namespace kestoria {

namespace {

using S = CropsInfo;

void readEmblem(CropsInfo& guild, const platform::Value& cell) { guild.setCropsPlaceNum(FieldReader::toText(cell)); }

const RowLayout<S> guildRow{
    &S::cropsNumber,       &S::cropsName,       &S::cropsCountry, &S::cropsLevel,      &S::cropsPlaceLevel,  // 0-4
    &readEmblem,           &S::currentPesonCount, &S::totalPesonCount, &S::cropsHead,  &S::cropsLeaveWords,  // 5-9
    &S::isMyCrops,         &S::isAllowedAdd,    &S::isAreadyApply,                                         // 10-12
};

}  // namespace

std::shared_ptr<CropsInfo> CropsInfo::fromRow(const platform::Value& row) { return guildRow.make(row); }

std::string CropsInfo::emblemAsset(std::string_view emblemId) {
    std::string name = "emblem_" + std::string(emblemId);
    // An id of "8004,0002" gives "emblem_8004_0002"; an empty id gives the bare prefix, not an
    // empty name.
    if (const auto comma = name.find(','); comma != std::string::npos) name[comma] = '_';
    return name;
}

std::string CropsInfo::flagUrl(std::int32_t level) {
    std::string url(FLAG_PREFIX);
    if (level >= TOP_FLAG_LEVEL) return url + "0010";
    // Levels 1 to 9 are one digit, so three zeros pad them to four places: 3 gives
    // "flag_8003_0003".
    if (level >= 1) return url + "000" + std::to_string(level);
    return url;
}

}  // namespace kestoria
