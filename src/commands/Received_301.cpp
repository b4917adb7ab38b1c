/*
 * Turns guild replies into stored data and screen events by means of one table. A package enters
 * through execute, the row for its operation picks a rule, and that rule checks the fields where
 * asked to, fills a member of CollectionProxy and raises an event. The handler keeps no data of
 * its own; what the rows write lives in CollectionProxy. Storing comes before raising, so that a
 * listener finds the new data when the event reaches it.
 */
#include "commands/Received_301.h"

#include "classes/GameDefine.h"
#include "commands/OperationTable.h"
#include "commands/Reply.h"
#include "commands/ReplyRule.h"
#include "commands/ReplyStore.h"
#include "models/CollectionProxy.h"
#include "net/CommandCodes.h"
#include "views/store/info/TechInfo.h"

namespace kestoria {

using namespace CommandCodes;
using platform::Value;
using D = GameDefine;
using S = ReplyStore;
using C = CollectionProxy;

namespace {

// An index, not a number of rows: counted from 0, the technologies sit in the fifth field. The
// table check and the record store share this constant, so both look at the same field.
constexpr std::size_t TECHNOLOGY_ROWS = 4;

// After a disband the join tab has no guild of the player's to mark until a guild list finds one.
void clearOwnGuildMark(const Value& /*fields*/) { Reply::models().collectionProxy().cropsBtnMsg = Value::array({false}); }

}  // namespace

void Received_301::execute(const SocketEnginePackage& package) { operations().execute(package); }

// The rows hold no package data, so one table, built at the first call, serves the later packages
// too.
const OperationTable& Received_301::operations() {
    // An unchecked row stores the reply and raises its event even when the flag reports a failure,
    // so its listeners must test field 0 themselves. A reply row stops at a failure: a refused
    // DISBAND leaves cropsBtnMsg as it was, while an accepted one sets it to [false] before
    // EVENT_CROPS_DISBAND goes out.
    static const OperationTable table{
        // The guild list, joining and leaving.
        {Guild::GUILD_LIST, ReplyRule::unchecked().store(S::whole<&C::cropsDatas>).raise(D::EVENT_CROPS_DATAS)},
        {Guild::FOUND, ReplyRule::unchecked().store(S::whole<&C::cropsCreate>).raise(D::EVENT_CROPS_CREATE)},
        {Guild::APPLY, ReplyRule::reply().store(S::whole<&C::cropsApply>).raise(D::EVENT_CROPS_APPLY_ADDIN)},
        {Guild::QUIT, ReplyRule::reply().store(S::whole<&C::cropsExit>).raise(D::EVENT_CROPS_EXIT_CROPS)},
        {Guild::WITHDRAW, ReplyRule::unchecked().store(S::whole<&C::cropsCancelJoin>).raise(D::EVENT_CROPS_CANCEL_JOINCROPS)},
        // Members.
        {Guild::MEMBERS, ReplyRule::unchecked().store(S::whole<&C::members>).raise(D::EVENT_CROPS_MEMBERS)},
        {Guild::PROMOTION, ReplyRule::unchecked().store(S::whole<&C::upgradeJop>).raise(D::EVENT_CROPS_UPGRADE_JOB)},
        {Guild::WORDS, ReplyRule::unchecked().store(S::whole<&C::leaveWords>).raise(D::EVENT_CROPS_LEAVE_WORDS)},
        {Guild::HAND_OVER, ReplyRule::unchecked().store(S::whole<&C::transCrops>).raise(D::EVENT_CROPS_TRANS_CROPS)},
        {Guild::EXPEL, ReplyRule::unchecked().store(S::whole<&C::kickCrops>).raise(D::EVENT_CROPS_KICK_CROPS)},
        // Applicants.
        {Guild::APPLICANTS, ReplyRule::unchecked().store(S::whole<&C::applyListData>).raise(D::EVENT_CROPS_GET_APPLY_LIST)},
        {Guild::ACCEPT, ReplyRule::unchecked().store(S::whole<&C::applyPrimit>).raise(D::EVENT_CROPS_APPLY_BACK)},
        {Guild::REFUSE, ReplyRule::unchecked().store(S::whole<&C::applyRejust>).raise(D::EVENT_CROPS_APPLY_REJUST)},
        // Technologies: the list takes any true value as success; records first, then the reply.
        {Guild::TECHS, ReplyRule::looseReply()
                .needsTable(TECHNOLOGY_ROWS)
                .store({
                    S::records<TECHNOLOGY_ROWS, &C::techsData, &TechInfo::fromGuildRow>,
                    S::whole<&C::techs>,
                })
                .raise(D::EVENT_CROPS_TECHS)},
        {Guild::CONTRIBUTE, ReplyRule::reply().store(S::whole<&C::contributeCoins>).raise(D::EVENT_CROPS_CONTRIBUTE)},
        {Guild::SET_DEFAULT, ReplyRule::unchecked().store(S::whole<&C::setDefaultTech>).raise(D::EVENT_CROPS_TECH_SETDEFAULT)},
        // Guild details, the notice and disbanding.
        {Guild::DETAILS, ReplyRule::unchecked().store(S::whole<&C::cropsInstance>).raise(D::EVENT_CROPS_INSTANCE)},
        {Guild::UPGRADE, ReplyRule::unchecked()
                 .store(S::whole<&C::upgradeDecodeLevel>)
                 .raise(D::EVENT_CROPS_UPGRADE_DECODE_LEVEL)},
        {Guild::SET_NOTICE, ReplyRule::reply().raise(D::EVENT_CROPS_LEAVE_MESSAGE)},
        {Guild::DISBAND, ReplyRule::reply().store(&clearOwnGuildMark).raise(D::EVENT_CROPS_DISBAND)},
        // A push that no screen reads.
        {Guild::GUILD_NOTICE, ReplyRule::unchecked().store(S::whole<&C::cropsNotice>).raise(D::EVENT_CROPS_NOTICE)},
    };
    return table;
}

}  // namespace kestoria
