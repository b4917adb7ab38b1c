#pragma once

#include "views/area/AreaView.h"

#include <array>
#include <memory>
#include <string_view>

namespace kestoria {

class HPXItem;
class ItemFoodScreen;

// The player's 16 farm fields on one page, each named by its occupier with the own or the
// other mark (none on a free field); a tap opens the grid's farm card.
class FoodsView : public AreaView {
public:
    static constexpr std::string_view SKIN = "area.food.Foods";

    FoodsView();
    ~FoodsView() override;

    // Asks for the fields (202/3), heard from now on.
    void show();
    [[nodiscard]] HPXItem* field(int n) const;
    const std::shared_ptr<ItemFoodScreen>& panel();

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void update_foods();

    std::array<std::unique_ptr<HPXItem>, totalNum> fields_;
    std::shared_ptr<ItemFoodScreen> card_;
};

}  // namespace kestoria
