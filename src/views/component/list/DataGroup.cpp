/*
 * Stores new records and recounts the rows by ceiling division: 7 records, 3 across, give 3.
 */
#include "views/component/list/DataGroup.h"

namespace kestoria {

void DataGroup::setRecords(std::vector<platform::ListItem> records) {
    records_ = std::move(records);
    const int count = static_cast<int>(records_.size());
    columns_ = (count + crows_ - 1) / crows_;
}

}  // namespace kestoria
