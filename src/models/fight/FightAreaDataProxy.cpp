/*
 * Keeps the two side lists of a war waiting room in step with the server. setData builds both
 * lists from the payload, and later pushes edit them in place: joins and leaves add or remove
 * entries, inspirations update one entry's levels. Each setter here reads its value first and
 * moves it away last; of them, only setData signals the change, through the base class.
 */
#include "models/fight/FightAreaDataProxy.h"

#include "utils/FieldReader.h"
#include "utils/RecordList.h"
#include "utils/RowLayout.h"

#include <memory>
#include <utility>

namespace kestoria {

namespace {

using A = ArmyVO;

// A side row of the payload, and the same four values from field 2 of a join push.
const RowLayout<A> sideRow{&A::Id, &A::name, &A::attInspire, &A::defInspire};
// Columns start at cell 2: id 2, name 3, attack level 4, defence level 5.
const RowLayout<A> joinPush({&A::Id, &A::name, &A::attInspire, &A::defInspire}, 2);

// Fields of the pushes.
constexpr std::size_t JOIN_OR_LEAVE = 0;
constexpr std::size_t SIDE = 1;
constexpr std::size_t MOVER_ID = 2;
constexpr std::size_t MOVER_NAME = 3;
constexpr std::size_t INSPIRED_ID = 0;
constexpr std::size_t INSPIRED_ATT = 1;
constexpr std::size_t INSPIRED_DEF = 2;
constexpr std::size_t INSPIRED_ON_ATTACK = 3;

ArmyVO::List side(const platform::Value& table, bool attacking) {
    return RecordList::of(table, [attacking](const platform::Value& row) {
        auto army = sideRow.make(row);
        army->isAtt = attacking;
        return army;
    });
}

void inspire(ArmyVO& army, const platform::Value& att, const platform::Value& def) {
    army.attInspire = FieldReader::toWhole(att);
    army.defInspire = FieldReader::toWhole(def);
    army.isInspire = true;
}

}  // namespace

void FightAreaDataProxy::setData(platform::Value payload) {
    // Both lists are built before the base setter, which takes the payload away and signals
    // listeners that may read them.
    attList_ = side(payload[ATT_PLAYERS], true);
    defList_ = side(payload[DEF_PLAYERS], false);
    DataProxy::setData(std::move(payload));
}

std::optional<std::int32_t> FightAreaDataProxy::nation(std::size_t element) const {
    return FieldReader::index(data()[element], FIRST_NATION, LAST_NATION);
}

void FightAreaDataProxy::setJionOrExitData(platform::Value push) {
    const bool attacking = FieldReader::sameValue(push[SIDE], 0);
    ArmyVO::List& list = attacking ? attList_ : defList_;
    if (FieldReader::sameValue(push[JOIN_OR_LEAVE], 1)) {
        auto army = joinPush.make(push);
        army->isAtt = attacking;
        list.push_back(std::move(army));
    } else {
        if (const auto byId = RecordList::firstWith(list, &ArmyVO::Id, push[MOVER_ID])) RecordList::removeItem(list, byId);
        // The name is looked up in the list as the id removal left it, so one push can remove two
        // entries.
        if (const auto byName = RecordList::firstWith(list, &ArmyVO::name, push[MOVER_NAME])) {
            RecordList::removeItem(list, byName);
        }
    }
    jionOrExitData_ = std::move(push);
}

void FightAreaDataProxy::setGetInspireData(platform::Value push) {
    // Only the side named by the push is searched; an unknown id changes no army, yet the push is
    // stored.
    const ArmyVO::List& list = FieldReader::isTrue(push[INSPIRED_ON_ATTACK]) ? attList_ : defList_;
    if (const auto army = RecordList::firstWith(list, &ArmyVO::Id, push[INSPIRED_ID])) {
        inspire(*army, push[INSPIRED_ATT], push[INSPIRED_DEF]);
    }
    getInspireData_ = std::move(push);
}

void FightAreaDataProxy::setSendInspireData(platform::Value reply, const std::string& nickname) {
    const platform::Value name(nickname);
    auto army = RecordList::firstWith(attList_, &ArmyVO::name, name);
    // Attackers are searched first, so a nickname present on both sides updates only the attacking
    // entry.
    if (!army) army = RecordList::firstWith(defList_, &ArmyVO::name, name);
    if (army) inspire(*army, reply[0], reply[1]);
    sendInspireData_ = std::move(reply);
}

}  // namespace kestoria
