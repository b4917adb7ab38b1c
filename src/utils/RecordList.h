#pragma once

#include "platform/core/Value.h"
#include "utils/FieldReader.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace kestoria {

// Lists of records made from the rows of a reply table by a row builder. A value that is not a
// table gives no rows.
class RecordList {
public:
    // One new record per row, in the rows' order.
    template <class Build>
    [[nodiscard]] static auto of(const platform::Value& table, Build build) {
        const platform::Value rows = FieldReader::table(table);
        std::vector<decltype(build(platform::Value()))> list;
        list.reserve(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) list.push_back(build(rows[i]));
        return list;
    }

    // Row i becomes entry i of a list that is not emptied first: entries after the last row stay
    // from earlier replies.
    template <class Record, class Build>
    static void writeByIndex(std::vector<std::shared_ptr<Record>>& list, const platform::Value& table, Build build) {
        const platform::Value rows = FieldReader::table(table);
        if (list.size() < rows.size()) list.resize(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) list[i] = build(rows[i]);
    }
};

}  // namespace kestoria
