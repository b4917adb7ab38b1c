#pragma once

#include "platform/core/Value.h"
#include "utils/FieldReader.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace kestoria {

// Lists of records made from the rows of a reply table by a row builder. A value that is not a
// table gives no rows.
class RecordList {
public:
    // One new record per row, in the rows' order. A row the builder refuses (gives none for) is
    // skipped. A list that a reply fills is replaced by exactly its rows, never written over by
    // index: a shorter reply must not leave older entries behind, whose ids would be sent back.
    template <class Build>
    [[nodiscard]] static auto of(const platform::Value& table, Build build) {
        const platform::Value rows = FieldReader::table(table);
        std::vector<decltype(build(platform::Value()))> list;
        list.reserve(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            auto record = build(rows[i]);
            if (record) list.push_back(std::move(record));
        }
        return list;
    }
};

}  // namespace kestoria
