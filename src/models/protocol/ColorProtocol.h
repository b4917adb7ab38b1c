#pragma once

#include "platform/core/Value.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestoria {

// The colours of chat channels, factions, rarities, enchant classes and enemy levels. Each is a
// "#RRGGBB" text for the markup of text fields; the channel and rarity colours also come as
// 24-bit numbers for display objects. Lookups of unknown codes fall back as each one says.
class ColorProtocol {
public:
    // Chat channels 1 to 4: label id, short label id, text colour, number colour.
    static constexpr std::string_view CHANNEL_1 = "2012,03003";
    static constexpr std::string_view CHANNEL_2 = "2012,20006";
    static constexpr std::string_view CHANNEL_3 = "2012,01005";
    static constexpr std::string_view CHANNEL_4 = "2012,01029";
    static constexpr std::string_view SHORT_CHANNEL_1 = "2012,03008";
    static constexpr std::string_view SHORT_CHANNEL_2 = "2012,03009";
    static constexpr std::string_view SHORT_CHANNEL_3 = "2012,03010";
    static constexpr std::string_view SHORT_CHANNEL_4 = "2012,03011";
    static constexpr std::string_view CHAR_COLOR_1 = "#66FFFF";
    static constexpr std::string_view CHAR_COLOR_2 = "#FF9966";
    static constexpr std::string_view CHAR_COLOR_3 = "#66CC66";
    static constexpr std::string_view CHAR_COLOR_4 = "#CCCC66";
    static constexpr std::uint32_t UINT_COLOR_1 = 0x66FFFF;
    static constexpr std::uint32_t UINT_COLOR_2 = 0xFF9966;
    static constexpr std::uint32_t UINT_COLOR_3 = 0x66CC66;
    static constexpr std::uint32_t UINT_COLOR_4 = 0xCCCC66;

    static constexpr std::string_view WHITE = "#FFFFFF";
    static constexpr std::string_view RED = "#FF0000";
    static constexpr std::string_view ORANGE = "#FF9900";
    static constexpr std::string_view YELLOW = "#FFFF00";
    static constexpr std::string_view GREEN = "#00FF00";
    static constexpr std::string_view CYAN = "#00FFFF";
    static constexpr std::string_view BLUE = "#0000FF";
    static constexpr std::string_view PURPLE = "#9900FF";
    static constexpr std::string_view BLACK = "#000000";

    // Factions 0, 1 and 2.
    static constexpr std::string_view controy1 = "#33FF66";
    static constexpr std::string_view controy2 = "#794aff";
    static constexpr std::string_view controy3 = "#FF66CC";

    // Enchant classes 0, 1 and 2.
    static constexpr std::string_view STRENGTH = "#FF7A7A";
    static constexpr std::string_view WISDOM = "#7ED95E";
    static constexpr std::string_view INTELLIGENCE = "#7AD8FF";

    struct Channel {
        std::string_view labelId;
        std::string_view shortLabelId;
        std::string_view color;
        std::uint32_t colorUint;
    };
    static constexpr std::array<Channel, 4> CHANNELS{{
        {CHANNEL_1, SHORT_CHANNEL_1, CHAR_COLOR_1, UINT_COLOR_1},
        {CHANNEL_2, SHORT_CHANNEL_2, CHAR_COLOR_2, UINT_COLOR_2},
        {CHANNEL_3, SHORT_CHANNEL_3, CHAR_COLOR_3, UINT_COLOR_3},
        {CHANNEL_4, SHORT_CHANNEL_4, CHAR_COLOR_4, UINT_COLOR_4},
    }};

    struct Rarity {
        std::string_view id;
        std::string_view color;
        std::uint32_t colorUint;
    };
    // Rarity ids from the commonest to the rarest.
    static constexpr std::array<Rarity, 6> RARITIES{{
        {"7004,0001", "#E7E7E7", 0xE7E7E7},
        {"7004,0002", "#00CCFF", 0x00CCFF},
        {"7004,0003", "#00FF66", 0x00FF66},
        {"7004,0004", "#FFFF66", 0xFFFF66},
        {"7004,0005", "#FF0000", 0xFF0000},
        {"7004,0006", "#AD35FD", 0xAD35FD},
    }};

    struct EnemyLevel {
        std::string_view labelId;
        std::string_view color;
    };
    // By enemy level 0 to 5, in the colours of the six rarities.
    static constexpr std::array<EnemyLevel, 6> EnemyLevelData{{
        {"2012,23031", RARITIES[0].color},
        {"2012,23032", RARITIES[1].color},
        {"2012,23033", RARITIES[2].color},
        {"2012,23034", RARITIES[3].color},
        {"2012,23035", RARITIES[4].color},
        {"2012,23036", RARITIES[5].color},
    }};

    // The text colour of the channel with this label id; channel 1's for any other text.
    [[nodiscard]] static std::string_view getChannelColorByLabel(std::string_view labelId);
    // The faction's colour; the empty text for a number that is no faction.
    [[nodiscard]] static std::string_view getContryColor(std::int32_t faction);
    // The enchant class's colour; none for a number that is no class.
    [[nodiscard]] static std::optional<std::string_view> getEnchantTypeColor(std::int32_t enchantClass);
    // The rarity's colour, as text or as number; the commonest rarity's for an unknown id.
    [[nodiscard]] static std::string_view getEquipRate(std::string_view rarityId);
    [[nodiscard]] static std::uint32_t getEquipRateUint(std::string_view rarityId);
    // The level's label text in the level's colour; a level (number or text) that is not a whole
    // number from 0 to 5 takes level 0.
    [[nodiscard]] static std::string getEnemyLevel(const platform::Value& level);
    [[nodiscard]] static std::string_view getEnemyColor(const platform::Value& level);
    // The text inside a font element of that colour: <font color="#FF0000">text</font>.
    [[nodiscard]] static std::string getColorHtml(std::string_view text, std::string_view color);

private:
    [[nodiscard]] static const EnemyLevel& enemyLevelRow(const platform::Value& level);
    [[nodiscard]] static const Rarity& rarityRow(std::string_view rarityId);
};

}  // namespace kestoria
