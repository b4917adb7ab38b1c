#pragma once

#include "platform/core/Value.h"
#include "utils/FieldReader.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace kestoria {

// The columns of one reply layout, in order, each naming the record field it fills: a builder
// copies a row (or the fields of a reply, from `first` on) into a record by this table. Each
// cell is read by FieldReader's converted rule for the field's type (text, whole number, truth,
// real), or by its strict rule where the column is wrapped in strict(). A column that the row
// does not have leaves its field as it is, so a short row keeps the record's defaults and a
// non-list fills nothing.
template <class Record>
class RowLayout {
public:
    struct Skip {};  // a column that no field takes
    // A column that fills something other than a plain field (an entry of a list, a nested table).
    using Cell = void (*)(Record&, const platform::Value&);
    // A column read strictly: a text only from a text, a whole number only from a whole-valued
    // number in the 32-bit range, true only from the Boolean true (FieldReader's strict rules).
    template <class T>
    struct Strict {
        T Record::*field;
    };
    using Column = std::variant<Skip, std::string Record::*, std::int32_t Record::*, bool Record::*,
                                double Record::*, Cell, Strict<std::string>, Strict<std::int32_t>, Strict<bool>>;

    template <class T>
    static constexpr Strict<T> strict(T Record::*field) {
        return {field};
    }

    RowLayout(std::initializer_list<Column> columns, std::size_t first = 0) : columns_(columns), first_(first) {}

    void fill(Record& record, const platform::Value& row) const {
        const std::size_t size = row.isArray() ? row.size() : 0;
        for (std::size_t i = 0; i < columns_.size() && first_ + i < size; ++i) {
            const platform::Value cell = row[first_ + i];
            std::visit([&](auto column) { copy(record, column, cell); }, columns_[i]);
        }
    }

    // A new record with its defaults, filled from the row.
    [[nodiscard]] std::shared_ptr<Record> make(const platform::Value& row) const {
        auto record = std::make_shared<Record>();
        fill(*record, row);
        return record;
    }

private:
    static void copy(Record&, Skip, const platform::Value&) {}
    static void copy(Record& r, std::string Record::*f, const platform::Value& v) { r.*f = FieldReader::toText(v); }
    static void copy(Record& r, std::int32_t Record::*f, const platform::Value& v) { r.*f = FieldReader::toWhole(v); }
    static void copy(Record& r, bool Record::*f, const platform::Value& v) { r.*f = FieldReader::isTruthy(v); }
    static void copy(Record& r, double Record::*f, const platform::Value& v) { r.*f = FieldReader::number(v); }
    static void copy(Record& r, Cell cell, const platform::Value& v) { cell(r, v); }
    static void copy(Record& r, Strict<std::string> c, const platform::Value& v) { r.*c.field = FieldReader::text(v); }
    static void copy(Record& r, Strict<std::int32_t> c, const platform::Value& v) { r.*c.field = FieldReader::int32(v); }
    static void copy(Record& r, Strict<bool> c, const platform::Value& v) { r.*c.field = FieldReader::isTrue(v); }

    std::vector<Column> columns_;
    std::size_t first_;
};

}  // namespace kestoria
