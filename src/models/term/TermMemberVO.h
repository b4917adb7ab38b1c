#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <string>

namespace kestoria {

// One member of the player's team (a row of the 202/22 member table), read strictly: a column
// of another kind, or one the row lacks, reads as no text, 0 or false.
class TermMemberVO {
public:
    void parseData(const platform::Value& row);

    [[nodiscard]] std::int32_t id() const { return id_; }  // sent with 202/26 and 202/27
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] std::int32_t level() const { return level_; }
    [[nodiscard]] bool isFull() const { return isFull_; }  // the member's "full" marker

private:
    std::int32_t id_ = 0;
    std::string name_;
    std::int32_t level_ = 0;
    bool isFull_ = false;
};

}  // namespace kestoria
