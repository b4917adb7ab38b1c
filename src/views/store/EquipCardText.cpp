/*
 * Builds the text lines of an item card as markup strings from plain values, keeping no state, so
 * the functions can be called in any order.
 */
#include "views/store/EquipCardText.h"

#include "models/protocol/CodeMatchIconUtils.h"
#include "models/protocol/ColorProtocol.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"

#include <array>

namespace kestoria {

namespace {

// The enchant classes' names, by class.
constexpr std::array<std::string_view, 3> ENCHANT_CLASSES{"2012,08022", "2012,08023", "2012,08024"};

}  // namespace

std::string EquipCardText::name(std::string_view equipName, std::string_view rarityId) {
    // Escaped before the colour tags are added: a "<" in the name stays text, while the tags
    // around it still work as markup.
    return ColorProtocol::getColorHtml(MarkupText::escape(equipName), ColorProtocol::getEquipRate(rarityId));
}

std::string EquipCardText::attribute(std::string_view attributeId, std::int32_t value) {
    return "+" + std::to_string(value) + "   " + CodeMatchIconUtils::getIconNameByPorpAttribute(attributeId);
}

std::string EquipCardText::subAttribute(std::string_view attributeId, std::int32_t value) {
    return value == 0 ? std::string() : attribute(attributeId, value);
}

std::string EquipCardText::enchant(bool isEnchant, std::int32_t enchantClass, std::int32_t value) {
    if (!isEnchant) return {};
    // Classes 0 to 2 have a name. Any other number skips the table lookup, so class 3 with value 5
    // gives " +5" without a name.
    const bool known = enchantClass >= 0 && enchantClass < static_cast<std::int32_t>(ENCHANT_CLASSES.size());
    const std::string line =
        (known ? Language::getLanguage(ENCHANT_CLASSES[static_cast<std::size_t>(enchantClass)]) : std::string()) +
        " +" + std::to_string(value);
    const auto colour = ColorProtocol::getEnchantTypeColor(enchantClass);
    // Without a colour for the class, the line is returned plain.
    return colour ? ColorProtocol::getColorHtml(line, *colour) : line;
}

}  // namespace kestoria
