/*
 * Draws one seat of the slave list, going from the seat's record to a city code, to a class name
 * and to a new picture instance.
 */
#include "views/army/BelongToListRender.h"

#include "utils/CodeName.h"
#include "utils/ObjectUtils.h"
#include "views/army/BelongInfo.h"

namespace kestoria {

BelongToListRender::BelongToListRender(std::shared_ptr<platform::Sprite> skin) : LitIconItemRender(std::move(skin)) {}

std::shared_ptr<platform::DisplayObject> BelongToListRender::cityPicture(std::string_view city) {
    return ObjectUtils::GetInstanceByClassName(CodeName::of(CITY_PICTURE, city));
}

void BelongToListRender::showData() {
    const auto slave = _data.record<BelongInfo>();
    // Returns before the city is read, as there is no record to read it from.
    if (!slave) {
        clear();
        return;
    }
    showPicture(cityPicture(slave->city));
}

}  // namespace kestoria
