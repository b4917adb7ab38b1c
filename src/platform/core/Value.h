#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// A dynamic value as the wire and the stored replies carry it: null, Boolean, int32, uint32,
// double, text, bytes, array or object. Arrays, objects and bytes are shared by reference, as
// lists were in the original runtime: copying a Value shares them, clone() copies deeply.
// Conversions follow the original runtime's rules; element access past the end yields null.
class Value {
public:
    enum class Type { Null, Boolean, Int, UInt, Number, String, Bytes, Array, Object };

    using ArrayData = std::vector<Value>;
    using ObjectData = std::map<std::string, Value, std::less<>>;
    using BytesData = std::vector<std::uint8_t>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : data_(b) {}
    Value(int i) : data_(static_cast<std::int32_t>(i)) {}
    Value(std::uint32_t u) : data_(u) {}
    Value(double d) : data_(d) {}
    Value(const char* s) : data_(std::in_place_type<std::string>, s) {}
    Value(std::string s) : data_(std::in_place_type<std::string>, std::move(s)) {}
    Value(std::string_view s) : data_(std::in_place_type<std::string>, s) {}
    Value(ArrayData a) : data_(std::make_shared<ArrayData>(std::move(a))) {}
    Value(ObjectData o) : data_(std::make_shared<ObjectData>(std::move(o))) {}
    Value(BytesData b) : data_(std::make_shared<BytesData>(std::move(b))) {}
    // Wider integers keep their value: as int or uint when they fit, else as a double.
    static Value fromInt64(std::int64_t i);

    // A new, empty shared array or object; `Value::array({1, "a"})` builds one with elements.
    static Value array(std::initializer_list<Value> items = {});
    static Value object(std::initializer_list<std::pair<const std::string, Value>> fields = {});
    static Value bytes(BytesData b = {});

    [[nodiscard]] Type type() const;
    [[nodiscard]] bool isNull() const { return type() == Type::Null; }
    [[nodiscard]] bool isBoolean() const { return type() == Type::Boolean; }
    [[nodiscard]] bool isNumber() const;  // int, uint or double
    [[nodiscard]] bool isString() const { return type() == Type::String; }
    [[nodiscard]] bool isBytes() const { return type() == Type::Bytes; }
    [[nodiscard]] bool isArray() const { return type() == Type::Array; }
    [[nodiscard]] bool isObject() const { return type() == Type::Object; }

    // The original runtime's conversions.
    [[nodiscard]] bool toBoolean() const;       // null, false, 0, NaN and "" are false
    [[nodiscard]] double toNumber() const;      // null 0, non-numeric text NaN
    [[nodiscard]] std::int32_t toInt() const;   // int32 with wrap-around, cut toward zero
    [[nodiscard]] std::uint32_t toUInt() const; // uint32 with wrap-around
    [[nodiscard]] std::string toString() const; // 12345.0 gives "12345", null "null"
    explicit operator bool() const { return toBoolean(); }

    // Arrays: bounds-checked; a read past the end or on a non-array gives null.
    [[nodiscard]] std::size_t size() const;  // elements of an array, fields of an object, else 0
    [[nodiscard]] Value operator[](std::size_t index) const;
    [[nodiscard]] Value operator[](int index) const;
    [[nodiscard]] Value at(std::size_t index) const { return (*this)[index]; }
    void push(Value v);                       // appends; a null value becomes an empty array first
    void set(std::size_t index, Value v);     // grows with nulls as the original's arrays did
    [[nodiscard]] Value slice(std::size_t begin, std::size_t end = SIZE_MAX) const;

    // Objects: a missing key reads as null.
    [[nodiscard]] Value operator[](std::string_view key) const { return get(key); }
    [[nodiscard]] Value operator[](const char* key) const { return get(key); }
    [[nodiscard]] Value get(std::string_view key) const;
    void set(std::string_view key, Value v);  // a null value becomes an empty object first
    [[nodiscard]] bool has(std::string_view key) const;
    void remove(std::string_view key);

    // Direct access to the shared containers; throws std::logic_error on the wrong type.
    [[nodiscard]] ArrayData& asArray() const;
    [[nodiscard]] ObjectData& asObject() const;
    [[nodiscard]] BytesData& asBytes() const;
    [[nodiscard]] const std::string& asString() const;

    [[nodiscard]] Value clone() const;

    // The original's strict equality (===): numbers by value across int/uint/double, texts by
    // content, arrays, objects and bytes by identity.
    friend bool operator==(const Value& a, const Value& b);
    // The original's loose equality (==): 1 == "1" == true.
    [[nodiscard]] static bool looseEquals(const Value& a, const Value& b);
    // Structural equality, for tests and comparisons by content.
    [[nodiscard]] static bool deepEquals(const Value& a, const Value& b);

private:
    using Data = std::variant<std::monostate, bool, std::int32_t, std::uint32_t, double, std::string,
                              std::shared_ptr<BytesData>, std::shared_ptr<ArrayData>,
                              std::shared_ptr<ObjectData>>;
    Data data_;
};

// The original runtime's number-to-text rule: whole numbers without a decimal point, shortest
// round-tripping digits otherwise, exponent form from 1e21 and below 1e-6, "NaN", "Infinity".
std::string numberToString(double d);
// The original runtime's text-to-number rule: surrounding white space ignored, "" is 0, "0x" hex,
// anything that is not wholly a number is NaN.
double stringToNumber(std::string_view s);
// The original's int and uint conversions of a number.
std::int32_t doubleToInt32(double d);
std::uint32_t doubleToUInt32(double d);

}  // namespace platform
