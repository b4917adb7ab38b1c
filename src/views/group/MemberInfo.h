#pragma once

#include "platform/core/Value.h"
#include "views/store/info/BasicListInfo.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kestoria {

// One member of the player's guild (a row of the 301/5 reply's table).
class MemberInfo : public BasicListInfo {
public:
    std::string memberNumber;
    std::string memberName;
    std::string cityFace;
    std::int32_t meberLevel = 0;
    std::string memberJob;
    std::string memberCropsName;
    std::string memberCropsPosition;
    std::int32_t cropsContribute = 0;
    std::string cropsJop;
    std::int32_t cropsContributeRanking = 0;
    std::string leaveWords;
    std::int32_t outTime = 0;

    // A row of the member table, columns 0 to 11; a short row keeps the defaults of the rest.
    [[nodiscard]] static std::shared_ptr<MemberInfo> fromRow(const platform::Value& row);
    [[nodiscard]] std::string get_list_label() override { return memberName; }
};

}  // namespace kestoria
