/*
 * Maps a merchant row to a record by column position, the first five as text and the sixth as a
 * flag, so column order matters.
 */
#include "views/govern/BusinessManInfo.h"

#include "utils/FieldReader.h"

namespace kestoria {

BusinessManInfo BusinessManInfo::fromRow(const platform::Value& row) {
    BusinessManInfo m;
    m.id = FieldReader::toText(row[0]);
    m.name = FieldReader::toText(row[1]);
    m.info = FieldReader::toText(row[2]);
    m.effectCode = FieldReader::toText(row[3]);
    m.price = FieldReader::toText(row[4]);
    m.isGet = FieldReader::isTruthy(row[5]);
    return m;
}

}  // namespace kestoria
