/*
 * Turns a row of a server reply into the values a ranking cell shows, read by position as name,
 * guild, figure and place.
 */
#include "views/rank/RankingInfo.h"

#include "utils/FieldReader.h"
#include "utils/Language.h"

#include <array>
#include <utility>

namespace kestoria {

namespace {

using R = FieldReader;

// The faction codes and their names.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> FACTIONS{
    {{"0", "2012,23051"}, {"1", "2012,23052"}, {"2", "2012,23053"}}};
constexpr std::string_view NO_FACTION = "-1";

}  // namespace

std::string RankingInfo::guildText(const platform::Value& cell) {
    // The code is compared as text: "1" gives the name under 2012,23052, "-1" gives NONE, and text
    // that matches no code, such as a guild's name, passes through unchanged.
    const std::string code = R::toText(cell);
    for (const auto& [faction, id] : FACTIONS) {
        if (code == faction) return Language::getLanguage(id);
    }
    return code == NO_FACTION ? std::string(NONE) : code;
}

std::shared_ptr<RankingInfo> RankingInfo::fromRow(const platform::Value& row) {
    auto info = std::make_shared<RankingInfo>();
    info->name = R::toText(row[0]);
    info->guild = guildText(row[1]);
    info->level = R::toText(row[2]);
    info->num = R::toWhole(row[3]);
    return info;
}

}  // namespace kestoria
