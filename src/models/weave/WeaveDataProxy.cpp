/*
 * Converts team tables into lists of const records, each call replacing the previous list whole.
 */
#include "models/weave/WeaveDataProxy.h"

#include "utils/FieldReader.h"
#include "utils/RecordList.h"

namespace kestoria {

namespace {

std::shared_ptr<const TeamListVo> team(const platform::Value& row) { return std::make_shared<const TeamListVo>(row); }

}  // namespace

void WeaveDataProxy::parseTeamsData(const platform::Value& table) { teams_ = RecordList::of(table, &team); }

void WeaveDataProxy::parseTeamsMemberData(const platform::Value& fields, const std::string& nickname) {
    teamId = FieldReader::toText(fields[2]);
    // Set before the rows are read, because the lambda below uses it for each member.
    isTeamCreater_ = FieldReader::isTrue(fields[0]);
    teamsMember = RecordList::of(fields[1], [&](const platform::Value& row) -> std::shared_ptr<const TeamMemberVo> {
        auto member = TeamMemberVo::fromRow(row);
        // For a creator with nickname "Ann", the row "Ann" gets no button and "Bob" gets one.
        member->showBtn = isTeamCreater_ && member->name != nickname;
        return member;
    });
}

}  // namespace kestoria
