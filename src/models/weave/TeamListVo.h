#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <string>

namespace kestoria {

// One smelting team of the team list (a row of 305/9 field 2, every column converted); the
// creator's name is player text, escaped where it goes into markup.
class TeamListVo {
public:
    explicit TeamListVo(const platform::Value& row);

    [[nodiscard]] const std::string& Id() const { return Id_; }
    [[nodiscard]] const std::string& createrName() const { return createrName_; }
    [[nodiscard]] const std::string& mineralName() const { return mineralName_; }
    [[nodiscard]] std::int32_t createrLvl() const { return createrLvl_; }
    [[nodiscard]] const std::string& teamLimit() const { return teamLimit_; }
    [[nodiscard]] std::int32_t lvlLimit() const { return lvlLimit_; }  // the lowest level that may join
    [[nodiscard]] std::int32_t currNum() const { return currNum_; }
    [[nodiscard]] std::int32_t maxNum() const { return maxNum_; }

private:
    std::string Id_;
    std::string createrName_;
    std::string mineralName_;
    std::int32_t createrLvl_ = 0;
    std::string teamLimit_;
    std::int32_t lvlLimit_ = 0;
    std::int32_t currNum_ = 0;
    std::int32_t maxNum_ = 0;
};

}  // namespace kestoria
