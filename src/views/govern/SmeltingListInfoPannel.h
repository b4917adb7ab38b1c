#pragma once

#include "platform/core/Value.h"
#include "views/component/BaseComponet.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace kestoria {

class IconSeat;
class ItemClickEvent;
class RadioButton;
class SmallIconSeat;
class StoreListView;

// The ore panel of the smelting tab (skin child list_info_mc): the grid of the ores that may be
// smelted, the picked ore with its description, level, cost and price, the three smelting modes
// with the prices of the two paid ones, and the success and critical rates the picked ore has
// with the smelter's bonuses and the partners'. Picking an ore that has a description raises
// EVENT_SMELT_ORE_NOW on the app bus.
class SmeltingListInfoPannel : public BaseComponet {
public:
    static constexpr std::string_view MODE_GROUP = "smeltingModelChoose";
    static constexpr double GRID_X = 20;
    static constexpr double GRID_Y = 190;
    static constexpr int CELL_SIZE = 100;
    static constexpr int GRID_ROWS = 2;
    static constexpr int GRID_COLUMNS = 4;
    static constexpr int SUCCESS_CAP = 100;

    // The smelting modes by number: the radio button, its label, and the ruby price shown beside
    // it with its field and icon seat (none for average). The team create panel offers the two
    // paid ones.
    struct Mode {
        std::string_view button;
        std::string_view labelId;
        std::string_view price;
        std::string_view priceField;
        std::string_view iconSeat;
    };
    static constexpr Mode MODES[] = {
        {"averrageBtn", "2012,15102", "", "", ""},
        {"advanceBtn", "2012,09060", "15", "s_rubyIs1", "rubyIs1"},
        {"deluxeBtn", "2012,09061", "60", "s_rubyIs2", "rubyIs2"},
    };

    // The rates of an ore row with the smelter's bonuses of the record and the partner slots.
    struct Rates {
        std::int64_t success = 0;
        std::int64_t critical = 0;
    };

    explicit SmeltingListInfoPannel(std::shared_ptr<platform::Sprite> skin);
    ~SmeltingListInfoPannel() override;

    // Puts the ore rows into the grid, in their order, and keeps the smelting record for the
    // rates; the second argument is not used.
    void showData(const platform::Value& ores, const platform::Value& unused, const platform::Value& record);
    // Shows the rates of the picked ore with these slots; nothing without a picked ore.
    void refreshInfo(const platform::Value& slots);
    // The slots a pick reckons with (none until given).
    void setSlotSource(std::function<platform::Value()> source) { _slotSource = std::move(source); }

    // The picked ore row, or null.
    [[nodiscard]] const platform::Value& data() const { return _data; }
    // A row is picked as a tap on its cell picks it; null empties the picture, the texts and the
    // rates, and no ore is picked.
    void setData(const platform::Value& ore);

    // The prices beside the two paid modes, and the mode back to average.
    void resetMode();
    // 0 average, 1 advanced, 2 deluxe.
    [[nodiscard]] std::int32_t mode() const;

    // A figure of the record, a row or a slot read as a number; one that holds none counts 0.
    [[nodiscard]] static double amount(const platform::Value& v);
    [[nodiscard]] static Rates ratesOf(const platform::Value& ore, const platform::Value& record,
                                       const platform::Value& slots);

    [[nodiscard]] IconSeat* _productIcon() const { return _iconSeat.get(); }
    [[nodiscard]] StoreListView* grid() const { return _grid.get(); }
    [[nodiscard]] RadioButton* modeButton(int mode) const { return _modes[static_cast<std::size_t>(mode)].get(); }

    void destroy() override;

private:
    void onItemClick(ItemClickEvent& event);
    void showRates(const Rates& rates);

    std::shared_ptr<StoreListView> _grid;
    std::unique_ptr<IconSeat> _iconSeat;
    std::array<std::unique_ptr<RadioButton>, 3> _modes;
    std::array<std::unique_ptr<SmallIconSeat>, 2> _rubyIcons;
    std::function<platform::Value()> _slotSource;
    platform::Value _data;
    platform::Value _record;
};

}  // namespace kestoria
