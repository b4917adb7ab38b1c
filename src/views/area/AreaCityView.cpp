#include "views/area/AreaCityView.h"

namespace kestoria {

void AreaCityView::show(std::string areaId, std::int32_t blockId) {
    areaId_ = std::move(areaId);
    blockId_ = blockId;
}

}  // namespace kestoria
