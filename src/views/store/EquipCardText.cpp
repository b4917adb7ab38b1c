#include "views/store/EquipCardText.h"

#include "models/protocol/CodeMatchIconUtils.h"
#include "models/protocol/ColorProtocol.h"
#include "utils/MarkupText.h"

namespace kestoria {

std::string EquipCardText::name(std::string_view equipName, std::string_view rarityId) {
    return ColorProtocol::getColorHtml(MarkupText::escape(equipName), ColorProtocol::getEquipRate(rarityId));
}

std::string EquipCardText::attribute(std::string_view attributeId, std::int32_t value) {
    return "+" + std::to_string(value) + "   " + CodeMatchIconUtils::getIconNameByPorpAttribute(attributeId);
}

std::string EquipCardText::subAttribute(std::string_view attributeId, std::int32_t value) {
    return value == 0 ? std::string() : attribute(attributeId, value);
}

}  // namespace kestoria
