/*
 * Answers building questions by scanning the row tables from the start, converting cells on each
 * call.
 */
#include "models/PlayerProxy.h"

#include "utils/FieldReader.h"

namespace kestoria {

using platform::Value;

bool PlayerProxy::HasBuilding(std::string_view id) const { return !GetBuilding(id).isNull(); }

Value PlayerProxy::GetBuilding(std::string_view id) const {
    for (std::size_t i = 0; i < Buildings.size(); ++i) {
        const Value row = Buildings[i];
        if (FieldReader::toText(row[0]) == id) return row;
    }
    return {};
}

bool PlayerProxy::HasBuidingTerm() const {
    for (std::size_t i = 0; i < CD_Build.size(); ++i) {
        const Value row = CD_Build[i];
        // Both flags must hold in the same row; the deadline in cell 1 is not consulted.
        if (FieldReader::isTrue(row[0]) && FieldReader::isTrue(row[2])) return true;
    }
    return false;
}

}  // namespace kestoria
