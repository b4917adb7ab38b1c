#include "commands/Received_305.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "commands/OperationTable.h"
#include "commands/Reply.h"
#include "commands/ReplyRule.h"
#include "commands/ReplyStore.h"
#include "models/CollectionProxy.h"
#include "models/PlayerProxy.h"
#include "models/weave/WeaveDataProxy.h"
#include "net/CommandCodes.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"

namespace kestoria {

using namespace CommandCodes;
using platform::Value;
using C = CollectionProxy;
using D = GameDefine;
using S = ReplyStore;
using W = WeaveDataProxy;

namespace {


// The smelting data's skills, ores and partner faces.
constexpr std::size_t SKILLS = 13;
constexpr std::size_t ORES = 14;
constexpr std::size_t FACES = 15;

// A reply of this family: every failure shows field 1 in the self-closing box.
ReplyRule reply() { return std::move(ReplyRule::reply().inBox()); }

}  // namespace

void Received_305::execute(const SocketEnginePackage& package) { operations().execute(package); }

const OperationTable& Received_305::operations() {
    static const OperationTable table{
        // Consortium.
        {Govern::MERCHANTS, reply().store(S::from<2, &C::businessLeagueData>).raise(D::EVENT_BUSINESSlEAGUE_DATA)},
        {Govern::HIRE, reply().request(Govern::FAMILY, Govern::MERCHANTS).raise(D::EVENT_HIREBUSINESSMAN_BACK)},
        {Govern::HIRE_ALL, reply().request(Govern::FAMILY, Govern::MERCHANTS).raise(D::EVENT_BUSINESSMAN_ALL_OPEN)},
        // Zeppelin trade.
        {Govern::TRADE_DATA, reply().store(S::from<2, &C::associationData>).raise(D::EVENT_ASSOCIATION_NEWS)},
        {Govern::REFRESH, reply().request(Govern::FAMILY, Govern::TRADE_DATA)},
        {Govern::TRADE, reply().store(S::from<2, &C::tradeSuccessData>).raise(D::EVENT_TRADE_SUCCESS).request(Govern::FAMILY, Govern::TRADE_DATA)},
        {Govern::BUY_CHANCES, reply().request(Govern::FAMILY, Govern::TRADE_DATA)},
        // Smelting.
        {Govern::SMELTING_DATA, reply()
                 .needsTable(SKILLS)
                 .needsTable(ORES)
                 .needsTable(FACES)
                 .store(S::whole<&W::skillData>)
                 .raise(D::EVENT_GET_WEAVE_DATA)
                 .raise(D::EVENT_SMELT_REFRESH_SMELT_NUMBER)},
        {Govern::MEMBERS, reply().needsTable(2).store(S::field<2, &W::memberData>).raise(D::EVENT_SMELTING_MEMBER_DATA)},
        // The smelting tab enables its Smelt button again on the event after a failure.
        {Govern::SMELT, reply().request(Govern::FAMILY, Govern::SMELTING_DATA).raiseAfterText(D::EVENT_SMELT_RUBY_NOT_ENOUGH)},
        {Govern::SMELT_RESULT, &Received_305::execute_018},
        {Govern::BUY_CHANCE, reply().request(Govern::FAMILY, Govern::SMELTING_DATA).confirm("2012,25081")},
        {Govern::CHANGE_SKILL, &Received_305::execute_024},
        {Govern::RETRAIN, reply().confirm("2012,25084").request(Govern::FAMILY, Govern::BASE_DATA).raise(D::EVENT_RETRAIN_SUCCESS)},
        {Govern::BASE_DATA, reply().store(S::from<2, &W::weaveBaseData>).raise(D::EVENT_GET_WEAVE_DATA)},
        // Smelting teams.
        {Govern::TEAMS, reply().needsTable(2).store(S::field<2, &W::parseTeamsData>).raise(D::EVENT_WEAVE_TEAM_CHANGE)},
        {Govern::CREATE_TEAM, reply().request(Govern::FAMILY, Govern::TEAMS).raise(D::EVENT_CREATE_TEAM_SUCCESS)},
        {Govern::JOINED_TEAM, reply().raise(D::EVENT_JOIN_TEAM_SUCCESS)},
        {Govern::LEAVE, reply().raise(D::EVENT_LEAVE_SUCCESS)},
        {Govern::TEAM_MEMBERS, ReplyRule::unchecked().needsTable(1).store(&Received_305::storeTeamMembers).raise(D::EVENT_MEMBER_INFO)},
        {Govern::TEAM_GONE, ReplyRule::unchecked().raise(D::EVENT_WEAVE_REMOVE)},
        {Govern::START, &Received_305::execute_015},
        {Govern::UNASKED, reply()},
        {Govern::DISMISS, reply().request(Govern::FAMILY, Govern::TEAMS)},
    };
    return table;
}

// The teams and the base data are fetched again whatever the flag says; a failure's text comes
// after the requests.
void Received_305::execute_015(const Value& fields) {
    Reply::request(Govern::FAMILY, Govern::TEAMS);
    Reply::request(Govern::FAMILY, Govern::BASE_DATA);
    if (!FieldReader::succeeded(fields)) Reply::showFailure(fields, ReplyNotice::Kind::Box);
}

// The result of a smelt keeps field 1 on (only field 0 is cut); a failure is told in the
// client's own words, not the server's.
void Received_305::execute_018(const Value& fields) {
    if (!FieldReader::succeeded(fields)) {
        ReplyNotice::box(Language::getLanguage("2012,25083"));
        Reply::raise(D::EVENT_WEAVE_FAIL);
        return;
    }
    S::from<1, &W::weaveGainData>(fields);
    Reply::raise(D::EVENT_SMELT_MAKE_SUCCESS);
}

// Resetting a skill: field 2 equal to true by value picks the first confirmation; then the
// smelting data is fetched again.
void Received_305::execute_024(const Value& fields) {
    if (!FieldReader::succeeded(fields)) {
        Reply::showFailure(fields, ReplyNotice::Kind::Box);
        return;
    }
    ReplyNotice::box(Language::getLanguage(FieldReader::sameValue(fields[2], true) ? "2012,23096" : "2012,23097"));
    Reply::request(Govern::FAMILY, Govern::SMELTING_DATA);
}

void Received_305::storeTeamMembers(const Value& fields) {
    Reply::models().weaveDataProxy().parseTeamsMemberData(fields, Reply::models().playerProxy().Nickname);
}

}  // namespace kestoria
