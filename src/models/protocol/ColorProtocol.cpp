/*
 * Picks colours from constant tables and wraps text in font markup. Lookups by id scan a table,
 * while factions, enchant classes and enemy levels serve directly as array positions, so the order
 * of those arrays is part of their meaning. The views returned point at string literals and stay
 * valid.
 */
#include "models/protocol/ColorProtocol.h"

#include "utils/FieldReader.h"
#include "utils/Language.h"

#include <algorithm>
#include <cmath>

namespace kestoria {

namespace {

constexpr std::array<std::string_view, 3> factionColors{ColorProtocol::controy1, ColorProtocol::controy2,
                                                        ColorProtocol::controy3};
constexpr std::array<std::string_view, 3> enchantColors{ColorProtocol::STRENGTH, ColorProtocol::WISDOM,
                                                        ColorProtocol::INTELLIGENCE};

}  // namespace

// Only the full label id is compared. A short label such as 2012,03009 matches nothing and gets
// channel 1's colour, not channel 2's.
std::string_view ColorProtocol::getChannelColorByLabel(std::string_view labelId) {
    const auto it = std::find_if(CHANNELS.begin(), CHANNELS.end(),
                                 [&](const Channel& c) { return c.labelId == labelId; });
    return it == CHANNELS.end() ? CHAR_COLOR_1 : it->color;
}

std::string_view ColorProtocol::getContryColor(std::int32_t faction) {
    if (faction < 0 || static_cast<std::size_t>(faction) >= factionColors.size()) return {};
    return factionColors[static_cast<std::size_t>(faction)];
}

// Unlike getContryColor, which answers an unknown number with an empty view, this returns nullopt,
// so the caller must test the result before using it.
std::optional<std::string_view> ColorProtocol::getEnchantTypeColor(std::int32_t enchantClass) {
    if (enchantClass < 0 || static_cast<std::size_t>(enchantClass) >= enchantColors.size()) return std::nullopt;
    return enchantColors[static_cast<std::size_t>(enchantClass)];
}

// Text and number colours are both read from the row found here, so they fall back together.
const ColorProtocol::Rarity& ColorProtocol::rarityRow(std::string_view rarityId) {
    const auto it = std::find_if(RARITIES.begin(), RARITIES.end(),
                                 [&](const Rarity& r) { return r.id == rarityId; });
    return it == RARITIES.end() ? RARITIES[0] : *it;
}

std::string_view ColorProtocol::getEquipRate(std::string_view rarityId) { return rarityRow(rarityId).color; }

std::uint32_t ColorProtocol::getEquipRateUint(std::string_view rarityId) { return rarityRow(rarityId).colorUint; }

const ColorProtocol::EnemyLevel& ColorProtocol::enemyLevelRow(const platform::Value& level) {
    const double n = FieldReader::number(level);
    const bool whole = std::isfinite(n) && std::trunc(n) == n;
    // The range is tested while the level is still a double, because converting an out-of-range
    // double to an integer is undefined. 2 takes row 2; 2.5, -1 and 6 take row 0.
    if (!whole || n < 0 || n >= static_cast<double>(EnemyLevelData.size())) return EnemyLevelData[0];
    return EnemyLevelData[static_cast<std::size_t>(n)];
}

std::string ColorProtocol::getEnemyLevel(const platform::Value& level) {
    const EnemyLevel& row = enemyLevelRow(level);
    return getColorHtml(Language::getLanguage(row.labelId), row.color);
}

std::string_view ColorProtocol::getEnemyColor(const platform::Value& level) { return enemyLevelRow(level).color; }

// The text goes in as it is, so markup inside it stays active; plain text that may hold < or &
// must be escaped by the caller first.
std::string ColorProtocol::getColorHtml(std::string_view text, std::string_view color) {
    std::string html = "<font color=\"";
    html += color;
    html += "\">";
    html += text;
    html += "</font>";
    return html;
}

}  // namespace kestoria
