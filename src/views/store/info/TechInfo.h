#pragma once

#include "platform/core/Value.h"
#include "views/store/info/BasicListInfo.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kestoria {

// One guild technology, or one technology that a maid may research. Its code, two parts joined
// by a comma, is what contributions and research tasks send and names its picture.
class TechInfo : public BasicListInfo {
public:
    std::string techNumber;
    std::string techName;
    std::int32_t techLevel = 0;
    std::string techNeed;  // requirement of the next level
    std::int32_t currentProcess = 0;
    std::int32_t upgradeProcess = 0;
    std::string techInterduce;
    bool isDefault = false;  // the guild's default technology

    // A row of the guild technologies (301/6, field 4), 8 columns from techNumber to isDefault.
    [[nodiscard]] static std::shared_ptr<TechInfo> fromGuildRow(const platform::Value& row);
    // A row of the maid's research choices (303/7, field 2): techNumber, techName, techInterduce.
    [[nodiscard]] static std::shared_ptr<TechInfo> fromMaidRow(const platform::Value& row);

    // The asset class of its picture: "tech_" and the code with its comma made "_" (3001,0002 gives
    // "tech_3001_0002").
    [[nodiscard]] std::string geturl() const;
};

}  // namespace kestoria
