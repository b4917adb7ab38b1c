#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>
#include <string_view>

namespace kestoria {

// Art named after game ids: a prefix and the id with its first comma made an underscore
// ("4010,0002" gives "hero_face_4010_0002"). Missing art shows as IconError.
class BitmapUtils {
public:
    [[nodiscard]] static std::shared_ptr<platform::DisplayObject> getHeroface(std::string_view faceId);
    [[nodiscard]] static std::shared_ptr<platform::DisplayObject> getEquipmentBySprite(std::string_view itemCode);
    [[nodiscard]] static std::shared_ptr<platform::DisplayObject> getTechnology(std::string_view technologyId);
};

}  // namespace kestoria
