#pragma once

#include "views/area/AreaView.h"

#include <memory>
#include <string_view>

namespace kestoria {

class ItemMineScreen;

// The 16 seats of a mine page, each the mine of the row for it with its occupier in yellow; a
// tap on a mine opens the grid's mine card.
class MinesView : public AreaView {
public:
    static constexpr std::string_view SKIN = "area.mine.Mines";

    MinesView();
    ~MinesView() override;

    void updateMines(const platform::Value& rows);
    const std::shared_ptr<ItemMineScreen>& panel();

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    std::shared_ptr<ItemMineScreen> card_;
};

}  // namespace kestoria
