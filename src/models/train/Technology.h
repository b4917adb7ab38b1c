#pragma once

#include "platform/core/Value.h"
#include "views/store/info/BasicListInfo.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kestoria {

// One of the player's technologies; its id is what research sends and names its picture.
class Technology : public BasicListInfo {
public:
    std::string Id;
    std::string Name;
    std::string Lv;
    std::string RequireLv;
    std::string ExploitNum;  // merit cost of the next level; "0" at the top level
    std::int32_t MinuteNum = 0;  // research time in minutes
    std::string Introduction;

    // A row of the technology list (206/1), 7 columns: Id, Name, Lv, RequireLv, ExploitNum,
    // MinuteNum, Introduction.
    [[nodiscard]] static std::shared_ptr<Technology> fromRow(const platform::Value& row);
};

}  // namespace kestoria
