#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <string>

namespace kestoria {

// One unit of a team-battle army (a row of the army's unit table): its type strictly as text,
// its seat and troop counts converted to whole numbers.
class UnitVO {
public:
    static constexpr std::int32_t FIRST_SEAT = 1;
    static constexpr std::int32_t LAST_SEAT = 9;

    explicit UnitVO(const platform::Value& row);

    // Unit type code; its clip is "action_" and the code with its comma made "_".
    [[nodiscard]] const std::string& type() const { return type_; }
    // Seat in the army's group of nine, FIRST_SEAT to LAST_SEAT.
    [[nodiscard]] std::int32_t id() const { return id_; }
    [[nodiscard]] std::int32_t currNum() const { return currNum_; }  // troops at the start
    [[nodiscard]] std::int32_t maxNum() const { return maxNum_; }    // full troops

private:
    std::string type_;
    std::int32_t id_ = 0;
    std::int32_t currNum_ = 0;
    std::int32_t maxNum_ = 0;
};

}  // namespace kestoria
