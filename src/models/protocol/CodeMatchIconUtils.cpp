/*
 * Translates reward and attribute codes into display names, and reward codes into icons. Both
 * reward lookups go through rewardRow, so a name and an icon for one code come from the same row.
 * Names are fetched from Language on each call and not kept here.
 */
#include "models/protocol/CodeMatchIconUtils.h"

#include "models/protocol/IconProtocol.h"
#include "utils/Language.h"

#include <algorithm>

namespace kestoria {

// 1001,0011 is named as 1001,0001 (gold) but shows the book icon.
const std::array<CodeMatchIconUtils::RewardType, 11> CodeMatchIconUtils::REWARD_TYPES{{
    {"1001,0001", "2012,12025", &IconProtocol::ICON_S018},
    {"1001,0002", "2012,23019", nullptr},
    {"1001,0003", "2012,09002", nullptr},
    {"1001,0004", "2012,23020", &IconProtocol::ICON_S021},
    {"1001,0005", "2012,10013", nullptr},
    {"1001,0006", "2012,23021", &IconProtocol::ICON_S020},
    {"1001,0007", "2012,19004", nullptr},
    {"1001,0008", "2012,23022", nullptr},
    {"1001,0009", "2012,23023", nullptr},
    {"1001,0010", "2012,23024", nullptr},
    {"1001,0011", "2012,12025", &IconProtocol::ICON_S042},
}};

// The pointer leads into the static table, so it stays valid and is not the caller's to delete.
// Null means that the code has no row.
const CodeMatchIconUtils::RewardType* CodeMatchIconUtils::rewardRow(std::string_view rewardType) {
    const auto it = std::find_if(REWARD_TYPES.begin(), REWARD_TYPES.end(),
                                 [&](const RewardType& r) { return r.type == rewardType; });
    return it == REWARD_TYPES.end() ? nullptr : &*it;
}

std::string CodeMatchIconUtils::getDdropPropNameByType(std::string_view rewardType) {
    const RewardType* row = rewardRow(rewardType);
    return row ? Language::getLanguage(row->nameId) : std::string();
}

// Null has two meanings here: the code is unknown, or its row has no icon, as with 1001,0002.
// Callers must be ready for null even with a valid code.
const IconProtocol* CodeMatchIconUtils::getIconDatabyDorpType(std::string_view rewardType) {
    const RewardType* row = rewardRow(rewardType);
    return row ? row->icon : nullptr;
}

// Returns a language text, not an icon; the search runs over ATTRIBUTES and does not touch the
// reward table.
std::string CodeMatchIconUtils::getIconNameByPorpAttribute(std::string_view attributeId) {
    const auto it = std::find_if(ATTRIBUTES.begin(), ATTRIBUTES.end(),
                                 [&](const Attribute& a) { return a.id == attributeId; });
    return it == ATTRIBUTES.end() ? std::string() : Language::getLanguage(it->nameId);
}

}  // namespace kestoria
