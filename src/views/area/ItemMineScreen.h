#pragma once

#include "views/area/OccupiedCard.h"

#include <string_view>

namespace kestoria {

// The card of a gold mine, with its own picture by the mine's style: Occupy fights for it
// (202/6) and comes back to the mines; Abandon gives it up at once (202/18) and asks for the
// mine page again on its success.
class ItemMineScreen : public OccupiedCard {
public:
    static constexpr std::string_view SKIN = "itemScreen.ItemMineMC";
    static constexpr std::string_view MINE_PREFIX = "area_mine.mine_";

    ItemMineScreen();

    void show(const platform::Value& row) override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void onDropped();
};

}  // namespace kestoria
