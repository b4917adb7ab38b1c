/*
 * Implements a dynamically typed value: its conversions between kinds, its container access and
 * its three sorts of equality. Small kinds and short texts sit inside the value, while long texts,
 * bytes, arrays and objects sit in reference-counted blocks that the type tag identifies. Values
 * holding the same block see each other's changes to an array or object, and clone() is the way to
 * separate them. Reading by index or key gives null when the kind or place does not match, whereas
 * the as...() accessors throw. Conversions meet in toNumber() and toString(), which the integer
 * conversions and loose equality build on.
 */
#include "platform/core/Value.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <stdexcept>

namespace platform {

namespace {

// A fixed ASCII set, so the current locale has no say in what is trimmed.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::string numberToString(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal to 0 too, so it loses its sign here.
    if (d == 0) return "0";
    // Whole numbers below 1e21 are written in full: at most 21 digits and a sign, which the buffer
    // holds.
    if (std::trunc(d) == d && std::fabs(d) < 1e21) {
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, 0);
        return std::string(buf, end);
    }
    // Shortest digits in scientific form, then laid out as the original runtime does.
    char buf[40];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    std::string sci(buf, end);
    const bool negative = sci[0] == '-';
    if (negative) sci.erase(0, 1);
    const auto ePos = sci.find('e');
    std::string digits = sci.substr(0, ePos);
    const int exponent = std::atoi(sci.c_str() + ePos + 1);
    // With the point gone, the digits and the exponent are enough for every layout below. 123.45
    // comes as 1.2345e+02, so digits 12345 and exponent 2 put the point after three digits.
    // 0.00125 has exponent -3, so two zeros go before 125. 1.5e-07 is below the limit of -6 and
    // becomes "1.5e-7", since the exponent is printed anew without its leading zero.
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int n = static_cast<int>(digits.size());
    std::string out;
    if (exponent >= 21 || exponent < -6) {
        out.assign(digits, 0, 1);
        if (n > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out += exponent > 0 ? "e+" : "e-";
        out += std::to_string(std::abs(exponent));
    } else if (exponent >= 0) {
        if (n <= exponent + 1) {
            out = digits;
            out.append(static_cast<std::size_t>(exponent + 1 - n), '0');
        } else {
            out.assign(digits, 0, static_cast<std::size_t>(exponent) + 1);
            out.push_back('.');
            out.append(digits, static_cast<std::size_t>(exponent) + 1);
        }
    } else {
        out = "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    }
    if (negative) out.insert(out.begin(), '-');
    return out;
}

// The whole trimmed text must be a number, otherwise the result is NaN; a text that is empty or
// all spaces counts as 0.
double stringToNumber(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b])) ++b;
    while (e > b && isSpace(s[e - 1])) --e;
    s = s.substr(b, e - b);
    if (s.empty()) return 0;
    // Hex takes no sign. "-0x10" and a bare "0x" go on to the decimal path, where parsing stops at
    // the "x" and gives NaN.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        double v = 0;
        for (char c : s.substr(2)) {
            int digit;
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            else return std::numeric_limits<double>::quiet_NaN();
            // Summed in a double, so a long hex text loses low digits to rounding instead of
            // wrapping round.
            v = v * 16 + digit;
        }
        return v;
    }
    std::string_view body = s;
    bool negative = false;
    if (body[0] == '+' || body[0] == '-') {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (body == "Infinity") {
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    // Only decimal digits, one point and an exponent are numbers; from_chars alone would take
    // "inf" and "nan".
    if (body.empty() || !(std::isdigit(static_cast<unsigned char>(body[0])) || body[0] == '.')) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    double v = 0;
    auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
    // Anything left over makes the text no number: "12px" and "1.2.3" both give NaN.
    if (ptr != body.data() + body.size()) return std::numeric_limits<double>::quiet_NaN();
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves `v` untouched when the value is out of range. strtod tells the two
        // ends apart: "1e999" becomes infinity, and "1e-999" becomes zero.
        v = std::strtod(std::string(body).c_str(), nullptr);
    }
    return negative ? -v : v;
}

// Drops the fraction and wraps modulo 2^32: 4294967297.5 gives 1 and -1 gives 4294967295. NaN and
// the infinities give 0. The wrap comes before the cast because casting a double outside the
// target's range is undefined.
std::uint32_t doubleToUInt32(double d) {
    if (!std::isfinite(d)) return 0;
    const double t = std::trunc(d);
    const double m = std::fmod(t, 4294967296.0);
    const double pos = m < 0 ? m + 4294967296.0 : m;
    return static_cast<std::uint32_t>(pos);
}

std::int32_t doubleToInt32(double d) {
    // The same 32 bits read as signed, so 4294967295 becomes -1 and 2147483648 becomes
    // -2147483648.
    return static_cast<std::int32_t>(doubleToUInt32(d));
}

// The counted blocks behind long texts, bytes, arrays and objects. A block starts with its
// count of values; the value's type tells which block it is.
struct Value::Block {
    // Starts at 1 for the value that makes the block.
    std::atomic<std::uint32_t> refs{1};
};

// An array, with room for its first elements right after it in the same allocation.
struct Value::ArrayBlock : Block {
    ArrayData items;

    explicit ArrayBlock(std::size_t room) : items(reinterpret_cast<Value*>(this + 1), room) {}

    static ArrayBlock* make(std::size_t room) {
        // The elements start at `this + 1`, which is aligned for a Value only if the header's size
        // is a multiple of that alignment.
        static_assert(sizeof(ArrayBlock) % alignof(Value) == 0);
        return new (::operator new(sizeof(ArrayBlock) + room * sizeof(Value))) ArrayBlock(room);
    }
    static void free(ArrayBlock* block) noexcept {
        // The memory came from a plain ::operator new with extra room, so the destructor and the
        // release of the memory are separate steps, in this order.
        block->~ArrayBlock();
        ::operator delete(block);
    }
};

struct Value::ObjectBlock : Block {
    ObjectData fields;
};

// A text's characters or bytes, in the same allocation as the block.
struct Value::RunBlock : Block {
    std::size_t size = 0;

    [[nodiscard]] std::uint8_t* data() { return reinterpret_cast<std::uint8_t*>(this + 1); }

    static RunBlock* make(const void* from, std::size_t size) {
        void* memory = ::operator new(sizeof(RunBlock) + size);
        auto* run = new (memory) RunBlock();
        run->size = size;
        // An empty view may carry a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (size > 0) std::memcpy(run->data(), from, size);
        return run;
    }
    static void free(RunBlock* run) noexcept {
        run->~RunBlock();
        ::operator delete(run);
    }
};

namespace {

[[noreturn]] void wrongType(const char* expected) {
    throw std::logic_error(std::string("Value is not ") + expected);
}

}  // namespace

void Value::setLongText(std::string_view s) {
    setBlock(Type::String, RunBlock::make(s.data(), s.size()));
    // This mark takes the place of a short text's length, and asString() goes by it to look in the
    // block rather than in raw_.
    raw_[SIZE_AT] = IN_BLOCK;
}

Value::Value(ArrayData a) {
    // No room is set aside, since the list is moved in as a whole.
    auto* block = ArrayBlock::make(0);
    block->items = std::move(a);
    setBlock(Type::Array, block);
}

Value::Value(ObjectData o) {
    auto* block = new ObjectBlock();
    block->fields = std::move(o);
    setBlock(Type::Object, block);
}

// Adds no count: a new block's starting count already stands for this value.
void Value::setBlock(Type t, Block* block) { setScalar(t, block); }

// Only for a value that holds a block, as the stored bits are read as a pointer. Relaxed order is
// enough because the caller's own share keeps the block alive meanwhile.
void Value::retain() const { scalar<Block*>()->refs.fetch_add(1, std::memory_order_relaxed); }

// Gives up this value's share and frees the block if it was the last. The acquire order makes the
// other owners' earlier writes visible before the block is destroyed. Block has no virtual
// destructor, so the type tag must still be intact here to choose how to free it.
void Value::release() noexcept {
    Block* b = scalar<Block*>();
    // A count of one is this value alone: nobody else can add to it, so no atomic step is needed.
    if (b->refs.load(std::memory_order_acquire) != 1 && b->refs.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    switch (type()) {
        case Type::Array: ArrayBlock::free(static_cast<ArrayBlock*>(b)); break;
        case Type::Object: delete static_cast<ObjectBlock*>(b); break;
        default: RunBlock::free(static_cast<RunBlock*>(b)); break;  // a long text or bytes
    }
}

// Picks the narrowest kind that fits: -5 becomes Int, 3000000000 UInt and 5000000000 Number. Past
// 2^53 in size a Number may round.
Value Value::fromInt64(std::int64_t i) {
    if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max()) {
        return Value(static_cast<int>(i));
    }
    if (i > 0 && i <= std::numeric_limits<std::uint32_t>::max()) return Value(static_cast<std::uint32_t>(i));
    return Value(static_cast<double>(i));
}

Value Value::array(std::initializer_list<Value> items) {
    Value list = arrayWithRoom(items.size());
    for (const Value& item : items) list.asArray().push_back(item);
    return list;
}

Value Value::arrayWithRoom(std::size_t room) {
    Value list;
    list.setBlock(Type::Array, ArrayBlock::make(room));
    return list;
}

Value Value::object(std::initializer_list<std::pair<const std::string, Value>> fields) {
    return Value(ObjectData(fields.begin(), fields.end()));
}

Value Value::bytes(std::span<const std::uint8_t> b) {
    Value v;
    v.setBlock(Type::Bytes, RunBlock::make(b.data(), b.size()));
    return v;
}

bool Value::isNumber() const {
    const Type t = type();
    return t == Type::Int || t == Type::UInt || t == Type::Number;
}

// Text is false only when empty, so "0" and "false" are true, as are empty arrays and objects.
bool Value::toBoolean() const {
    switch (type()) {
        case Type::Null: return false;
        case Type::Boolean: return scalar<bool>();
        case Type::Int: return scalar<std::int32_t>() != 0;
        case Type::UInt: return scalar<std::uint32_t>() != 0;
        case Type::Number: {
            const double d = scalar<double>();
            return d != 0 && !std::isnan(d);
        }
        case Type::String: return !asString().empty();
        default: return true;
    }
}

double Value::toNumber() const {
    switch (type()) {
        case Type::Null: return 0;
        case Type::Boolean: return scalar<bool>() ? 1 : 0;
        case Type::Int: return scalar<std::int32_t>();
        case Type::UInt: return scalar<std::uint32_t>();
        case Type::Number: return scalar<double>();
        case Type::String: return stringToNumber(asString());
        // An array counts as its joined text: an empty one gives 0, [7] gives 7, and [1, 2] gives
        // NaN because of the comma.
        case Type::Array: return stringToNumber(toString());
        default: return std::numeric_limits<double>::quiet_NaN();
    }
}

std::int32_t Value::toInt() const {
    if (type() == Type::Int) return scalar<std::int32_t>();
    // Other kinds wrap rather than saturate, so a UInt of 4294967295 reads as -1.
    return doubleToInt32(toNumber());
}

std::uint32_t Value::toUInt() const {
    if (type() == Type::UInt) return scalar<std::uint32_t>();
    return doubleToUInt32(toNumber());
}

std::string Value::toString() const {
    switch (type()) {
        case Type::Null: return "null";
        case Type::Boolean: return scalar<bool>() ? "true" : "false";
        case Type::Int: return std::to_string(scalar<std::int32_t>());
        case Type::UInt: return std::to_string(scalar<std::uint32_t>());
        case Type::Number: return numberToString(scalar<double>());
        case Type::String: return std::string(asString());
        case Type::Bytes: {
            const auto b = asBytes();
            return std::string(b.begin(), b.end());
        }
        case Type::Array: {
            // Joined with commas; null elements show as empty, as the original's join did.
            std::string out;
            const auto& a = asArray();
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (i) out += ',';
                // Nested arrays join into the same flat text: [1, [2, null], 3] gives "1,2,,3".
                if (!a[i].isNull()) out += a[i].toString();
            }
            return out;
        }
        case Type::Object: return "[object Object]";
    }
    return {};
}

// Counts elements or fields only; a text or bytes give 0.
std::size_t Value::size() const {
    if (type() == Type::Array) return asArray().size();
    if (type() == Type::Object) return asObject().size();
    return 0;
}

// Returns a value of its own, so assigning to the result leaves the array as it was; set()
// replaces an element.
Value Value::operator[](std::size_t index) const {
    if (type() != Type::Array) return {};
    const auto& a = asArray();
    return index < a.size() ? a[index] : Value();
}

Value Value::operator[](int index) const {
    return index < 0 ? Value() : (*this)[static_cast<std::size_t>(index)];
}

// A null turns into an array on the first push; any other kind that is not an array throws in
// asArray().
void Value::push(Value v) {
    if (isNull()) *this = array();
    asArray().push_back(std::move(v));
}

void Value::set(std::size_t index, Value v) {
    if (isNull()) *this = array();
    auto& a = asArray();
    // Writing past the end fills the gap with default values: set(3, x) on a one-element array
    // adds places 1 and 2 as well. `v` is held by value, so it stays good while the elements move.
    if (index >= a.size()) a.resize(index + 1);
    a[index] = std::move(v);
}

// The result is a new array, but nested arrays and objects in it are still shared with this one.
Value Value::slice(std::size_t begin, std::size_t end) const {
    if (type() != Type::Array) return array();
    const auto& a = asArray();
    end = std::min(end, a.size());
    if (begin >= end) return array();
    Value part = arrayWithRoom(end - begin);
    for (std::size_t i = begin; i < end; ++i) part.asArray().push_back(a[i]);
    return part;
}

// A missing key and a key holding null look the same here; has() tells them apart.
Value Value::get(std::string_view key) const {
    if (type() != Type::Object) return {};
    const auto& o = asObject();
    auto it = o.find(key);
    return it == o.end() ? Value() : it->second;
}

void Value::set(std::string_view key, Value v) {
    if (isNull()) *this = object();
    auto& o = asObject();
    auto it = o.find(key);
    // The key is copied into a string only when the field is new.
    if (it == o.end()) o.emplace(std::string(key), std::move(v));
    else it->second = std::move(v);
}

bool Value::has(std::string_view key) const {
    return type() == Type::Object && asObject().find(key) != asObject().end();
}

void Value::remove(std::string_view key) {
    if (type() != Type::Object) return;
    auto& o = asObject();
    auto it = o.find(key);
    if (it != o.end()) o.erase(it);
}

// Const covers which block the value holds, not what is in it: the reference allows changes, and
// they show in every value that shares the block.
Value::ArrayData& Value::asArray() const {
    if (type() != Type::Array) wrongType("an array");
    return static_cast<ArrayBlock*>(block())->items;
}

Value::ObjectData& Value::asObject() const {
    if (type() != Type::Object) wrongType("an object");
    return static_cast<ObjectBlock*>(block())->fields;
}

std::span<const std::uint8_t> Value::asBytes() const {
    if (type() != Type::Bytes) wrongType("bytes");
    auto* run = static_cast<RunBlock*>(block());
    return {run->data(), run->size};
}

// The view points into this value itself for a short text, or into its block for a long one, so it
// must not outlive the value or a change to it.
std::string_view Value::asString() const {
    if (type() != Type::String) wrongType("a text");
    if (raw_[SIZE_AT] != IN_BLOCK) return {reinterpret_cast<const char*>(raw_.data()), raw_[SIZE_AT]};
    auto* run = static_cast<RunBlock*>(block());
    return {reinterpret_cast<const char*>(run->data()), run->size};
}

// Copies arrays, objects and bytes at every depth, so changes to the copy leave the source alone.
// A block that appears twice in the source becomes two separate ones. A text needs no such copy,
// as asString() gives read-only access.
Value Value::clone() const {
    switch (type()) {
        case Type::Array: {
            Value copy = arrayWithRoom(size());
            for (const auto& v : asArray()) copy.asArray().push_back(v.clone());
            return copy;
        }
        case Type::Object: {
            ObjectData copy;
            for (const auto& [k, v] : asObject()) copy.emplace(k, v.clone());
            return Value(std::move(copy));
        }
        case Type::Bytes: return bytes(asBytes());
        default: return *this;
    }
}

bool operator==(const Value& a, const Value& b) {
    // Number kinds compare by value, so Int 1 equals Number 1.0, and NaN equals nothing, itself
    // included.
    if (a.isNumber() && b.isNumber()) return a.toNumber() == b.toNumber();
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Value::Type::Null: return true;
        case Value::Type::Boolean: return a.scalar<bool>() == b.scalar<bool>();
        case Value::Type::String: return a.asString() == b.asString();
        case Value::Type::Bytes:
        case Value::Type::Array:
        // The same block, not the same contents: two arrays built alike are unequal here, and
        // deepEquals() compares what is in them.
        case Value::Type::Object: return a.block() == b.block();
        default: return false;
    }
}

bool Value::looseEquals(const Value& a, const Value& b) {
    const bool aNull = a.isNull(), bNull = b.isNull();
    // Null equals null alone, although toNumber() would make it 0.
    if (aNull || bNull) return aNull && bNull;
    if (a.type() == b.type() || (a.isNumber() && b.isNumber())) return a == b;
    const auto isRef = [](const Value& v) { return v.isArray() || v.isObject() || v.isBytes(); };
    if (isRef(a) && isRef(b)) return false;
    // Mixed kinds: a reference becomes its text, then text and Boolean compare as numbers.
    const Value pa = isRef(a) ? Value(a.toString()) : a;
    const Value pb = isRef(b) ? Value(b.toString()) : b;
    if (pa.isString() && pb.isString()) return pa.asString() == pb.asString();
    // true and "1" both become 1 and are equal; [5] becomes "5" and then equals 5.
    return pa.toNumber() == pb.toNumber();
}

bool Value::deepEquals(const Value& a, const Value& b) {
    if (a.isArray() && b.isArray()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!deepEquals(a[i], b[i])) return false;
        }
        return true;
    }
    if (a.isObject() && b.isObject()) {
        if (a.size() != b.size()) return false;
        for (const auto& [k, v] : a.asObject()) {
            // has() comes first because get() would read a missing field as null and match one
            // that holds null. With equal sizes, finding each field of `a` in `b` also proves that
            // `b` has no others.
            if (!b.has(k) || !deepEquals(v, b.get(k))) return false;
        }
        return true;
    }
    if (a.isBytes() && b.isBytes()) return std::ranges::equal(a.asBytes(), b.asBytes());
    return a == b;
}

}  // namespace platform
