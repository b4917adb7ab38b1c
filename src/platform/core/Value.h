#pragma once

#include "platform/core/InlineList.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// A dynamic value as the wire and the stored replies carry it: null, Boolean, int32, uint32,
// double, text, bytes, array or object. Arrays, objects and bytes are shared by reference, as
// lists were in the original runtime: copying a Value shares them, clone() copies deeply. Texts
// and bytes never change once made, so sharing them is the same as copying them.
// Conversions follow the original runtime's rules; element access past the end yields null.
//
// A value is 16 bytes. Numbers, Booleans and texts of up to 14 bytes live in it; longer texts,
// bytes, arrays and objects live in one counted block each, freed with their last value.
class Value {
public:
    enum class Type : std::uint8_t { Null, Boolean, Int, UInt, Number, String, Bytes, Array, Object };

    using ArrayData = InlineList<Value>;
    using ObjectData = std::map<std::string, Value, std::less<>>;
    using BytesData = std::vector<std::uint8_t>;

    Value() noexcept { setType(Type::Null); }
    Value(std::nullptr_t) noexcept : Value() {}
    Value(bool b) noexcept { setScalar(Type::Boolean, b); }
    Value(int i) noexcept { setScalar(Type::Int, static_cast<std::int32_t>(i)); }
    Value(std::uint32_t u) noexcept { setScalar(Type::UInt, u); }
    Value(double d) noexcept { setScalar(Type::Number, d); }
    Value(const char* s) : Value(std::string_view(s)) {}
    Value(const std::string& s) : Value(std::string_view(s)) {}
    Value(std::string_view s) {
        if (s.size() > INLINE_TEXT) {
            setLongText(s);
            return;
        }
        setType(Type::String);
        copyShortText(s);
        raw_[SIZE_AT] = static_cast<std::uint8_t>(s.size());
    }
    Value(ArrayData a);
    Value(ObjectData o);
    Value(const BytesData& b) : Value(bytes(std::span<const std::uint8_t>(b))) {}
    // Wider integers keep their value: as int or uint when they fit, else as a double.
    static Value fromInt64(std::int64_t i);

    Value(const Value& other) noexcept : raw_(other.raw_) {
        if (hasBlock()) retain();
    }
    Value(Value&& other) noexcept : raw_(other.raw_) { other.setType(Type::Null); }
    // Both assignments take the new value before letting the old one go: the old one may hold
    // the block the new one lives in (`list = std::move(list.asArray()[0])`), or be the same.
    Value& operator=(const Value& other) noexcept {
        if (other.hasBlock()) other.retain();
        const auto incoming = other.raw_;
        if (hasBlock()) release();
        raw_ = incoming;
        return *this;
    }
    Value& operator=(Value&& other) noexcept {
        if (this == &other) return *this;
        const auto incoming = other.raw_;
        other.setType(Type::Null);
        if (hasBlock()) release();
        raw_ = incoming;
        return *this;
    }
    ~Value() {
        if (hasBlock()) release();
    }

    // A new, empty shared array or object; `Value::array({1, "a"})` builds one with elements.
    static Value array(std::initializer_list<Value> items = {});
    // A new, empty shared array whose first `room` elements go into its own block.
    static Value arrayWithRoom(std::size_t room);
    static Value object(std::initializer_list<std::pair<const std::string, Value>> fields = {});
    static Value bytes(std::span<const std::uint8_t> b);
    static Value bytes(const BytesData& b = {}) { return bytes(std::span<const std::uint8_t>(b)); }

    [[nodiscard]] Type type() const { return static_cast<Type>(raw_[TYPE_AT]); }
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

    // Direct access to the shared containers and to the text and bytes; throws
    // std::logic_error on the wrong type. A text or bytes view lasts as long as the value.
    [[nodiscard]] ArrayData& asArray() const;
    [[nodiscard]] ObjectData& asObject() const;
    [[nodiscard]] std::span<const std::uint8_t> asBytes() const;
    [[nodiscard]] std::string_view asString() const;

    [[nodiscard]] Value clone() const;

    // The original's strict equality (===): numbers by value across int/uint/double, texts by
    // content, arrays, objects and bytes by identity.
    friend bool operator==(const Value& a, const Value& b);
    // The original's loose equality (==): 1 == "1" == true.
    [[nodiscard]] static bool looseEquals(const Value& a, const Value& b);
    // Structural equality, for tests and comparisons by content.
    [[nodiscard]] static bool deepEquals(const Value& a, const Value& b);

private:
    struct Block;
    struct ArrayBlock;
    struct ObjectBlock;
    struct RunBlock;  // the characters of a long text, or bytes

    // raw_[0..7]: the number, the Boolean or the block; an inline text fills raw_[0..13].
    // raw_[14]: an inline text's length, or IN_BLOCK for a text in a block. raw_[15]: the type.
    static constexpr std::size_t INLINE_TEXT = 14;
    static constexpr std::size_t SIZE_AT = 14;
    static constexpr std::size_t TYPE_AT = 15;
    static constexpr std::uint8_t IN_BLOCK = 0xFF;

    void setType(Type t) {
        raw_ = {};
        raw_[TYPE_AT] = static_cast<std::uint8_t>(t);
    }
    template <class T>
    void setScalar(Type t, T v) {
        setType(t);
        std::memcpy(raw_.data(), &v, sizeof v);
    }
    template <class T>
    [[nodiscard]] T scalar() const {
        T v;
        std::memcpy(&v, raw_.data(), sizeof v);
        return v;
    }
    // A text of up to 14 bytes in two overlapping fixed-size moves rather than a call: most
    // texts of a reply are this short.
    void copyShortText(std::string_view s) {
        const std::size_t n = s.size();
        std::uint8_t* to = raw_.data();
        if (n >= 8) {
            std::memcpy(to, s.data(), 8);
            std::memcpy(to + n - 8, s.data() + n - 8, 8);
        } else if (n >= 4) {
            std::memcpy(to, s.data(), 4);
            std::memcpy(to + n - 4, s.data() + n - 4, 4);
        } else if (n > 0) {
            to[0] = static_cast<std::uint8_t>(s[0]);
            to[n / 2] = static_cast<std::uint8_t>(s[n / 2]);
            to[n - 1] = static_cast<std::uint8_t>(s[n - 1]);
        }
    }
    void setBlock(Type t, Block* block);
    void setLongText(std::string_view s);
    [[nodiscard]] Block* block() const { return hasBlock() ? scalar<Block*>() : nullptr; }
    [[nodiscard]] bool hasBlock() const {
        const Type t = type();
        return t > Type::String || (t == Type::String && raw_[SIZE_AT] == IN_BLOCK);
    }
    // For a value that holds a block: one more holder, or one fewer (the last frees it).
    void retain() const;
    void release() noexcept;

    alignas(8) std::array<std::uint8_t, 16> raw_;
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
