#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kestoria {

// One formation on the 3 x 3 grid (blocks 1 to 9, row by row). The formation whose blocks were
// asked for last also knows the hero on each open block (BlockHeros, in the order of OpenBlocks)
// and its locked blocks: lockList from index 2 on; indexes 0 and 1 are not the client's.
class Formation {
public:
    std::string Id;
    bool IsDefault = false;
    std::string Name;
    std::string Lv;
    std::string Introduction;
    std::vector<std::int32_t> OpenBlocks;
    std::vector<std::string> BlockHeros;
    platform::Value lockList = platform::Value::array();

    // A row of the formation list (206/3), 6 columns: Id, IsDefault, Name, Lv, Introduction and
    // a nested table whose column 0 of each row is an open block.
    [[nodiscard]] static std::shared_ptr<Formation> fromRow(const platform::Value& row);

    // The blocks reply (206/4): the rows (block number, hero id) refill OpenBlocks and
    // BlockHeros, which are emptied first; the lock list replaces lockList.
    void setBlocks(const platform::Value& blockRows, const platform::Value& locks);
};

}  // namespace kestoria
