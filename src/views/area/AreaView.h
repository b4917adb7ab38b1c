#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class MouseEvent;
}

namespace kestoria {

class HPXItem;
class IconSeat;

// The base of the region grids: 16 seats on a page and the grid's one card, made on the first
// tap, which goes with the grid.
class AreaView : public BaseView {
public:
    static constexpr int totalNum = 16;

    AreaView();
    ~AreaView() override;

    // The row whose column 0 equals `seat` (0 to 15, compared loosely), if any.
    [[nodiscard]] static std::optional<platform::Value> rowOf(const platform::Value& rows, int seat);
    [[nodiscard]] IconSeat* seat(int n) const;

    void destroy() override;

protected:
    // Seats "seat_1" to "seat_16" of the grid's skin.
    void makeSeats();
    // What a row puts on its seat: the map object's class, its name as markup, the own mark or the other.
    struct SeatLook {
        std::string className;
        std::string nameHtml;
        bool own = false;
    };
    // Each seat shows the object of its row, or empties without one; null rows draw nothing.
    void drawRows(const platform::Value& rows, const std::function<SeatLook(const platform::Value&)>& look);
    // Seat n shows the map object on `className` with its name and one mark, or empties.
    void drawSeat(int n, std::string_view className, std::string_view nameHtml, bool own);
    void emptySeat(int n);
    // The seat (1 to 16) a tap landed in, or 0.
    [[nodiscard]] int seatAt(const platform::MouseEvent& event) const;

    std::shared_ptr<BaseView> _panel;

private:
    std::array<std::unique_ptr<IconSeat>, totalNum> seats_;
    std::array<std::unique_ptr<HPXItem>, totalNum> items_;
};

}  // namespace kestoria
