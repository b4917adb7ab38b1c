#include "commands/Received_301.h"

#include "classes/GameDefine.h"
#include "commands/OperationTable.h"
#include "commands/Reply.h"
#include "commands/ReplyRule.h"
#include "commands/ReplyStore.h"
#include "models/CollectionProxy.h"
#include "views/store/info/TechInfo.h"

namespace kestoria {

using platform::Value;
using D = GameDefine;
using S = ReplyStore;
using C = CollectionProxy;

namespace {

constexpr std::size_t TECHNOLOGY_ROWS = 4;

// After a disband the join tab has no guild of the player's to mark until a guild list finds one.
void clearOwnGuildMark(const Value& /*fields*/) { Reply::models().collectionProxy().cropsBtnMsg = Value::array({false}); }

}  // namespace

void Received_301::execute(const SocketEnginePackage& package) { operations().execute(package); }

const OperationTable& Received_301::operations() {
    static const OperationTable table{
        // The guild list, joining and leaving.
        {1, ReplyRule::unchecked().store(S::whole<&C::cropsDatas>).raise(D::EVENT_CROPS_DATAS)},
        {2, ReplyRule::unchecked().store(S::whole<&C::cropsCreate>).raise(D::EVENT_CROPS_CREATE)},
        {3, ReplyRule::reply().store(S::whole<&C::cropsApply>).raise(D::EVENT_CROPS_APPLY_ADDIN)},
        {9, ReplyRule::reply().store(S::whole<&C::cropsExit>).raise(D::EVENT_CROPS_EXIT_CROPS)},
        {18, ReplyRule::unchecked().store(S::whole<&C::cropsCancelJoin>).raise(D::EVENT_CROPS_CANCEL_JOINCROPS)},
        // Members.
        {5, ReplyRule::unchecked().store(S::whole<&C::members>).raise(D::EVENT_CROPS_MEMBERS)},
        {10, ReplyRule::unchecked().store(S::whole<&C::upgradeJop>).raise(D::EVENT_CROPS_UPGRADE_JOB)},
        {11, ReplyRule::unchecked().store(S::whole<&C::leaveWords>).raise(D::EVENT_CROPS_LEAVE_WORDS)},
        {16, ReplyRule::unchecked().store(S::whole<&C::transCrops>).raise(D::EVENT_CROPS_TRANS_CROPS)},
        {19, ReplyRule::unchecked().store(S::whole<&C::kickCrops>).raise(D::EVENT_CROPS_KICK_CROPS)},
        // Applicants.
        {8, ReplyRule::unchecked().store(S::whole<&C::applyListData>).raise(D::EVENT_CROPS_GET_APPLY_LIST)},
        {4, ReplyRule::unchecked().store(S::whole<&C::applyPrimit>).raise(D::EVENT_CROPS_APPLY_BACK)},
        {17, ReplyRule::unchecked().store(S::whole<&C::applyRejust>).raise(D::EVENT_CROPS_APPLY_REJUST)},
        // Technologies: the list takes any true value as success; records first, then the reply.
        {6, ReplyRule::looseReply()
                .needsTable(TECHNOLOGY_ROWS)
                .store({
                    S::records<TECHNOLOGY_ROWS, &C::techsData, &TechInfo::fromGuildRow>,
                    S::whole<&C::techs>,
                })
                .raise(D::EVENT_CROPS_TECHS)},
        {12, ReplyRule::reply().store(S::whole<&C::contributeCoins>).raise(D::EVENT_CROPS_CONTRIBUTE)},
        {13, ReplyRule::unchecked().store(S::whole<&C::setDefaultTech>).raise(D::EVENT_CROPS_TECH_SETDEFAULT)},
        // Guild details, the notice and disbanding.
        {7, ReplyRule::unchecked().store(S::whole<&C::cropsInstance>).raise(D::EVENT_CROPS_INSTANCE)},
        {14, ReplyRule::unchecked()
                 .store(S::whole<&C::upgradeDecodeLevel>)
                 .raise(D::EVENT_CROPS_UPGRADE_DECODE_LEVEL)},
        {20, ReplyRule::reply().raise(D::EVENT_CROPS_LEAVE_MESSAGE)},
        {21, ReplyRule::reply().store(&clearOwnGuildMark).raise(D::EVENT_CROPS_DISBAND)},
        // A push that no screen reads.
        {15, ReplyRule::unchecked().store(S::whole<&C::cropsNotice>).raise(D::EVENT_CROPS_NOTICE)},
    };
    return table;
}

}  // namespace kestoria
