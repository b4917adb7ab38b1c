#pragma once

#include "models/weave/TeamListVo.h"
#include "models/weave/TeamMemberVo.h"
#include "platform/core/Value.h"

#include <memory>
#include <string>
#include <vector>

namespace kestoria {

// Smelting: the smelting screen's data and the possible partners, the result of the last
// smelt, the base data, and the smelting teams with the members of the player's team. A plain
// holder filled by family 305; the team lists are made new by each reply, so records handed out
// before stay as they were. Nothing resets it.
class WeaveDataProxy {
public:
    using Teams = std::vector<std::shared_ptr<const TeamListVo>>;
    using Members = std::vector<std::shared_ptr<const TeamMemberVo>>;

    // 305/21 whole, fields 0 and 1 included: levels and rates (2 to 8), the chance button and
    // prices (9 to 12), skills (13), ores (14), partner faces (15) and the smelting level (16).
    platform::Value skillData = platform::Value::array();
    // 305/22 field 2: rows [partner id, name, level, success bonus, critical bonus].
    platform::Value memberData = platform::Value::array();
    // 305/18 without its field 0: the amount gained, then the gain flags.
    platform::Value weaveGainData = platform::Value::array();
    // 305/8 from field 2.
    platform::Value weaveBaseData = platform::Value::array();
    Members teamsMember;
    std::string teamId;

    [[nodiscard]] const Teams& teams() const { return teams_; }
    [[nodiscard]] bool isTeamCreater() const { return isTeamCreater_; }

    // One team per row of the team table, in order.
    void parseTeamsData(const platform::Value& table);
    // The 305/13 push: field 0 the player created the team (only the Boolean true), field 1 the
    // member rows, field 2 the team id (converted). A member gets `showBtn` when the player
    // created the team and the member's name is not `nickname`, the player's own.
    void parseTeamsMemberData(const platform::Value& fields, const std::string& nickname);

private:
    Teams teams_;
    bool isTeamCreater_ = false;
};

}  // namespace kestoria
