#pragma once

#include "platform/core/Value.h"
#include "views/store/info/BasicListInfo.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kestoria {

// One player who applied to join the player's guild (a row of the 301/8 reply's table).
class ApplyPlayerInfo : public BasicListInfo {
public:
    std::int32_t applyPlayerNumber = 0;
    std::string applyName;
    std::string city;
    std::int32_t meberLevel = 0;
    std::string place;
    std::string positon;
    std::int32_t contrbute = 0;
    std::string leaveWords;

    // A row of the applicant table, columns 0 to 8 (6 unread); a short row keeps the defaults.
    [[nodiscard]] static std::shared_ptr<ApplyPlayerInfo> fromRow(const platform::Value& row);
    [[nodiscard]] std::string get_list_label() override { return applyName; }
};

}  // namespace kestoria
