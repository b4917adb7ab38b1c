#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

// One row of a ranking table (a row of the 306/1 reply): the ranked name, the guild or the
// faction (faction codes "0" to "2" become the factions' names, "-1" NONE), the category's
// figure as text and the place, cut to a 32-bit integer.
class RankingInfo {
public:
    static constexpr std::string_view NONE = "---";

    std::string name;
    std::string guild;
    std::string level;
    std::int32_t num = 0;

    [[nodiscard]] static std::shared_ptr<RankingInfo> fromRow(const platform::Value& row);
    // The guild cell as shown.
    [[nodiscard]] static std::string guildText(const platform::Value& cell);
};

}  // namespace kestoria
