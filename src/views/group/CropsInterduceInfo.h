#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <string>

namespace kestoria {

// The player's own guild as the 301/7 reply gives it, fields 2 to 16.
class CropsInterduceInfo {
public:
    std::string cropsName;
    std::string createPepole;
    std::string createTime;
    std::int32_t country = 0;
    std::int32_t cropsLevel = 0;
    std::int32_t deCodeLevel = 0;
    std::string cropsPlaceNum;  // the emblem's asset name
    std::string decodeUpgradeTip;
    bool isUpgrade = false;
    std::string cropsTZ;
    std::string cropsDJ;
    std::string cropsYZ;
    std::string cropsQFZ;
    std::string cropsBFZ;
    std::string message;

    // Refills the record from a successful reply; fields it lacks keep their values.
    void fill(const platform::Value& reply);
    void setCropsPlaceNum(std::string_view emblemId);
};

}  // namespace kestoria
