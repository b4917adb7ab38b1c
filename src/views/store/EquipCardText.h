#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestoria {

// The lines of the item cards of the item tabs, as markup.
class EquipCardText {
public:
    // The name as text (escaped) in the colour of its rarity.
    [[nodiscard]] static std::string name(std::string_view equipName, std::string_view rarityId);
    // "+", the value, three blanks and the attribute's name.
    [[nodiscard]] static std::string attribute(std::string_view attributeId, std::int32_t value);
    // The same, or the empty text for a value of 0 (no second attribute).
    [[nodiscard]] static std::string subAttribute(std::string_view attributeId, std::int32_t value);
    // An enchanted piece's class name (strength, wisdom, intelligence), " +" and the value, in
    // the class colour; the empty text for a piece not enchanted.
    [[nodiscard]] static std::string enchant(bool isEnchant, std::int32_t enchantClass, std::int32_t value);
};

}  // namespace kestoria
