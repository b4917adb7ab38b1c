#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestoria {

// One formation on the 3 x 3 grid (blocks 1 to 9, row by row). The formation whose blocks were
// asked for last also knows the hero on each open block (BlockHeros, in the order of OpenBlocks)
// and its locked blocks: lockList from index 2 on; indexes 0 and 1 are not the client's.
// A block number outside 1 to 9 names no block, and is skipped wherever one arrives.
class Formation {
public:
    static constexpr std::int32_t FIRST_BLOCK = 1;
    static constexpr std::int32_t LAST_BLOCK = 9;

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
    // BlockHeros, which are emptied first; the lock list replaces lockList, its first two
    // entries as they came and the rest as block numbers.
    void setBlocks(const platform::Value& blockRows, const platform::Value& locks);

    // The block number a cell names, or none.
    [[nodiscard]] static std::optional<std::int32_t> blockOf(const platform::Value& cell);
};

}  // namespace kestoria
