#pragma once

#include "models/term/NPCGroupInfoVO.h"
#include "models/term/NPCTermVO.h"
#include "models/term/TermMemberVO.h"
#include "platform/core/Value.h"

#include <memory>
#include <string>
#include <vector>

namespace kestoria {

// The team lobby of a conquest group fight: the group, the teams formed against it and the
// members of the player's team, filled by family 202. The group is one record refilled in place
// by every reply; each team or member reply makes a new list of new records, so a list a screen
// copied earlier keeps its records. Nothing resets it.
class TermDataProxy {
public:
    using Terms = std::vector<std::shared_ptr<const NPCTermVO>>;
    using TermMembers = std::vector<std::shared_ptr<const TermMemberVO>>;

    // The id of the player's team: set after creating (202/23) and by the lobby after joining;
    // sent with 202/24 to 202/28; kept after the player has left.
    std::string termId;

    [[nodiscard]] NPCGroupInfoVO& npcInfo() { return npcInfo_; }
    [[nodiscard]] const NPCGroupInfoVO& npcInfo() const { return npcInfo_; }
    [[nodiscard]] const Terms& terms() const { return terms_; }
    [[nodiscard]] const TermMembers& termMembers() const { return termMembers_; }
    [[nodiscard]] bool isTermCreater() const { return isTermCreater_; }

    // One team per row of the 202/20 team table, in order; a value that is not a table gives none.
    void parseTermsData(const platform::Value& table);
    // The 202/22 push: field 0 the player leads the team (only the Boolean true), field 1 the
    // member table, one member per row in order.
    void parseTermMembersData(const platform::Value& fields);

private:
    NPCGroupInfoVO npcInfo_;
    Terms terms_;
    TermMembers termMembers_;
    bool isTermCreater_ = false;
};

}  // namespace kestoria
