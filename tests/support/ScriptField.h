#pragma once

#include "platform/core/Value.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace testsupport {

// One field of a scripted packet. Normally a plain value that the codec types by its own rule;
// it can also force a wire code (5 sent as code 3, a text as code 11), stand for the server
// clock at the moment of sending (plus an offset), or be a hostile table: a table head that
// declares `columns` x `rows` cells and carries none of them, sealed with valid checksums.
struct ScriptField {
    enum class Kind { Plain, Now, HostileTable };

    template <class T>
        requires(!std::same_as<std::remove_cvref_t<T>, ScriptField> && std::constructible_from<platform::Value, T>)
    ScriptField(T&& v) : value(platform::Value(std::forward<T>(v))) {}
    ScriptField() = default;

    static ScriptField coded(std::uint8_t wireCode, platform::Value v) {
        ScriptField f(std::move(v));
        f.code = wireCode;
        return f;
    }
    // A cell of a table that goes out as the server's clock plus the offset, as now() does for
    // a whole field.
    static constexpr std::string_view CLOCK_CELL = "now";
    static platform::Value nowCell(double offsetMs = 0) {
        return platform::Value::object({{std::string(CLOCK_CELL), platform::Value(offsetMs)}});
    }
    static ScriptField now(double offsetMs = 0) {
        ScriptField f;
        f.kind = Kind::Now;
        f.offsetMs = offsetMs;
        return f;
    }
    static ScriptField hostileTable(std::uint32_t columnCount, std::uint32_t rowCount) {
        ScriptField f;
        f.kind = Kind::HostileTable;
        f.columns = columnCount;
        f.rows = rowCount;
        return f;
    }

    Kind kind = Kind::Plain;
    platform::Value value;
    std::optional<std::uint8_t> code;  // forced wire code of a plain value
    double offsetMs = 0;               // Now: milliseconds added to the server's wall clock
    std::uint32_t columns = 0;         // HostileTable: the declared size
    std::uint32_t rows = 0;
};

}  // namespace testsupport
