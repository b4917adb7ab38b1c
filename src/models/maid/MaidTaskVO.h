#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kestoria {

// One automated task of the maid, made from a row of the maid state's task table (every column
// converted), or empty: the add-task slot, and the task that the player is setting up. A row
// that lacks a column leaves that field at its start value.
class MaidTaskVO {
public:
    std::string type;    // "9003,0001" to "9003,0009"
    std::string target;  // what the task works on; player text, escaped where it goes into markup
    // 0 running, 1 and 2 stopped (1 with the reason in `intro`), -1 made by the client and not yet
    // confirmed by the server.
    std::int32_t state = -1;
    double CD = 0;  // end of the running task, server-clock milliseconds
    std::int32_t count = 0;
    std::string intro;
    bool isAdd = false;  // the add-task slot

    // Columns: type, target, state, CD, count, intro.
    [[nodiscard]] static std::shared_ptr<MaidTaskVO> fromRow(const platform::Value& row);
};

}  // namespace kestoria
