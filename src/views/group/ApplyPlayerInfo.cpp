/*
 * Builds an applicant from a reply row through one fixed table of columns.
 */
#include "views/group/ApplyPlayerInfo.h"

#include "utils/RowLayout.h"

namespace kestoria {

namespace {

using S = ApplyPlayerInfo;

// Position in the table is the column number: Skip holds the place of column 6, so contrbute reads
// 7 and leaveWords 8.
const RowLayout<S> applicantRow{
    &S::applyPlayerNumber, &S::applyName,        &S::city,       &S::meberLevel, &S::place,  // 0-4
    &S::positon,           RowLayout<S>::Skip{}, &S::contrbute,  &S::leaveWords,             // 5-8
};

}  // namespace

std::shared_ptr<ApplyPlayerInfo> ApplyPlayerInfo::fromRow(const platform::Value& row) { return applicantRow.make(row); }

}  // namespace kestoria
