/*
 * Turns a game id into an art class name through CodeName::of and asks ObjectUtils for an instance
 * of it; the lookups differ only in their prefix, so getTechnology("3001,0002") asks for
 * "tech_3001_0002".
 */
#include "utils/BitmapUtils.h"

#include "utils/CodeName.h"
#include "utils/ObjectUtils.h"

namespace kestoria {

std::shared_ptr<platform::DisplayObject> BitmapUtils::getHeroface(std::string_view faceId) {
    return ObjectUtils::GetInstanceByClassName(CodeName::of("hero_face_", faceId));
}

std::shared_ptr<platform::DisplayObject> BitmapUtils::getEquipmentBySprite(std::string_view itemCode) {
    return ObjectUtils::GetInstanceByClassName(CodeName::of("equi_", itemCode));
}

std::shared_ptr<platform::DisplayObject> BitmapUtils::getTechnology(std::string_view technologyId) {
    return ObjectUtils::GetInstanceByClassName(CodeName::of("tech_", technologyId));
}

}  // namespace kestoria
