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
#include "net/CommandCodes.h"
#include "utils/FieldReader.h"

namespace kestoria {

using namespace CommandCodes;
using platform::Value;
using D = GameDefine;
using S = ReplyStore;

namespace {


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
        {World::WORLD_MAP, ReplyRule::reply()
                .store({S::field<2, &SystermProxy::worldMapCitysData>, S::field<3, &SystermProxy::worldMapFoodsData>,
                        S::loose<4, &SystermProxy::isGoldWar>})
                .raise(D::EVENT_WORLD_MAP_UPDATA)},
        {World::MIGRATE, ReplyRule::reply().raise(D::EVENT_MIGRATE_SUCESS).request(Player::FAMILY, Player::RUNNING_EVENTS)},
        {World::REGION_WAR, ReplyRule::reply().confirm("2012,23078").request(Player::FAMILY, Player::RUNNING_EVENTS)},
        {World::WORLD_FARM_CARD, ReplyRule::reply().store(S::from<2, &SystermProxy::worldMapFoodItem>).raise(D::EVENT_GET_WORLD_FOOD_DATA)},
        {World::RUSH_FARM_SITE, ReplyRule::reply().confirm("2012,23079").raise(D::EVENT_COLLECTION_DRAWSLARYBACK)},
        {World::OCCUPY_FARM_SITE, ReplyRule::reply().confirm("2012,23080").request(Player::FAMILY, Player::RUNNING_EVENTS)},
        {World::DROP_FARM_SITE, &Received_202::execute_035},
        // Region pages.
        {World::REGION_PAGE, ReplyRule::reply()
                .store({S::field<2, &SystermProxy::areaToatalBlock>, S::field<3, &SystermProxy::areaName>,
                        S::field<4, &SystermProxy::citys>})
                .raise(D::EVENT_AREA_UPDATA)},
        {World::CITY_CARD, ReplyRule::reply()
                 .store(S::from<2, &SystermProxy::palyerCithInfo>)
                 .raise(D::EVENT_CITY_PALYER_INFO_UPDATA)},
        {World::FARMS, ReplyRule::reply()
                .store({S::field<2, &SystermProxy::foods>, S::strict<3, &SystermProxy::currAreaMineNum>})
                .raise(D::EVENT_FOOD_UPDATA)},
        {World::MINES, ReplyRule::reply()
                 .store({S::strict<2, &SystermProxy::areaMineNum>, S::field<3, &SystermProxy::mines>})
                 .raise(D::EVENT_GET_MINES_DATA_SUCESSES)},
        {World::DROP_FOOD, ReplyRule::reply().raise(D::EVENT_DORP_FOOD_SUCESS).request(World::FAMILY, World::FARMS)},
        {World::DROP_MINE, ReplyRule::reply().raise(D::EVENT_DROP_MINE_SUCESSES)},
        // Conquest.
        {World::CONQUEST_MAP, &Received_202::execute_004},
        {World::MAP_GIFT, ReplyRule::reply().store(S::from<2, &SystermProxy::passMapReward>).raise(D::EVENT_GET_PASS_MAP_REWARD)},
        // A refused card is told as well: the map counts the answers to its taps.
        {World::NPC_CARD, ReplyRule::reply()
                .store(S::from<2, &SystermProxy::npc>)
                .raise(D::EVENT_NPC_UPDATA)
                .raiseAfterText(D::EVENT_NPC_UPDATA_ERROR)},
        {World::NPC_FIGHTS, ReplyRule::reply().store(S::field<2, &SystermProxy::npc_fight_info>).raise(D::EVENT_NPC_FIGHT_INFO_UPDATA)},
        // Attacks and the battle record.
        {World::TAKE_FOOD, attack(D::EVENT_TAKE_FOOD_SUCESS).request(World::FAMILY, World::FARMS).request(Player::FAMILY, Player::COOLDOWNS)},
        {World::TAKE_MINE, attack(D::EVENT_TAKE_MINE_SUCESSES).request(Player::FAMILY, Player::COOLDOWNS)},
        {World::TAKE_NPC, attack(D::EVENT_TAKE_NPC_SUCESSES).request(Player::FAMILY, Player::COOLDOWNS)},
        {World::TAKE_PLAYER, attack(D::EVENT_TAKE_PLAYER_SUCESSES).request(Player::FAMILY, Player::COOLDOWNS)},
        // The playback walks the units and the steps, so a record without them is no record.
        {World::BATTLE_RECORD, ReplyRule::reply()
                .needsTable(FIGHT_UNITS)
                .needsTable(FIGHT_STEPS)
                .store(S::from<2, &SystermProxy::fightData>)
                .raise(D::EVENT_GET_FIGHT_DATA_SUCESSES)},
        // Team lobby.
        {World::NPC_GROUP, ReplyRule::reply().store(&Received_202::storeNpcGroup).raise(D::EVENT_TERM_GET_NPC_GROUP_INFO)},
        {World::TEAM_LIST, ReplyRule::reply()
                 .needsTable(2)
                 .store(S::field<2, &TermDataProxy::parseTermsData>)
                 .raise(D::EVENT_TERM_GET_NPC_GROUP_LIST)},
        {World::JOIN_TEAM, ReplyRule::reply().raise(D::EVENT_TERM_JOIN_TERM)},
        // The members of the player's team, a push.
        {World::TEAM_MEMBERS, ReplyRule::unchecked()
                 .needsTable(1)
                 .store(S::whole<&TermDataProxy::parseTermMembersData>)
                 .raise(D::EVENT_TERM_GET_TERM_INFO)},
        // Creating a team: the lobby enables its create buttons again before a failure's text.
        {World::CREATE_TEAM, ReplyRule::reply()
                 .needsFields(3)
                 .store(S::strict<2, &TermDataProxy::termId>)
                 .raise(D::EVENT_TERM_CRATE)
                 .raiseBeforeText(D::EVENT_DISABLE_BUTTON)},
        {World::LEAVE_TEAM, ReplyRule::reply().raise(D::EVENT_TERM_EXIT)},
        {World::DISBAND_TEAM, ReplyRule::reply().raise(D::EVENT_TERM_DISBAND)},
        {World::KICK_MEMBER, ReplyRule::reply().raise(D::EVENT_TERM_KICK)},
        {World::MOVE_MEMBER, ReplyRule::reply().raise(D::EVENT_TERM_CHANGE_POSITION)},
        {World::START_TEAM_ATTACK, ReplyRule::reply().raise(D::EVENT_TERM_START_ATTACK)},
        // The team-battle record, a push: armies and actions must be tables.
        {World::TEAM_BATTLE_RECORD, ReplyRule::unchecked()
                 .needsTable(0)
                 .needsTable(1)
                 .needsTable(2)
                 .store(S::whole<&FightTermDataProxy::setData>)
                 .raise(D::EVENT_TERM_FIGHT_DATA)},
        // Out of the team, a push that carries nothing to read.
        {World::TEAM_OUT, ReplyRule::unchecked().raise(D::EVENT_TERM_OUT)},
        // Auto-battle; a failed state reply is dropped without a word.
        {World::START_AUTO_BATTLE, ReplyRule::reply().raise(D::EVENT_AUTOBATTLE_START_SUCCESS)},
        {World::STOP_AUTO_BATTLE, ReplyRule::reply().raise(D::EVENT_AUTOBATTLE_END_SUCCESS)},
        {World::AUTO_BATTLE_STATE, ReplyRule::reply()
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
