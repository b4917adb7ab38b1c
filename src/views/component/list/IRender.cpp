/*
 * Copies a list value's elements into records in order; the early return gives anything else an
 * empty vector.
 */
#include "views/component/list/IRender.h"

namespace kestoria {

std::vector<platform::ListItem> IRender::recordsOf(const platform::Value& list) {
    std::vector<platform::ListItem> records;
    if (!list.isArray()) return records;
    records.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) records.emplace_back(list[i]);
    return records;
}

}  // namespace kestoria
