#include "commands/Received_302.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "commands/OperationTable.h"
#include "commands/Reply.h"
#include "commands/ReplyRule.h"
#include "commands/ReplyStore.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "models/fight/FightAreaDataProxy.h"
#include "models/fight/FightGoldDataProxy.h"
#include "net/CommandCodes.h"
#include "utils/FieldReader.h"

namespace kestoria {

using namespace CommandCodes;
using platform::Value;
using D = GameDefine;
using S = ReplyStore;

namespace {

// The room payload: its side lists are made from the tables of fields 16 and 17.
ReplyRule room() {
    return std::move(ReplyRule::reply()
                         .inBox()
                         .needsTable(16)
                         .needsTable(17)
                         .store(S::from<2, &FightAreaDataProxy::setData>)
                         .raise(D::EVENT_AREA_WAR_GET_DATA_SUCESSES));
}

// A player joins or leaves: the push names the player by id and by name (fields 2 and 3).
ReplyRule joinOrLeave() {
    return std::move(ReplyRule::unchecked()
                         .needsFields(4)
                         .store(S::whole<&FightAreaDataProxy::setJionOrExitData>)
                         .raise(D::EVENT_AREA_WAR_JION_OE_EXIT_SUCESSES));
}

// Another player inspired: the push names the player by id (field 0); missing levels read as 0
// and a missing side flag, read strictly, as the defending side.
ReplyRule inspired() {
    return std::move(ReplyRule::unchecked()
                         .needsFields(1)
                         .store(S::whole<&FightAreaDataProxy::setGetInspireData>)
                         .raise(D::EVENT_AREA_WAR_GET_INSPIRE_SUCESSES));
}

ReplyRule leaveRoom() { return std::move(ReplyRule::reply().raise(D::EVENT_AREA_WAR_EXIT_SUCESSES)); }

// Field 2 is the reply's payload: the data of the own inspiration.
constexpr std::size_t PAYLOAD = 2;

}  // namespace

void Received_302::execute(const SocketEnginePackage& package) { operations().execute(package); }

const OperationTable& Received_302::operations() {
    static const OperationTable table{
        // Region war room.
        {War::AREA_ROOM, room()},
        {War::AREA_JOIN_OR_LEAVE, joinOrLeave()},
        {War::AREA_INSPIRE, &Received_302::execute_003},
        {War::AREA_INSPIRED, inspired()},
        {War::AREA_LEAVE_ROOM, leaveRoom()},
        // Farm war room.
        {War::FOOD_ROOM, room()},
        {War::FOOD_INSPIRE, &Received_302::execute_003},
        {War::FOOD_INSPIRED, inspired()},
        {War::FOOD_LEAVE_ROOM, leaveRoom()},
        {War::FOOD_JOIN_OR_LEAVE, joinOrLeave()},
        // Gold-mine war.
        {War::GOLD_ENTER, &Received_302::execute_011},
        {War::GOLD_LEAVE, ReplyRule::reply().raise(D::EVENT_GOLD_WAR_OUTWAR)},
        {War::GOLD_MOVE_OR_ATTACK, ReplyRule::reply().raise(D::EVENT_GOLD_WAR_MOVE_OR_ATT)},
        {War::GOLD_MINE, ReplyRule::reply().store(S::field<2, &FightGoldDataProxy::reseiveGold>).raise(D::EVENT_GOLD_WAR_GET_GOLD)},
        {War::GOLD_USE_COMMAND, ReplyRule::reply().raise(D::EVENT_GOLD_WAR_USE_EVENT)},
        {War::GOLD_INSPIRE, ReplyRule::reply()
                 .store({S::loose<2, &FightGoldDataProxy::inspireSucess>, S::field<1, &FightGoldDataProxy::inspireResult>})
                 .raise(D::EVENT_GOLD_WAR_INSPIRE)},
        // Pushes: a fight (the window plays its units and steps), the war map, the own state
        // (its commands and the mines to move to and to attack) and the end of the war.
        {War::GOLD_FIGHT, ReplyRule::unchecked()
                 .needsTable(4)
                 .needsTable(5)
                 .store(S::whole<&FightGoldDataProxy::fightData>)
                 .raise(D::EVENT_GOLD_WAR_WARDATA)},
        {War::GOLD_WAR_MAP, ReplyRule::unchecked()
                 .needsTable(0)
                 .store(S::whole<&FightGoldDataProxy::goldWarData>)
                 .raise(D::EVENT_GOLD_WAR_GOLDWARDATA)},
        {War::GOLD_WAR_STATE, ReplyRule::unchecked()
                 .needsTable(15)
                 .needsTable(16)
                 .needsTable(17)
                 .store(S::whole<&FightGoldDataProxy::warPersonData>)
                 .raise(D::EVENT_GOLD_WAR_WARPERSONDATA)},
        {War::GOLD_WAR_OVER, ReplyRule::unchecked().raise(D::EVENT_GOLD_WAR_WAROVER)},
        {War::GOLD_COMMAND_TARGETS, ReplyRule::reply()
                 .inBox()
                 .needsTable(2)
                 .store(S::field<2, &FightGoldDataProxy::eventData>)
                 .raise(D::EVENT_GOLD_WAR_EVENT_DATA)},
    };
    return table;
}

// A success that carries no data only says so in the self-closing box; with data it marks the
// player's own entry in the side lists.
void Received_302::execute_003(const Value& fields) {
    if (!FieldReader::succeeded(fields)) {
        Reply::showFailure(fields);
        return;
    }
    if (fields.size() <= PAYLOAD) {
        Reply::showFailure(fields, ReplyNotice::Kind::Box);
        return;
    }
    Reply::models().fightAreaProxy().setSendInspireData(FieldReader::fromField(fields, PAYLOAD),
                                                        Reply::models().playerProxy().Nickname);
    Reply::raise(D::EVENT_AREA_WAR_INSPIRE_SUCESSES);
}

// The flag is stored converted (any true value lets the war screen open), while the alert
// follows the strict reading; the event is raised in every case, after the alert.
void Received_302::execute_011(const Value& fields) {
    Reply::models().systerProxy().isGoldWar = FieldReader::isTruthy(fields[0]);
    if (!FieldReader::succeeded(fields)) Reply::showFailure(fields);
    Reply::raise(D::EVENT_GOLD_WAR_ENTERWAR);
}

}  // namespace kestoria
