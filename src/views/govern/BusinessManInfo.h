#pragma once

#include "platform/core/Value.h"

#include <string>

namespace kestoria {

// One merchant of the consortium, read from a row of its table.
struct BusinessManInfo {
    std::string id;  // a game id (kind, comma, number)
    std::string name;
    std::string info;
    std::string effectCode;  // kept, not shown
    std::string price;       // as sent
    bool isGet = false;      // hired

    [[nodiscard]] static BusinessManInfo fromRow(const platform::Value& row);
};

}  // namespace kestoria
