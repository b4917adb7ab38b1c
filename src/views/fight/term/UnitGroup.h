#pragma once

#include "models/fight/ArmyVO.h"
#include "views/fight/term/Unit.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace kestoria::term {

// The nine unit seats of an army skin (children "u_1" to "u_9"). Units go to the seat their id
// names; any other id is passed over.
class UnitGroup {
public:
    static constexpr int SEATS = 9;

    explicit UnitGroup(const std::shared_ptr<platform::Sprite>& skin);

    void show(const ArmyVO::Units& units);
    void clear();
    void play(std::string_view label);
    void stop(int frame);
    void setScaleX(double scale);
    void setBlood(std::int64_t seat, std::int64_t count, bool gain);
    void destroy();

    // Seat k is seats()[k - 1].
    [[nodiscard]] std::array<Unit*, SEATS> seats();

private:
    [[nodiscard]] Unit* seat(std::int64_t number);

    std::array<std::unique_ptr<Unit>, SEATS> seats_;
};

}  // namespace kestoria::term
