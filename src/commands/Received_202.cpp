#include "commands/Received_202.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "commands/OperationTable.h"
#include "commands/Reply.h"
#include "commands/ReplyRule.h"
#include "commands/ReplyStore.h"
#include "commands/ScreenOpener.h"
#include "models/AnnouncementProxy.h"
#include "models/SystermProxy.h"
#include "models/fight/FightTermDataProxy.h"
#include "models/term/TermDataProxy.h"
#include "utils/FieldReader.h"

namespace kestoria {

using platform::Value;
using D = GameDefine;
using S = ReplyStore;

namespace {

constexpr std::uint32_t FAMILY = 202;
constexpr std::uint32_t FARMS = 3;
constexpr std::uint32_t PLAYER_FAMILY = 200;
constexpr std::uint32_t COOLDOWNS = 6;
constexpr std::uint32_t RUNNING_EVENTS = 15;

// The conquest map reply: the map id in field 2, the map's values from field 3 on.
constexpr std::size_t CONQUEST_MAP_ID = 2;
// The battle record's two tables, its units and its steps.
constexpr std::size_t FIGHT_UNITS = 9;
constexpr std::size_t FIGHT_STEPS = 10;

// An attack: the fight id (field 2, as text) is stored and the screen told, then the state it
// changed is fetched.
ReplyRule attack(std::string_view event) {
    return std::move(ReplyRule::reply().needsFields(3).store(S::field<2, &SystermProxy::fightId>).raise(event));
}

}  // namespace

void Received_202::execute(const SocketEnginePackage& package) { operations().execute(package); }

const OperationTable& Received_202::operations() {
    static const OperationTable table{
        // World map.
        {1, ReplyRule::reply()
                .store({S::field<2, &SystermProxy::worldMapCitysData>, S::field<3, &SystermProxy::worldMapFoodsData>,
                        S::loose<4, &SystermProxy::isGoldWar>})
                .raise(D::EVENT_WORLD_MAP_UPDATA)},
        {12, ReplyRule::reply().raise(D::EVENT_MIGRATE_SUCESS).request(PLAYER_FAMILY, RUNNING_EVENTS)},
        {15, ReplyRule::reply().confirm("2012,23078").request(PLAYER_FAMILY, RUNNING_EVENTS)},
        {32, ReplyRule::reply().store(S::from<2, &SystermProxy::worldMapFoodItem>).raise(D::EVENT_GET_WORLD_FOOD_DATA)},
        {33, ReplyRule::reply().confirm("2012,23079").raise(D::EVENT_COLLECTION_DRAWSLARYBACK)},
        {34, ReplyRule::reply().confirm("2012,23080").request(PLAYER_FAMILY, RUNNING_EVENTS)},
        {35, &Received_202::execute_035},
        // Region pages.
        {2, ReplyRule::reply()
                .store({S::field<2, &SystermProxy::areaToatalBlock>, S::field<3, &SystermProxy::areaName>,
                        S::field<4, &SystermProxy::citys>})
                .raise(D::EVENT_AREA_UPDATA)},
        {16, ReplyRule::reply()
                 .store(S::from<2, &SystermProxy::palyerCithInfo>)
                 .raise(D::EVENT_CITY_PALYER_INFO_UPDATA)},
        {3, ReplyRule::reply()
                .store({S::field<2, &SystermProxy::foods>, S::strict<3, &SystermProxy::currAreaMineNum>})
                .raise(D::EVENT_FOOD_UPDATA)},
        {36, ReplyRule::reply()
                 .store({S::strict<2, &SystermProxy::areaMineNum>, S::field<3, &SystermProxy::mines>})
                 .raise(D::EVENT_GET_MINES_DATA_SUCESSES)},
        {17, ReplyRule::reply().raise(D::EVENT_DORP_FOOD_SUCESS).request(FAMILY, FARMS)},
        {18, ReplyRule::reply().raise(D::EVENT_DROP_MINE_SUCESSES)},
        // Conquest.
        {4, &Received_202::execute_004},
        {31, ReplyRule::reply().store(S::from<2, &SystermProxy::passMapReward>).raise(D::EVENT_GET_PASS_MAP_REWARD)},
        {10, ReplyRule::reply().store(S::from<2, &SystermProxy::npc>).raise(D::EVENT_NPC_UPDATA)},
        {11, ReplyRule::reply().store(S::field<2, &SystermProxy::npc_fight_info>).raise(D::EVENT_NPC_FIGHT_INFO_UPDATA)},
        // Attacks and the battle record.
        {5, attack(D::EVENT_TAKE_FOOD_SUCESS).request(FAMILY, FARMS).request(PLAYER_FAMILY, COOLDOWNS)},
        {6, attack(D::EVENT_TAKE_MINE_SUCESSES).request(PLAYER_FAMILY, COOLDOWNS)},
        {7, attack(D::EVENT_TAKE_NPC_SUCESSES).request(PLAYER_FAMILY, COOLDOWNS)},
        {8, attack(D::EVENT_TAKE_PLAYER_SUCESSES).request(PLAYER_FAMILY, COOLDOWNS)},
        // The playback walks the units and the steps, so a record without them is no record.
        {9, ReplyRule::reply()
                .needsTable(FIGHT_UNITS)
                .needsTable(FIGHT_STEPS)
                .store(S::from<2, &SystermProxy::fightData>)
                .raise(D::EVENT_GET_FIGHT_DATA_SUCESSES)},
        // Team lobby.
        {19, ReplyRule::reply().store(&Received_202::storeNpcGroup).raise(D::EVENT_TERM_GET_NPC_GROUP_INFO)},
        {20, ReplyRule::reply()
                 .needsTable(2)
                 .store(S::field<2, &TermDataProxy::parseTermsData>)
                 .raise(D::EVENT_TERM_GET_NPC_GROUP_LIST)},
        {21, ReplyRule::reply().raise(D::EVENT_TERM_JOIN_TERM)},
        // The members of the player's team, a push.
        {22, ReplyRule::unchecked()
                 .needsTable(1)
                 .store(S::whole<&TermDataProxy::parseTermMembersData>)
                 .raise(D::EVENT_TERM_GET_TERM_INFO)},
        // Creating a team: the lobby enables its create buttons again before a failure's text.
        {23, ReplyRule::reply()
                 .needsFields(3)
                 .store(S::strict<2, &TermDataProxy::termId>)
                 .raise(D::EVENT_TERM_CRATE)
                 .raiseBeforeText(D::EVENT_DISABLE_BUTTON)},
        {24, ReplyRule::reply().raise(D::EVENT_TERM_EXIT)},
        {25, ReplyRule::reply().raise(D::EVENT_TERM_DISBAND)},
        {26, ReplyRule::reply().raise(D::EVENT_TERM_KICK)},
        {27, ReplyRule::reply().raise(D::EVENT_TERM_CHANGE_POSITION)},
        {28, ReplyRule::reply().raise(D::EVENT_TERM_START_ATTACK)},
        // The team-battle record, a push: armies and actions must be tables.
        {29, ReplyRule::unchecked()
                 .needsTable(0)
                 .needsTable(1)
                 .needsTable(2)
                 .store(S::whole<&FightTermDataProxy::setData>)
                 .raise(D::EVENT_TERM_FIGHT_DATA)},
        // Out of the team, a push that carries nothing to read.
        {30, ReplyRule::unchecked().raise(D::EVENT_TERM_OUT)},
        // Auto-battle; a failed state reply is dropped without a word.
        {38, ReplyRule::reply().raise(D::EVENT_AUTOBATTLE_START_SUCCESS)},
        {39, ReplyRule::reply().raise(D::EVENT_AUTOBATTLE_END_SUCCESS)},
        {40, ReplyRule::reply()
                 .noText()
                 .store(S::whole<&AnnouncementProxy::autoBattleInfo>)
                 .raise(D::EVENT_GET_AUTOBATTLE_INFO_SUCCESS)},
    };
    return table;
}

// The conquest map: the map id comes off the list with the flag and the text, and the rest, the
// map's own values, goes to the map screen. Nothing is stored and no event is raised.
void Received_202::execute_004(const Value& fields) {
    if (!FieldReader::succeeded(fields)) {
        Reply::showFailure(fields);
        return;
    }
    if (fields.size() <= CONQUEST_MAP_ID) return;  // no map to open: a failure without a text
    const std::string mapId = FieldReader::toText(fields[CONQUEST_MAP_ID]);
    ScreenOpener::showConquest(mapId, FieldReader::fromField(fields, CONQUEST_MAP_ID + 1));
}

// Giving up a farm site answers with a server text either way: field 2 on success.
void Received_202::execute_035(const Value& fields) {
    Reply::showFailure(fields, ReplyNotice::Kind::Alert, FieldReader::succeeded(fields) ? 2 : 1);
}

void Received_202::storeNpcGroup(const Value& fields) {
    Reply::models().termProxy().npcInfo().parseData(FieldReader::fromField(fields, 2));
}

}  // namespace kestoria
