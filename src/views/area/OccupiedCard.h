#pragma once

#include "views/area/ItemSceen.h"
#include "views/component/Countdown.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kestoria {

// What the farm card and the mine card share: production, occupier ("name  Lv.level") and the
// occupation countdown of the row shown, and one button, Abandon on the player's own, else Occupy.
class OccupiedCard : public ItemSceen {
public:
    // Where a card's row keeps its values.
    struct Columns {
        std::size_t id;
        std::size_t production;
        std::size_t occupier;
        std::size_t level;
        std::size_t end;
    };

    OccupiedCard(std::string_view skin, Columns columns, double gap);
    ~OccupiedCard() override;

    void show(const platform::Value& row) override;
    // Seconds of occupation left, as the countdown holds them.
    [[nodiscard]] double secondsLeft() const { return countdown_.seconds(); }
    [[nodiscard]] bool counting() const { return countdown_.running(); }

protected:
    [[nodiscard]] std::string id() const;
    [[nodiscard]] const platform::Value& row() const { return row_; }

private:
    void showTime(bool left);

    Columns columns_;
    double gap_;
    platform::Value row_;
    // Runs from more than a second left; 0 is shown for a tick before the time empties.
    Countdown countdown_{*this,
                         {Countdown::FirstDraw::AtOnce, Countdown::Order::LowerThenDraw,
                          Countdown::EndRule::BelowZero, Countdown::Rounding::None, 1},
                         [this](double) { showTime(true); },
                         [this] { showTime(false); }};
};

}  // namespace kestoria
