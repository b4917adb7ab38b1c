#pragma once

#include "views/army/LitIconItemRender.h"

#include <memory>
#include <string_view>

namespace kestoria {

// A seat of the slave list: the slave's city picture. A seat without a slave is hidden.
class BelongToListRender : public LitIconItemRender {
public:
    static constexpr std::string_view CITY_PICTURE = "area_city.icon_";

    explicit BelongToListRender(std::shared_ptr<platform::Sprite> skin);

    // A record that is no BelongInfo clears.
    void showData() override;
    // The city picture of a city code.
    [[nodiscard]] static std::shared_ptr<platform::DisplayObject> cityPicture(std::string_view city);
};

}  // namespace kestoria
