/*
 * Reads loosely typed values by fixed rules. The strict readers check the kind first and fall back
 * to an empty result, while the converting ones hand the value to Value's own conversions. Whole
 * numbers are checked as doubles before the cast, because casting a double outside the target
 * range is undefined in C++.
 */
#include "utils/FieldReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kestoria {

using platform::Value;

// The kind is checked first because toBoolean() alone would also accept other values, such as 1.
bool FieldReader::isTrue(const Value& v) { return v.isBoolean() && v.toBoolean(); }

bool FieldReader::isTruthy(const Value& v) { return v.toBoolean(); }

std::int32_t FieldReader::int32(const Value& v) {
    if (!v.isNumber()) return 0;
    const double d = v.toNumber();
    // 5.0 passes, while 2.5 is cut to 2, differs from itself and gives 0.
    if (!std::isfinite(d) || std::trunc(d) != d) return 0;
    if (d < std::numeric_limits<std::int32_t>::min() || d > std::numeric_limits<std::int32_t>::max()) return 0;
    return static_cast<std::int32_t>(d);
}

std::string FieldReader::text(const Value& v) { return v.isString() ? std::string(v.asString()) : std::string(); }

Value FieldReader::table(const Value& v) { return v.isArray() ? v : Value(); }

double FieldReader::number(const Value& v) { return v.toNumber(); }

std::string FieldReader::toText(const Value& v) { return v.isNull() ? std::string() : v.toString(); }

std::int32_t FieldReader::toWhole(const Value& v) { return v.toInt(); }

std::int64_t FieldReader::toWhole64(const Value& v) {
    const double d = std::trunc(v.toNumber());
    if (std::isnan(d)) return 0;
    // 2^63 is the first double past the range; the lowest value is a double itself.
    constexpr double LIMIT = 9223372036854775808.0;
    // The comparison includes LIMIT itself, since 2^63 already exceeds the largest 64-bit value by
    // one.
    if (d >= LIMIT) return std::numeric_limits<std::int64_t>::max();
    if (d <= -LIMIT) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);
}

std::optional<std::int32_t> FieldReader::index(const Value& v, std::int32_t low, std::int32_t high) {
    // A text without a digit (empty, blank) converts to 0, which is no index.
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // Booleans and null are refused here too; they would convert to 1 or 0 and could pass as an
    // index.
    if (!(v.isNumber() || (v.isString() && std::any_of(v.asString().begin(), v.asString().end(), digit)))) {
        return std::nullopt;
    }
    const double d = v.toNumber();
    // With low 0 and high 4, the text "3" gives 3, while 2.5 and 5 give none.
    if (!std::isfinite(d) || std::trunc(d) != d || d < low || d > high) return std::nullopt;
    return static_cast<std::int32_t>(d);
}

bool FieldReader::sameValue(const Value& a, const Value& b) { return Value::looseEquals(a, b); }

Value FieldReader::fromField(const Value& fields, std::size_t n) {
    if (!fields.isArray()) return Value::array();
    auto& list = fields.asArray();
    // The caller's list shrinks as well, so a second call cuts again: [true, 7, 8] with n 1
    // becomes [7, 8], then [8]. An n beyond the size empties the list.
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(n, list.size())));
    return fields;
}

}  // namespace kestoria
