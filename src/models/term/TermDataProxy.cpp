/*
 * Turns the lobby's team and member tables into fresh lists of records, each row being read by its
 * record type's own parseData.
 */
#include "models/term/TermDataProxy.h"

#include "utils/FieldReader.h"
#include "utils/RecordList.h"

namespace kestoria {

namespace {

// Gives RecordList one row builder for both record types; the record can be changed only in here,
// since it leaves as const.
template <class Record>
std::shared_ptr<const Record> parsed(const platform::Value& row) {
    auto record = std::make_shared<Record>();
    record->parseData(row);
    return record;
}

}  // namespace

void TermDataProxy::parseTermsData(const platform::Value& table) { terms_ = RecordList::of(table, &parsed<NPCTermVO>); }

void TermDataProxy::parseTermMembersData(const platform::Value& fields) {
    isTermCreater_ = FieldReader::isTrue(fields[0]);
    termMembers_ = RecordList::of(fields[1], &parsed<TermMemberVO>);
}

}  // namespace kestoria
