#pragma once

#include "platform/core/Value.h"

#include <memory>
#include <string_view>
#include <typeinfo>

namespace platform {

// One item of a data provider: a dynamic value (a row of fields, a text) or a shared record of
// any class. A record is read back as exactly the class it was given as. Two items are the same
// item when they hold the same record, or values that are strictly equal (rows by identity).
class ListItem {
public:
    ListItem() = default;
    ListItem(Value value) : value_(std::move(value)) {}
    template <class T>
    ListItem(std::shared_ptr<T> record) : record_(std::move(record)), type_(record_ ? &typeid(T) : nullptr) {}

    [[nodiscard]] bool isNull() const { return !record_ && value_.isNull(); }
    // The value; null for a record.
    [[nodiscard]] const Value& value() const { return value_; }
    // The record, or null when the item holds no record of that class.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> record() const {
        return type_ && *type_ == typeid(T) ? std::static_pointer_cast<T>(record_) : nullptr;
    }
    // A field of a row ("label", "enabled"); null for a record or a plain value.
    [[nodiscard]] Value field(std::string_view name) const { return value_.isObject() ? value_[name] : Value(); }

    friend bool operator==(const ListItem& a, const ListItem& b) {
        return a.record_ || b.record_ ? a.record_ == b.record_ : a.value_ == b.value_;
    }

private:
    Value value_;
    std::shared_ptr<void> record_;
    const std::type_info* type_ = nullptr;
};

}  // namespace platform
