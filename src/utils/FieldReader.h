#pragma once

#include "platform/core/Value.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace kestoria {

// The one set of rules by which replies, pushes and their table rows are read. A field that is
// missing reads as null (lists are bounds-checked), so a short or mistyped reply never reads past
// its end. Scalars are judged by their value, never by the wire code that carried them: a 5 sent
// as a real reads as the whole number 5.
//
// Strict reads take a value only of the expected kind; converted reads take any value.
class FieldReader {
public:
    // Strict Boolean: only the Boolean true is true.
    [[nodiscard]] static bool isTrue(const platform::Value& v);
    // Loose Boolean, also the converted Boolean: everything is true except false, 0, NaN, the
    // empty text and null (a missing field).
    [[nodiscard]] static bool isTruthy(const platform::Value& v);
    // A whole number in the signed 32-bit range, else 0 (a fraction, a text or a Boolean gives 0).
    [[nodiscard]] static std::int32_t int32(const platform::Value& v);
    // The text when the value is a text, else the empty text.
    [[nodiscard]] static std::string text(const platform::Value& v);
    // A table (list of rows) when the value is one, else null.
    [[nodiscard]] static platform::Value table(const platform::Value& v);
    // Converted to a 64-bit real: numbers as they are, a text holding a number as that number
    // (NaN when it holds none), true 1, false and null 0.
    [[nodiscard]] static double number(const platform::Value& v);

    // Converted text: a number becomes its decimal text ("12", "2.5"), a Boolean "true" or
    // "false"; null (a missing field) becomes the empty text.
    [[nodiscard]] static std::string toText(const platform::Value& v);
    // Converted whole number: a text holding a number becomes it, a fraction is cut toward zero;
    // values outside the 32-bit range wrap as the original runtime's int() did; NaN gives 0.
    [[nodiscard]] static std::int32_t toWhole(const platform::Value& v);
    // The same in 64 bits, for counts that may pass the 32-bit range: cut toward zero, NaN
    // gives 0, and values beyond the 64-bit range are held at its ends.
    [[nodiscard]] static std::int64_t toWhole64(const platform::Value& v);

    // An index that the server sends (a lane, a seat), converted: the whole number that the
    // value holds, as a number or a text, when it lies in [low, high]; none for anything else
    // (a fraction, an empty or non-numeric text, null), so it is never used out of range.
    [[nodiscard]] static std::optional<std::int32_t> index(const platform::Value& v, std::int32_t low,
                                                           std::int32_t high);

    // Comparison by value: a number equals the text of its digits ("5" == 5, true == 1).
    [[nodiscard]] static bool sameValue(const platform::Value& a, const platform::Value& b);

    // The reply's success flag, field 0: strictly, or loosely for the few operations that take
    // any true value.
    [[nodiscard]] static bool succeeded(const platform::Value& fields) { return isTrue(fields[0]); }
    [[nodiscard]] static bool succeededLoosely(const platform::Value& fields) { return isTruthy(fields[0]); }

    // The stored form "from field n": the same list with its first n fields removed, cut in place
    // so that the returned list is the package's own (no copy). A non-list gives a new empty list.
    static platform::Value fromField(const platform::Value& fields, std::size_t n);
};

}  // namespace kestoria
