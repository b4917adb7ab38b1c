#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kestoria {

// One member of the player's smelting team (a row of the 305/13 member table, converted).
// `showBtn` offers the creator a button for every member but the creator.
class TeamMemberVo {
public:
    std::string Id;
    std::string name;  // player text, escaped where it goes into markup
    std::int32_t lvl = 0;
    bool showBtn = false;

    // Columns: Id, name, lvl; `showBtn` is the caller's.
    [[nodiscard]] static std::shared_ptr<TeamMemberVo> fromRow(const platform::Value& row);
};

}  // namespace kestoria
