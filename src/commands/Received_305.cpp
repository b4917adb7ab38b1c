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
#include "utils/FieldReader.h"
#include "utils/Language.h"

namespace kestoria {

using platform::Value;
using C = CollectionProxy;
using D = GameDefine;
using S = ReplyStore;
using W = WeaveDataProxy;

namespace {

constexpr std::uint32_t FAMILY = 305;
constexpr std::uint32_t MERCHANTS = 1;
constexpr std::uint32_t TRADE_DATA = 4;
constexpr std::uint32_t BASE_DATA = 8;
constexpr std::uint32_t TEAMS = 9;
constexpr std::uint32_t SMELTING_DATA = 21;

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
        {1, reply().store(S::from<2, &C::businessLeagueData>).raise(D::EVENT_BUSINESSlEAGUE_DATA)},
        {2, reply().request(FAMILY, MERCHANTS).raise(D::EVENT_HIREBUSINESSMAN_BACK)},
        {3, reply().request(FAMILY, MERCHANTS).raise(D::EVENT_BUSINESSMAN_ALL_OPEN)},
        // Zeppelin trade.
        {4, reply().store(S::from<2, &C::associationData>).raise(D::EVENT_ASSOCIATION_NEWS)},
        {5, reply().request(FAMILY, TRADE_DATA)},
        {6, reply().store(S::from<2, &C::tradeSuccessData>).raise(D::EVENT_TRADE_SUCCESS).request(FAMILY, TRADE_DATA)},
        {7, reply().request(FAMILY, TRADE_DATA)},
        // Smelting.
        {21, reply()
                 .needsTable(SKILLS)
                 .needsTable(ORES)
                 .needsTable(FACES)
                 .store(S::whole<&W::skillData>)
                 .raise(D::EVENT_GET_WEAVE_DATA)
                 .raise(D::EVENT_SMELT_REFRESH_SMELT_NUMBER)},
        {22, reply().needsTable(2).store(S::field<2, &W::memberData>).raise(D::EVENT_SMELTING_MEMBER_DATA)},
        // The smelting tab enables its Smelt button again on the event after a failure.
        {23, reply().request(FAMILY, SMELTING_DATA).raiseAfterText(D::EVENT_SMELT_RUBY_NOT_ENOUGH)},
        {18, &Received_305::execute_018},
        {19, reply().request(FAMILY, SMELTING_DATA).confirm("2012,25081")},
        {24, &Received_305::execute_024},
        {20, reply().confirm("2012,25084").request(FAMILY, BASE_DATA).raise(D::EVENT_RETRAIN_SUCCESS)},
        {8, reply().store(S::from<2, &W::weaveBaseData>).raise(D::EVENT_GET_WEAVE_DATA)},
        // Smelting teams.
        {9, reply().needsTable(2).store(S::field<2, &W::parseTeamsData>).raise(D::EVENT_WEAVE_TEAM_CHANGE)},
        {10, reply().request(FAMILY, TEAMS).raise(D::EVENT_CREATE_TEAM_SUCCESS)},
        {11, reply().raise(D::EVENT_JOIN_TEAM_SUCCESS)},
        {12, reply().raise(D::EVENT_LEAVE_SUCCESS)},
        {13, ReplyRule::unchecked().needsTable(1).store(&Received_305::storeTeamMembers).raise(D::EVENT_MEMBER_INFO)},
        {14, ReplyRule::unchecked().raise(D::EVENT_WEAVE_REMOVE)},
        {15, &Received_305::execute_015},
        {16, reply()},
        {17, reply().request(FAMILY, TEAMS)},
    };
    return table;
}

// The teams and the base data are fetched again whatever the flag says; a failure's text comes
// after the requests.
void Received_305::execute_015(const Value& fields) {
    Reply::request(FAMILY, TEAMS);
    Reply::request(FAMILY, BASE_DATA);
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
    Reply::request(FAMILY, SMELTING_DATA);
}

void Received_305::storeTeamMembers(const Value& fields) {
    Reply::models().weaveDataProxy().parseTeamsMemberData(fields, Reply::models().playerProxy().Nickname);
}

}  // namespace kestoria
