/*
 * Turns a table row into a MemberInfo through a list of member pointers.
 */
#include "views/group/MemberInfo.h"

#include "utils/RowLayout.h"

namespace kestoria {

namespace {

using S = MemberInfo;

// Position in this list is the column number: cropsContribute is eighth, so it reads column 7.
// Inserting an entry shifts all those after it.
const RowLayout<S> memberRow{
    &S::memberNumber,    &S::memberName,          &S::cityFace,        &S::meberLevel,             // 0-3
    &S::memberJob,       &S::memberCropsName,     &S::memberCropsPosition, &S::cropsContribute,    // 4-7
    &S::cropsJop,        &S::cropsContributeRanking, &S::leaveWords,   &S::outTime,                // 8-11
};

}  // namespace

std::shared_ptr<MemberInfo> MemberInfo::fromRow(const platform::Value& row) { return memberRow.make(row); }

}  // namespace kestoria
