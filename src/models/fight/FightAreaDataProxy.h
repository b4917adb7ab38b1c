#pragma once

#include "models/DataProxy.h"
#include "models/fight/ArmyVO.h"
#include "platform/core/Value.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace kestoria {

// The waiting room of the region war and the farm war: the payload of the room (302/1, 302/6,
// from field 2) and the two side lists made from it, which the pushes of joins, leaves and
// inspirations then change in place. Each setter changes the lists first and then keeps the list
// it was given; a push for a player who is in neither list changes nothing but is kept all the
// same. Before the first payload both side lists are empty.
class FightAreaDataProxy : public DataProxy {
public:
    // Elements of the payload.
    static constexpr std::size_t ATT_NATION = 3;
    static constexpr std::size_t DEF_NATION = 4;
    static constexpr std::size_t ATT_PLAYERS = 14;
    static constexpr std::size_t DEF_PLAYERS = 15;
    // The factions of a region war.
    static constexpr std::int32_t FIRST_NATION = 0;
    static constexpr std::int32_t LAST_NATION = 2;

    // New side lists from the payload's elements 14 and 15 ([id, name, attack inspiration,
    // defence inspiration] rows), then the payload is kept and signalled.
    void setData(platform::Value payload) override;

    [[nodiscard]] const ArmyVO::List& attList() const { return attList_; }
    [[nodiscard]] const ArmyVO::List& defList() const { return defList_; }

    // A region war's attacking or defending faction (elements 3 and 4), when it is one of the
    // three; the farm war has texts there, which give none.
    [[nodiscard]] std::optional<std::int32_t> nation(std::size_t element) const;

    // A join or a leave, whole: [1 join | other leave, 0 attacking | other defending, id, name,
    // attack inspiration, defence inspiration]. A join appends a new entry (a second join of the
    // same id a second one); a leave removes the first entry with that id and then the first
    // remaining one with that name, both compared by value.
    [[nodiscard]] const platform::Value& jionOrExitData() const { return jionOrExitData_; }
    void setJionOrExitData(platform::Value push);

    // Another player inspired, whole: [id, attack inspiration, defence inspiration, attacking
    // (only the Boolean true)]. The entry of that id on that side takes the levels and is marked.
    [[nodiscard]] const platform::Value& getInspireData() const { return getInspireData_; }
    void setGetInspireData(platform::Value push);

    // The player's own inspiration, from field 2: [attack inspiration, defence inspiration, four
    // effect flags]. The entry named `nickname`, looked for among the attackers first, takes the
    // levels and is marked.
    [[nodiscard]] const platform::Value& sendInspireData() const { return sendInspireData_; }
    void setSendInspireData(platform::Value reply, const std::string& nickname);

private:
    ArmyVO::List attList_;
    ArmyVO::List defList_;
    platform::Value jionOrExitData_;
    platform::Value getInspireData_;
    platform::Value sendInspireData_;
};

}  // namespace kestoria
