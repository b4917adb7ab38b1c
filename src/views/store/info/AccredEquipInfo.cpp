/*
 * Copies the reply by fixed field numbers, so a change in the order of the reply has to be
 * followed here line by line.
 */
#include "views/store/info/AccredEquipInfo.h"

#include "utils/FieldReader.h"

namespace kestoria {

std::optional<AccredEquipInfo> AccredEquipInfo::fromDispatchList(const platform::Value& fields) {
    // The item code alone decides whether there is a find; null is tested before the conversion to
    // text.
    if (fields[6].isNull() || FieldReader::toText(fields[6]).empty()) return std::nullopt;
    AccredEquipInfo find;
    find.equipNmuber = FieldReader::toText(fields[6]);
    find.equipName = FieldReader::toText(fields[7]);
    find.equipRate = FieldReader::toText(fields[8]);
    find.equipLevelDemand = FieldReader::toWhole(fields[9]);
    find.equipStrengthLevel = FieldReader::toWhole(fields[10]);
    find.equipMajorAttribute = FieldReader::toText(fields[11]);
    find.equipMajorAttributeValue = FieldReader::toWhole(fields[12]);
    find.equipSubAttribute = FieldReader::toText(fields[13]);
    find.equipSubAttributeValue = FieldReader::toWhole(fields[14]);
    find.equipPrice = FieldReader::toWhole(fields[15]);
    // A null description becomes empty text.
    find.equipInterduce = fields[16].isNull() ? std::string() : FieldReader::toText(fields[16]);
    return find;
}

}  // namespace kestoria
