#pragma once

#include "views/area/OccupiedCard.h"

#include <string_view>

namespace kestoria {

// The card of a farm field: Occupy fights for it (202/5) and comes back to the farms; Abandon
// asks first, then gives it up (202/17).
class ItemFoodScreen : public OccupiedCard {
public:
    static constexpr std::string_view SKIN = "itemScreen.ItemFoodMC";

    ItemFoodScreen();

protected:
    void onClick(platform::MouseEvent& event) override;
};

}  // namespace kestoria
