#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <string>

namespace kestoria {

// One team formed against the lobby's NPC group (a row of the 202/20 team table), read
// strictly: a column of another kind, or one the row lacks, reads as no text or 0.
class NPCTermVO {
public:
    void parseData(const platform::Value& row);

    [[nodiscard]] const std::string& id() const { return id_; }      // sent with 202/21 to join
    [[nodiscard]] const std::string& name() const { return name_; }  // the player who created it
    // The faction the team is limited to, 0 to 2; -1 none.
    [[nodiscard]] std::int32_t nation() const { return nation_; }
    // The guild the team is limited to; empty for none.
    [[nodiscard]] const std::string& group() const { return group_; }
    [[nodiscard]] std::int32_t levelLimit() const { return levelLimit_; }
    [[nodiscard]] std::int32_t currNum() const { return currNum_; }
    [[nodiscard]] std::int32_t maxNum() const { return maxNum_; }

private:
    std::string id_;
    std::string name_;
    std::int32_t nation_ = 0;
    std::string group_;
    std::int32_t levelLimit_ = 0;
    std::int32_t currNum_ = 0;
    std::int32_t maxNum_ = 0;
};

}  // namespace kestoria
