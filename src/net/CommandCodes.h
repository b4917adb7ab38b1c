#pragma once

#include <cstdint>

// The command codes of the game server: every family (Command1) and its operations (Command2).
// A request and its reply share one operation number; a push is named like a reply.
//
// This is the one table of them. A new operation, or a family the client has not used yet, is
// added here, in number order, and senders and handlers name it from here: no screen, handler
// or controller defines a code of its own or writes a bare number.
namespace kestoria::CommandCodes {

// The server clock; the keep-alive asks for it too.
namespace Clock {
inline constexpr std::uint32_t FAMILY = 100;
inline constexpr std::uint32_t SERVER_TIME = 1;
}  // namespace Clock

// Logging in and entering the game, the character, the player's status and cooldowns, unlocked
// features, the tutorial, speed-ups, orders and build queues, running events, the account.
namespace Player {
inline constexpr std::uint32_t FAMILY = 200;
inline constexpr std::uint32_t OLD_LOGIN = 1;
inline constexpr std::uint32_t CHECK_NAME = 3;
inline constexpr std::uint32_t CREATE_PLAYER = 4;
inline constexpr std::uint32_t PLAYER_STATUS = 5;  // a push
inline constexpr std::uint32_t COOLDOWNS = 6;
inline constexpr std::uint32_t UNLOCKED_FEATURES = 7;  // a push
inline constexpr std::uint32_t SPEED_UP = 8;           // finish a cooldown at once; the reply echoes the request id
inline constexpr std::uint32_t TUTORIAL_STEP = 9;      // a push
inline constexpr std::uint32_t GIFT = 10;              // a push
inline constexpr std::uint32_t CITY_MESSAGE = 11;      // a message on the player's own city
inline constexpr std::uint32_t BUY_ORDERS = 12;
inline constexpr std::uint32_t VIP_DATA = 13;
inline constexpr std::uint32_t OPEN_BUILD_QUEUE = 14;
inline constexpr std::uint32_t RUNNING_EVENTS = 15;
inline constexpr std::uint32_t TUTORIAL_STEP_DONE = 16;
inline constexpr std::uint32_t SKIP_TUTORIAL = 17;
inline constexpr std::uint32_t RECOMMEND_CODE = 18;
inline constexpr std::uint32_t MODIFY_PASSWORD = 19;
inline constexpr std::uint32_t TOP_UP_STORE_DATA = 20;
inline constexpr std::uint32_t TOP_UP_ORDER = 22;
inline constexpr std::uint32_t CONNECTION_LOGIN = 23;
inline constexpr std::uint32_t ENTER_GAME = 24;
inline constexpr std::uint32_t BIND_INFO = 26;
inline constexpr std::uint32_t BIND_ACCOUNT = 27;
inline constexpr std::uint32_t TOP_UP_PACKAGES = 30;
}  // namespace Player

namespace Chat {
inline constexpr std::uint32_t FAMILY = 201;
inline constexpr std::uint32_t PLAIN_LINE = 1;  // a line without a chosen channel
inline constexpr std::uint32_t SYSTEM_MESSAGE = 2;  // a push
inline constexpr std::uint32_t ENTER_CHAT = 4;
inline constexpr std::uint32_t HISTORY = 5;
inline constexpr std::uint32_t SEND = 6;
inline constexpr std::uint32_t INCOMING_LINE = 7;  // a push
}  // namespace Chat

// The world map, region pages (cities, farms, mines), conquest maps and NPCs, attacks and their
// battle records, the team lobby and auto-battle.
namespace World {
inline constexpr std::uint32_t FAMILY = 202;
inline constexpr std::uint32_t WORLD_MAP = 1;
inline constexpr std::uint32_t REGION_PAGE = 2;  // a page of player cities
inline constexpr std::uint32_t FARMS = 3;
inline constexpr std::uint32_t CONQUEST_MAP = 4;
inline constexpr std::uint32_t TAKE_FOOD = 5;    // occupy a farm
inline constexpr std::uint32_t TAKE_MINE = 6;    // occupy a mine
inline constexpr std::uint32_t TAKE_NPC = 7;     // attack an NPC
inline constexpr std::uint32_t TAKE_PLAYER = 8;  // attack a player's city
inline constexpr std::uint32_t BATTLE_RECORD = 9;
inline constexpr std::uint32_t NPC_CARD = 10;
inline constexpr std::uint32_t NPC_FIGHTS = 11;  // an NPC's recorded fights
inline constexpr std::uint32_t MIGRATE = 12;
inline constexpr std::uint32_t REGION_WAR = 15;
inline constexpr std::uint32_t CITY_CARD = 16;  // a player's city card
inline constexpr std::uint32_t DROP_FOOD = 17;  // give up a farm
inline constexpr std::uint32_t DROP_MINE = 18;  // give up a mine
inline constexpr std::uint32_t NPC_GROUP = 19;  // the NPC group of a team fight
inline constexpr std::uint32_t TEAM_LIST = 20;  // the teams formed against that group
inline constexpr std::uint32_t JOIN_TEAM = 21;
inline constexpr std::uint32_t TEAM_MEMBERS = 22;  // a push
inline constexpr std::uint32_t CREATE_TEAM = 23;
inline constexpr std::uint32_t LEAVE_TEAM = 24;
inline constexpr std::uint32_t DISBAND_TEAM = 25;
inline constexpr std::uint32_t KICK_MEMBER = 26;
inline constexpr std::uint32_t MOVE_MEMBER = 27;
inline constexpr std::uint32_t START_TEAM_ATTACK = 28;
inline constexpr std::uint32_t TEAM_BATTLE_RECORD = 29;  // a push
inline constexpr std::uint32_t TEAM_OUT = 30;            // a push: the player is out of the team
inline constexpr std::uint32_t MAP_GIFT = 31;            // claim the conquest map's gift
inline constexpr std::uint32_t WORLD_FARM_CARD = 32;
inline constexpr std::uint32_t RUSH_FARM_SITE = 33;
inline constexpr std::uint32_t OCCUPY_FARM_SITE = 34;
inline constexpr std::uint32_t DROP_FARM_SITE = 35;
inline constexpr std::uint32_t MINES = 36;  // a page of gold mines
inline constexpr std::uint32_t START_AUTO_BATTLE = 38;
inline constexpr std::uint32_t STOP_AUTO_BATTLE = 39;
inline constexpr std::uint32_t AUTO_BATTLE_STATE = 40;
}  // namespace World

// The city's buildings.
namespace Building {
inline constexpr std::uint32_t FAMILY = 203;
inline constexpr std::uint32_t BUILDINGS = 1;  // a push, also the answer to ASK_BUILDINGS
inline constexpr std::uint32_t UPGRADE_INFO = 2;
inline constexpr std::uint32_t UPGRADE = 3;
inline constexpr std::uint32_t ASK_BUILDINGS = 4;
}  // namespace Building

// Hero lists, one hero's details, hiring, training, power-up, retraining and hero seats. The
// replies about one hero name it by the request id they echo.
namespace Hero {
inline constexpr std::uint32_t FAMILY = 204;
inline constexpr std::uint32_t SHORT_HERO_LIST = 1;
inline constexpr std::uint32_t DETAILS = 2;
inline constexpr std::uint32_t TRAINING_STATE = 3;
inline constexpr std::uint32_t IGNORED = 4;  // accepted and ignored
inline constexpr std::uint32_t POWER_UP_STATE = 5;
inline constexpr std::uint32_t START_TRAIN = 6;
inline constexpr std::uint32_t HIRE_LIST = 7;
inline constexpr std::uint32_t HIRE = 8;
inline constexpr std::uint32_t DISMISS = 9;
inline constexpr std::uint32_t CHANGE_TRAIN_MODE = 10;
inline constexpr std::uint32_t POWER_UP_ROLL = 11;
inline constexpr std::uint32_t KEEP_POWER_UP = 12;  // keep the bonuses held
inline constexpr std::uint32_t TAKE_POWER_UP = 13;  // take the rolled bonuses
inline constexpr std::uint32_t RETRAIN = 14;
inline constexpr std::uint32_t BUY_TRAIN_PLACE = 15;
inline constexpr std::uint32_t STOP_TRAIN = 16;
inline constexpr std::uint32_t INSPIRE = 17;
inline constexpr std::uint32_t COMBAT_VALUES = 18;
inline constexpr std::uint32_t TRAINING_HEROES = 19;
inline constexpr std::uint32_t COMBAT_LIST = 20;  // the hero list with combat values
inline constexpr std::uint32_t UNTRAINED_HEROES = 21;
inline constexpr std::uint32_t ALL_HEROES = 22;
inline constexpr std::uint32_t FULL_HERO_LIST = 24;
inline constexpr std::uint32_t BUY_SEAT = 25;
}  // namespace Hero

// The levy and its events, soldiers, the grain market, dispatching, caravans, the limited-time
// event and worship.
namespace Collection {
inline constexpr std::uint32_t FAMILY = 205;
inline constexpr std::uint32_t LEVY_DATA = 1;
inline constexpr std::uint32_t LEVY = 2;
inline constexpr std::uint32_t EXTRA_TAX = 3;
inline constexpr std::uint32_t COLLECT = 4;  // collect the free soldiers
inline constexpr std::uint32_t ENLIST = 5;
inline constexpr std::uint32_t MARKET_DATA = 6;
inline constexpr std::uint32_t TRADE = 7;  // trade grain
inline constexpr std::uint32_t SOLDIER_DATA = 8;
inline constexpr std::uint32_t ANSWER = 9;  // answer the levy event
inline constexpr std::uint32_t DISPATCH_LIST = 10;
inline constexpr std::uint32_t DISPATCH = 11;
inline constexpr std::uint32_t TAKE_FIND = 12;
inline constexpr std::uint32_t SELL_FIND = 13;
inline constexpr std::uint32_t CARAVAN_DATA = 14;  // a push, as are 15 and 17 to 20
inline constexpr std::uint32_t CARAVAN_PASS_CHANGE = 15;
inline constexpr std::uint32_t SEND_CARAVAN = 16;
inline constexpr std::uint32_t CARAVAN_ACCEPT = 17;
inline constexpr std::uint32_t CARAVAN_REFUSE = 18;
inline constexpr std::uint32_t CARAVAN_CANCEL = 19;
inline constexpr std::uint32_t FORCE_PASS = 20;
inline constexpr std::uint32_t EVENT_DATA = 21;
inline constexpr std::uint32_t CLAIM_EVENT = 22;
inline constexpr std::uint32_t BOOST = 23;  // boost loyalty
inline constexpr std::uint32_t WORSHIP_DATA = 24;
inline constexpr std::uint32_t WORSHIP = 25;
}  // namespace Collection

// Technologies and research, formations and placing heroes.
namespace Army {
inline constexpr std::uint32_t FAMILY = 206;
inline constexpr std::uint32_t TECH_LIST = 1;
inline constexpr std::uint32_t RESEARCH = 2;
inline constexpr std::uint32_t FORMATION_LIST = 3;
inline constexpr std::uint32_t FORMATION_BLOCKS = 4;
inline constexpr std::uint32_t SET_DEFAULT = 5;
inline constexpr std::uint32_t PLACE_HERO = 6;
inline constexpr std::uint32_t HERO_MOVED = 7;  // a push, told as PLACE_HERO
inline constexpr std::uint32_t OWN_HEROES = 8;
}  // namespace Army

// The warehouse, enhancing and binding, the items of heroes, item details, the shop and black
// market, enchanting.
namespace Store {
inline constexpr std::uint32_t FAMILY = 207;
inline constexpr std::uint32_t ENHANCE = 2;
inline constexpr std::uint32_t DEGRADE = 3;
inline constexpr std::uint32_t BIND = 4;
inline constexpr std::uint32_t UNBIND = 5;
inline constexpr std::uint32_t CANCEL_UNBIND = 6;
inline constexpr std::uint32_t WAREHOUSE_LIST = 7;
inline constexpr std::uint32_t BUY_SLOT = 8;
inline constexpr std::uint32_t SELL = 9;
inline constexpr std::uint32_t CLAIM = 10;      // claim a held item
inline constexpr std::uint32_t HERO_ITEMS = 11;  // a push naming its hero by the echoed id
inline constexpr std::uint32_t WEARABLE = 12;    // the items a hero can wear
inline constexpr std::uint32_t EQUIP = 13;
inline constexpr std::uint32_t UNEQUIP = 14;
inline constexpr std::uint32_t SHOP_LIST = 15;
inline constexpr std::uint32_t MARKET_LIST = 16;  // the black market
inline constexpr std::uint32_t BUY_SHOP = 17;
inline constexpr std::uint32_t BUY_MARKET = 18;
inline constexpr std::uint32_t DETAILS = 19;
inline constexpr std::uint32_t ENHANCE_LIST = 20;
inline constexpr std::uint32_t ENCHANT_LIST = 21;
inline constexpr std::uint32_t ENCHANT = 22;
inline constexpr std::uint32_t DISENCHANT = 23;
inline constexpr std::uint32_t REVERSE = 24;
}  // namespace Store

// Quests: the main ones and the daily ones.
namespace Task {
inline constexpr std::uint32_t FAMILY = 208;
inline constexpr std::uint32_t MAIN_LIST = 1;
inline constexpr std::uint32_t DAY_LIST = 2;
inline constexpr std::uint32_t MAIN_ACCEPT = 3;
inline constexpr std::uint32_t MAIN_CANCEL = 4;
inline constexpr std::uint32_t MAIN_CLAIM = 5;
inline constexpr std::uint32_t REFRESH = 6;  // refresh the daily list for rubies
inline constexpr std::uint32_t DAY_ACCEPT = 7;
inline constexpr std::uint32_t DAY_CANCEL = 8;
inline constexpr std::uint32_t DAY_COMPLETE = 9;
}  // namespace Task

// Military rank, investing in a region, the attack that enslaves a city, the vassals.
namespace Military {
inline constexpr std::uint32_t FAMILY = 209;
inline constexpr std::uint32_t RANK_PANEL = 1;
inline constexpr std::uint32_t DRAW_SALARY = 2;
inline constexpr std::uint32_t DONATE = 3;  // contribute credit for prestige
inline constexpr std::uint32_t INVEST_DATA = 4;
inline constexpr std::uint32_t INVEST = 5;
inline constexpr std::uint32_t ENSLAVE = 6;
inline constexpr std::uint32_t SLAVE_LIST = 7;
inline constexpr std::uint32_t RELEASE = 8;
}  // namespace Military

namespace Mail {
inline constexpr std::uint32_t FAMILY = 300;
inline constexpr std::uint32_t NEW_MAIL = 1;  // a push
inline constexpr std::uint32_t GET_MAIL_LIST = 2;
inline constexpr std::uint32_t OPEN_MAIL = 3;
inline constexpr std::uint32_t SAVE_MAIL = 4;
inline constexpr std::uint32_t DELETE_MAIL = 5;
inline constexpr std::uint32_t SEND_MAIL = 6;
inline constexpr std::uint32_t IGNORED = 7;  // sent unasked; accepted and ignored
}  // namespace Mail

namespace Guild {
inline constexpr std::uint32_t FAMILY = 301;
inline constexpr std::uint32_t GUILD_LIST = 1;
inline constexpr std::uint32_t FOUND = 2;
inline constexpr std::uint32_t APPLY = 3;
inline constexpr std::uint32_t ACCEPT = 4;
inline constexpr std::uint32_t MEMBERS = 5;
inline constexpr std::uint32_t TECHS = 6;
inline constexpr std::uint32_t DETAILS = 7;
inline constexpr std::uint32_t APPLICANTS = 8;
inline constexpr std::uint32_t QUIT = 9;
inline constexpr std::uint32_t PROMOTION = 10;
inline constexpr std::uint32_t WORDS = 11;
inline constexpr std::uint32_t CONTRIBUTE = 12;
inline constexpr std::uint32_t SET_DEFAULT = 13;
inline constexpr std::uint32_t UPGRADE = 14;  // upgrade the emblem
inline constexpr std::uint32_t GUILD_NOTICE = 15;  // a push
inline constexpr std::uint32_t HAND_OVER = 16;
inline constexpr std::uint32_t REFUSE = 17;
inline constexpr std::uint32_t WITHDRAW = 18;
inline constexpr std::uint32_t EXPEL = 19;
inline constexpr std::uint32_t SET_NOTICE = 20;
inline constexpr std::uint32_t DISBAND = 21;
}  // namespace Guild

// The waiting rooms of the region war and the farm war, read alike, and the gold-mine war.
namespace War {
inline constexpr std::uint32_t FAMILY = 302;
inline constexpr std::uint32_t AREA_ROOM = 1;
inline constexpr std::uint32_t AREA_JOIN_OR_LEAVE = 2;  // a push
inline constexpr std::uint32_t AREA_INSPIRE = 3;
inline constexpr std::uint32_t AREA_INSPIRED = 4;  // a push: another player inspired
inline constexpr std::uint32_t AREA_LEAVE_ROOM = 5;
inline constexpr std::uint32_t FOOD_ROOM = 6;
inline constexpr std::uint32_t FOOD_INSPIRE = 7;
inline constexpr std::uint32_t FOOD_INSPIRED = 8;  // a push
inline constexpr std::uint32_t FOOD_LEAVE_ROOM = 9;
inline constexpr std::uint32_t FOOD_JOIN_OR_LEAVE = 10;  // a push
inline constexpr std::uint32_t GOLD_ENTER = 11;
inline constexpr std::uint32_t GOLD_LEAVE = 12;
inline constexpr std::uint32_t GOLD_MOVE_OR_ATTACK = 13;
inline constexpr std::uint32_t GOLD_MINE = 14;  // mine gold
inline constexpr std::uint32_t GOLD_USE_COMMAND = 15;
inline constexpr std::uint32_t GOLD_INSPIRE = 16;
inline constexpr std::uint32_t GOLD_FIGHT = 17;      // a push, as are 18 to 20
inline constexpr std::uint32_t GOLD_WAR_MAP = 18;
inline constexpr std::uint32_t GOLD_WAR_STATE = 19;  // the player's own state
inline constexpr std::uint32_t GOLD_WAR_OVER = 20;
inline constexpr std::uint32_t GOLD_COMMAND_TARGETS = 21;
}  // namespace War

// The maid: its state and upgrade, the lists tasks are set up from, and its tasks.
namespace Maid {
inline constexpr std::uint32_t FAMILY = 303;
inline constexpr std::uint32_t STATE = 1;
inline constexpr std::uint32_t UPGRADE_OFFER = 2;
inline constexpr std::uint32_t UPGRADE = 3;
inline constexpr std::uint32_t TASK_TYPES = 4;
inline constexpr std::uint32_t BUILDINGS = 5;
inline constexpr std::uint32_t HEROES = 6;  // heroes and power-up modes
inline constexpr std::uint32_t TECHS = 7;
inline constexpr std::uint32_t EQUIPMENT = 8;
inline constexpr std::uint32_t CREATE_TASK = 9;
inline constexpr std::uint32_t CHANGE_TASK = 10;  // cancel a running task or confirm a stopped one
inline constexpr std::uint32_t RANK = 11;         // unasked
inline constexpr std::uint32_t ENHANCE_EQUIPMENT = 12;
}  // namespace Maid

// The notice board with its login reward and benefit offer, and the online reward.
namespace Announcement {
inline constexpr std::uint32_t FAMILY = 304;
inline constexpr std::uint32_t BOARD = 1;
inline constexpr std::uint32_t CLAIM = 2;  // claim today's login reward
inline constexpr std::uint32_t BUY_BENEFIT = 3;
inline constexpr std::uint32_t ONLINE_REWARD = 4;  // unasked
}  // namespace Announcement

// The consortium's merchants, the zeppelin trade, smelting and the smelting teams.
namespace Govern {
inline constexpr std::uint32_t FAMILY = 305;
inline constexpr std::uint32_t MERCHANTS = 1;
inline constexpr std::uint32_t HIRE = 2;
inline constexpr std::uint32_t HIRE_ALL = 3;
inline constexpr std::uint32_t TRADE_DATA = 4;
inline constexpr std::uint32_t REFRESH = 5;  // refresh the trade partners
inline constexpr std::uint32_t TRADE = 6;
inline constexpr std::uint32_t BUY_CHANCES = 7;  // buy trade chances
inline constexpr std::uint32_t BASE_DATA = 8;    // the smelting base data
inline constexpr std::uint32_t TEAMS = 9;
inline constexpr std::uint32_t CREATE_TEAM = 10;
inline constexpr std::uint32_t JOINED_TEAM = 11;
inline constexpr std::uint32_t LEAVE = 12;  // leave the team
inline constexpr std::uint32_t TEAM_MEMBERS = 13;
inline constexpr std::uint32_t TEAM_GONE = 14;
inline constexpr std::uint32_t START = 15;  // start the team's smelt
inline constexpr std::uint32_t UNASKED = 16;  // no client sends it; a failure shows its text
inline constexpr std::uint32_t DISMISS = 17;  // dismiss the team
inline constexpr std::uint32_t SMELT_RESULT = 18;
inline constexpr std::uint32_t BUY_CHANCE = 19;  // buy a smelting chance
inline constexpr std::uint32_t RETRAIN = 20;     // unasked
inline constexpr std::uint32_t SMELTING_DATA = 21;
inline constexpr std::uint32_t MEMBERS = 22;  // the possible partners
inline constexpr std::uint32_t SMELT = 23;
inline constexpr std::uint32_t CHANGE_SKILL = 24;  // reset a smelter skill
}  // namespace Govern

namespace Ranking {
inline constexpr std::uint32_t FAMILY = 306;
inline constexpr std::uint32_t RANKING = 1;
}  // namespace Ranking

// The server's notice, a push.
namespace ServerNotice {
inline constexpr std::uint32_t FAMILY = 999;
inline constexpr std::uint32_t NOTICE = 999;
}  // namespace ServerNotice

}  // namespace kestoria::CommandCodes
