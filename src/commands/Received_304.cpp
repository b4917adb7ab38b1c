/*
 * Passes notice-board and online-reward replies through one table to two models. The board, the
 * claim and the bought benefit go to AnnouncementProxy, the online reward to SystermProxy. Each
 * row tests the flag first, so a failure changes neither model and raises none of these events.
 */
#include "commands/Received_304.h"

#include "classes/GameDefine.h"
#include "commands/OperationTable.h"
#include "commands/ReplyRule.h"
#include "commands/ReplyStore.h"
#include "models/AnnouncementProxy.h"
#include "models/SystermProxy.h"
#include "net/CommandCodes.h"

namespace kestoria {

using namespace CommandCodes;
using D = GameDefine;
using S = ReplyStore;

namespace {

// The online reward's full field set: flag, text, minutes, name and count.
constexpr std::size_t ONLINE_REWARD_FIELDS = 5;

}  // namespace

void Received_304::execute(const SocketEnginePackage& package) { operations().execute(package); }

const OperationTable& Received_304::operations() {
    // BOARD is stored from field 2 on, but CLAIM and BUY_BENEFIT keep flag and text, so their
    // readers count from field 0. ONLINE_REWARD reads indexes 2 to 4; a reply of four fields ends
    // at index 3 and is stopped by needsFields.
    static const OperationTable table{
        {Announcement::BOARD, ReplyRule::reply()
                .store(S::from<2, &AnnouncementProxy::announcementData>)
                .raise(D::EVENT_ANNOUNCEMENT_DATA_SUCESS)},
        {Announcement::CLAIM, ReplyRule::reply()
                .store(S::whole<&AnnouncementProxy::receive>)
                .raise(D::EVENT_ANNOUNCEMENT_RECEIVE_LOGIN_REWORD)},
        {Announcement::BUY_BENEFIT, ReplyRule::reply()
                .store(S::whole<&AnnouncementProxy::buyFuli>)
                .raise(D::EVENT_ANNOUNCEMENT_BUY_LOGIN_FULI)},
        // Minutes to the next online reward (-1: none), its name and its count.
        {Announcement::ONLINE_REWARD, ReplyRule::reply()
                .needsFields(ONLINE_REWARD_FIELDS)
                .store({S::field<2, &SystermProxy::setOnlineRewardTime>, S::strict<3, &SystermProxy::onlineRewardName>,
                        S::field<4, &SystermProxy::onlineRewardNum>})
                .raise(D::EVENT_GET_ONLINE_REWARD_SUCESSES)},
    };
    return table;
}

}  // namespace kestoria
