#include "commands/Received_200.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "commands/OperationTable.h"
#include "commands/Reply.h"
#include "commands/ReplyRule.h"
#include "commands/ReplyStore.h"
#include "models/AnnouncementProxy.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "models/protocol/CMDProtocol.h"
#include "net/CommandCodes.h"
#include "utils/FieldReader.h"

#include <array>

namespace kestoria {

using namespace CommandCodes;
using platform::Value;
using D = GameDefine;
using S = ReplyStore;

namespace {


// The full field sets of the replies that the handler reads itself.
constexpr std::size_t OLD_LOGIN_FIELDS = 11;
constexpr std::size_t ENTRY_FIELDS = 10;

struct SpeedUpEvent {
    std::uint32_t commandId;
    std::string_view event;
};
// The window that asked for a speed-up, told by the request id its reply echoes, and the
// event that reloads it; other ids raise nothing more than the cooldown reply will.
constexpr std::array<SpeedUpEvent, 2> SPEED_UP_EVENTS{{
    {CMDProtocol::CMD_STRENGTH_EQUIP_BLIND, D::EVENT_STRENGTH_CD},     // the enhance window
    {CMDProtocol::CMD_ACCREDITAIT_ACCRED, D::EVENT_ACCREDITATION_CD},  // the dispatch and levy windows
}};

}  // namespace

void Received_200::execute(const SocketEnginePackage& package) { operations().execute(package); }

const OperationTable& Received_200::operations() {
    static const OperationTable table{
        {Player::OLD_LOGIN, &Received_200::execute_001},
        // The name check is stored whatever it says: the creation screen reads its flag.
        {Player::CHECK_NAME, ReplyRule::unchecked()
                .store(S::whole<&SystermProxy::createNameData>)
                .raise(D::EVENT_CHECK_PLAYER_NAME_SCUCESS)},
        {Player::CREATE_PLAYER, ReplyRule::reply().raise(D::EVENT_CREATE_PLAYER).raiseAfterText(D::EVENT_CREATE_PLAYER_FAILED)},
        // Player status, a push: all 27 values or none.
        {Player::PLAYER_STATUS, ReplyRule::unchecked()
                .needsFields(27)
                .store({
                    S::strict<0, &PlayerProxy::Nickname>,
                    S::strict<1, &PlayerProxy::Level>,
                    S::strict<2, &PlayerProxy::Gold>,
                    S::strict<3, &PlayerProxy::Coin>,
                    S::strict<4, &PlayerProxy::Coin_Max>,
                    S::strict<5, &PlayerProxy::Army>,
                    S::strict<6, &PlayerProxy::Army_Max>,
                    S::strict<7, &PlayerProxy::Food>,
                    S::strict<8, &PlayerProxy::Food_Max>,
                    S::strict<9, &PlayerProxy::Credit>,
                    S::strict<10, &PlayerProxy::Prestige>,
                    S::strict<11, &PlayerProxy::Order>,
                    S::strict<12, &PlayerProxy::Order_Max>,
                    S::strict<13, &PlayerProxy::Order_Free_Conquest>,
                    S::strict<14, &PlayerProxy::Order_Free_Food>,
                    S::strict<15, &PlayerProxy::Order_Free_Coin>,
                    S::strict<16, &PlayerProxy::Order_Free_Surrender>,
                    S::strict<17, &PlayerProxy::Order_Free_Attack>,
                    S::strict<18, &PlayerProxy::Country>,
                    S::strict<19, &PlayerProxy::AreaId>,
                    S::strict<20, &PlayerProxy::blockId>,
                    S::strict<21, &PlayerProxy::CityStyle>,
                    S::strict<22, &SystermProxy::year>,
                    S::strict<23, &SystermProxy::season>,
                    S::strict<24, &PlayerProxy::orderPrice>,
                    S::field<25, &SystermProxy::afficheData>,
                    S::field<26, &PlayerProxy::guildName>,
                })
                .raise(D::EVENT_PLAYER_UPDATE)},
        // Cooldowns: fields 2 to 16 whatever the flag says, all or none.
        {Player::COOLDOWNS, ReplyRule::unchecked()
                .needsFields(17)
                .store({
                    S::field<2, &PlayerProxy::CD_Battle>,
                    S::strict<3, &PlayerProxy::CD_Battle_IsAdd>,
                    S::strict<4, &PlayerProxy::CD_Collect_Availale>,
                    S::field<5, &PlayerProxy::CD_Collect>,
                    S::strict<6, &PlayerProxy::CD_Collect_IsAdd>,
                    S::field<7, &PlayerProxy::CD_Tech>,
                    S::strict<8, &PlayerProxy::CD_Tech_IsAdd>,
                    S::strict<9, &PlayerProxy::CD_Train>,
                    S::strict<10, &PlayerProxy::CD_Train_Max>,
                    S::field<11, &PlayerProxy::CD_Inspre>,
                    S::strict<12, &PlayerProxy::CD_Inspre_IsAdd>,
                    S::strict<13, &PlayerProxy::CD_Build>,
                    S::strict<14, &PlayerProxy::myMapId>,
                    S::field<15, &PlayerProxy::CD_Smelting>,
                    S::strict<16, &PlayerProxy::CD_Smelting_IsAdd>,
                })
                .raise(D::EVENT_CD_UPDATE)},
        // Unlocked features, a push of one table.
        {Player::UNLOCKED_FEATURES, ReplyRule::unchecked()
                .needsTable(0)
                .store(S::field<0, &SystermProxy::setPanelShowData>)
                .raise(D::EVENT_UI_SHOW_UPDATA)},
        {Player::SPEED_UP, &Received_200::execute_008},
        // Tutorial step, a push: the mode to run and a message.
        {Player::TUTORIAL_STEP, ReplyRule::unchecked()
                .needsFields(1)
                .store({S::field<0, &SystermProxy::leaderStep>, S::strict<1, &SystermProxy::leaderMSG>})
                .raise(D::EVENT_LEADER)},
        {Player::GIFT, ReplyRule::unchecked().store(S::whole<&SystermProxy::giftData>).raise(D::EVENT_GET_GIFT_SUCESS)},
        {Player::CITY_MESSAGE, &Received_200::execute_011},
        // Buying orders changes the figures only through the next status push.
        {Player::BUY_ORDERS, ReplyRule::reply()},
        {Player::VIP_DATA, ReplyRule::reply().store(S::from<2, &SystermProxy::topUpData>).raise(D::EVENT_GET_TOPUP_DATA)},
        {Player::OPEN_BUILD_QUEUE, ReplyRule::reply().request(Player::FAMILY, Player::COOLDOWNS)},
        {Player::RUNNING_EVENTS, ReplyRule::reply().store(S::field<2, &SystermProxy::actionData>).raise(D::EVENT_GET_MAIN_ACTION_DATA)},
        // A tutorial step done: the reply is accepted and ignored.
        {Player::TUTORIAL_STEP_DONE, ReplyRule::unchecked()},
        {Player::RECOMMEND_CODE, ReplyRule::reply().store(S::field<2, &PlayerProxy::recommendCode>).raise(D::EVENT_SEEN_RECOMMEND_CODE)},
        {Player::MODIFY_PASSWORD, ReplyRule::reply().raise(D::EVENT_MODIFY_PASSWORD)},
        {Player::TOP_UP_STORE_DATA, ReplyRule::reply()
                 .store(S::from<2, &SystermProxy::topUpAppStoreData>)
                 .raise(D::EVENT_TOP_UP_APP_STORE)},
        {Player::TOP_UP_ORDER, ReplyRule::reply().raise(D::EVENT_TOP_UP_ORDER)},
        // The connection login, after a login by the player or a reconnection alike.
        {Player::CONNECTION_LOGIN, ReplyRule::reply()
                 .store(S::whole<&AnnouncementProxy::connectInfo>)
                 .raise(D::EVENT_CONNECT_SERVER)
                 .raise(D::EVENT_CLEAR_BLACKLIST)
                 .raiseAfterText(D::EVENT_LOGIN_FAILED)
                 .raiseAfterText(D::EVENT_DEL_CLEAR_BLACKLIST)},
        {Player::ENTER_GAME, &Received_200::execute_024},
        // The binding state; a failure's text is in field 2.
        {Player::BIND_INFO, ReplyRule::reply()
                 .textFrom(2)
                 .store(S::whole<&AnnouncementProxy::hasBinded>)
                 .raise(D::EVENT_GET_BIND_INFO_SUCCESS)
                 .raise(D::EVENT_REFRESH_ACCOUNT)},
        {Player::BIND_ACCOUNT, ReplyRule::reply().inBox().raise(D::EVENT_BIND_ACCOUNT_SUCCESS)},
        {Player::TOP_UP_PACKAGES, ReplyRule::reply().inBox().store(S::field<2, &AnnouncementProxy::ktList>).raise(D::EVENT_TOP_UP_KT)},
    };
    return table;
}

// Old login: the road by fields 4 and 6; EVENT_LOGIN last in every case.
void Received_200::execute_001(const Value& fields) {
    if (FieldReader::succeeded(fields) && fields.size() >= OLD_LOGIN_FIELDS) {
        S::all({S::field<3, &PlayerProxy::Passport>, S::field<5, &PlayerProxy::HeroFace>,
                S::field<8, &SystermProxy::setOnlineRewardTime>, S::strict<9, &SystermProxy::onlineRewardName>,
                S::field<10, &SystermProxy::onlineRewardNum>},
               fields);
        if (!FieldReader::isTrue(fields[4])) {
            Reply::raise(D::EVENT_LEADER);
            Reply::raise(D::EVENT_LOGIN_CREATE);
        } else {
            Reply::raise(FieldReader::isTruthy(fields[6]) ? D::EVENT_LOGIN_ENTER : D::EVENT_LOGIN_LEAD);
        }
        // A family-100 reply never stops the watchdog, so a watched clock request would only
        // make it run out.
        Reply::request(Clock::FAMILY, Clock::SERVER_TIME, Value::array(), false);
    } else {
        Reply::raise(D::EVENT_LOGIN_FAILED);
    }
    Reply::raise(D::EVENT_LOGIN);
}

// Speed-up: on success the cooldowns are asked for first, then the asking window is told.
void Received_200::execute_008(const Value& fields, std::uint32_t commandId) {
    if (!FieldReader::succeeded(fields)) {
        // Every countdown bar shows its finish button again before the text.
        Reply::raise(D::EVENT_CDBAR_ELIMINATE_COOLDOWN_SUCCESS);
        Reply::showFailure(fields);
        return;
    }
    Reply::request(Player::FAMILY, Player::COOLDOWNS);
    for (const auto& row : SPEED_UP_EVENTS) {
        if (row.commandId == commandId) Reply::raise(row.event);
    }
}

// A message on the player's own city: the open region page is asked for again.
void Received_200::execute_011(const Value& fields) {
    if (!FieldReader::succeeded(fields)) {
        Reply::showFailure(fields);
        return;
    }
    const SystermProxy& world = Reply::models().systerProxy();
    Reply::request(World::FAMILY, World::REGION_PAGE, Value::array({world.areaId ? Value(*world.areaId) : Value(), world.areaCurrBlockId}));
}

// Entering the game: the chat takes its blacklist back whatever the reply says; the road is
// the city, or the first conquest map (with the first tutorial mode when it has not begun).
void Received_200::execute_024(const Value& fields) {
    Reply::raise(D::EVENT_ADD_CLEAR_BLACKLIST);
    if (!FieldReader::succeeded(fields) || fields.size() < ENTRY_FIELDS) {
        Reply::raise(D::EVENT_LOGIN_FAILED);
        return;
    }
    S::all({S::field<3, &PlayerProxy::Passport>, S::field<4, &PlayerProxy::HeroFace>,
            S::field<7, &SystermProxy::setOnlineRewardTime>, S::strict<8, &SystermProxy::onlineRewardName>,
            S::field<9, &SystermProxy::onlineRewardNum>},
           fields);
    if (FieldReader::isTruthy(fields[5])) {
        Reply::raise(D::EVENT_LOGIN_ENTER);
    } else {
        if (FieldReader::sameValue(fields[6], Value(0))) {
            Reply::models().systerProxy().leaderStep = 0;
            Reply::raise(D::EVENT_LEADER);
        }
        Reply::raise(D::EVENT_LOGIN_LEAD);
    }
    Reply::request(Clock::FAMILY, Clock::SERVER_TIME, Value::array(), false);
}

}  // namespace kestoria
