#pragma once

#include "platform/core/Value.h"
#include "utils/FieldReader.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace kestoria {

// Lists of records made from the rows of a reply table by a row builder (a value that is not a
// table gives no rows), and the lookups the stores make in them: the first record whose member
// equals a field by value, and the removal of one record.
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

    // One entry per row that the read gives a value for (an optional), in the rows' order; the
    // rows it gives none for, an index out of its range among them, are skipped.
    template <class Read>
    [[nodiscard]] static auto entriesOf(const platform::Value& table, Read read) {
        std::vector<typename decltype(read(platform::Value()))::value_type> list;
        for (auto& entry : of(table, read)) list.push_back(std::move(*entry));
        return list;
    }

    // The first record, empty entries skipped, whose member equals the value by value (a number
    // and the text of its digits are equal); null when there is none.
    template <class Record, class Member>
    [[nodiscard]] static std::shared_ptr<Record> firstWith(const std::vector<std::shared_ptr<Record>>& list,
                                                           Member Record::*member, const platform::Value& value) {
        const auto found = std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<Record>& r) {
            return r && FieldReader::sameValue(platform::Value((*r).*member), value);
        });
        return found == list.end() ? nullptr : *found;
    }

    // Removes the first occurrence of the record; whether there was one.
    template <class Record>
    static bool removeItem(std::vector<std::shared_ptr<Record>>& list, const std::shared_ptr<Record>& record) {
        const auto found = std::find(list.begin(), list.end(), record);
        if (found == list.end()) return false;
        list.erase(found);
        return true;
    }
};

}  // namespace kestoria
