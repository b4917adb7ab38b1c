#pragma once

#include "models/fight/UnitVO.h"
#include "views/component/IconSeat.h"
#include "views/fight/term/UintItem.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace kestoria::term {

// One of the nine seats of an army: its unit clip, fitted into the seat, and its troop count.
// The clip shows while the count is above 0. An empty seat is hidden and ignores changes.
class Unit {
public:
    static constexpr std::uint32_t GAIN_COLOR = 0x00FF00;
    static constexpr std::uint32_t LOSS_COLOR = 0xFF0000;
    static constexpr double TIP_X = 30;
    static constexpr double TIP_Y = 10;

    explicit Unit(std::shared_ptr<platform::Sprite> seat);

    // A missing clip shows as the missing-art placeholder.
    void show(std::shared_ptr<const UnitVO> unit);
    void clear();
    void play(std::string_view label) { item_.play(label); }
    void stop(int frame) { item_.stop(frame); }
    void setScaleX(double scale);
    // Adds or takes troops (kept within 0 and the full troops) and floats the change over the
    // seat.
    void setBlood(std::int64_t count, bool gain);
    void destroy();

    [[nodiscard]] const std::shared_ptr<const UnitVO>& data() const { return unit_; }
    [[nodiscard]] std::int64_t count() const { return count_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& clip() const { return item_.clip(); }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& skin() const { return seat_.skin(); }

private:
    IconSeat seat_;
    UintItem item_;
    std::shared_ptr<const UnitVO> unit_;
    std::int64_t count_ = 0;
};

}  // namespace kestoria::term
