/*
 * Pins down how a Value converts, compares, shares and copies its content. Two tables drive the
 * conversion and equality rules, one row per input, and the other tests each build a few values
 * and change one to see whether another follows. Arrays, objects and bytes behave as handles to
 * shared content until clone() is called, so most of those tests pair an alias with a clone. The
 * tests share nothing but the NaN constant and can run in any order.
 */
#include "platform/core/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::Value;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

TEST(Value, ConversionTable) {
    struct Row {
        Value in;
        bool truth;
        double number;  // NaN compares by isnan
        int toInt;
        const char* text;
    };
    // The toInt column truncates towards zero and then wraps into 32 signed bits: 3000000000
    // becomes 3000000000 - 4294967296 = -1294967296, and 4294967297 becomes 1. NaN gives 0. Text
    // is true unless it is empty, so "0" is true although its number is 0. An array converts
    // through its joined text, which is why {5} counts as 5 while {1, "a", null} is NaN, with null
    // joined as nothing.
    const Row rows[] = {
        {Value(), false, 0, 0, "null"},
        {Value(true), true, 1, 1, "true"},
        {Value(false), false, 0, 0, "false"},
        {Value(0), false, 0, 0, "0"},
        {Value(-7), true, -7, -7, "-7"},
        {Value(std::uint32_t{3000000000u}), true, 3000000000.0, -1294967296, "3000000000"},
        {Value(12345.0), true, 12345, 12345, "12345"},
        {Value(2.5), true, 2.5, 2, "2.5"},
        {Value(-2.7), true, -2.7, -2, "-2.7"},
        {Value(NaN), false, NaN, 0, "NaN"},
        {Value(4294967297.0), true, 4294967297.0, 1, "4294967297"},
        {Value(0.1), true, 0.1, 0, "0.1"},
        {Value(1e21), true, 1e21, -559939584, "1e+21"},
        {Value(1.5e-7), true, 1.5e-7, 0, "1.5e-7"},
        {Value(""), false, 0, 0, ""},
        {Value("0"), true, 0, 0, "0"},
        {Value(" 42 "), true, 42, 42, " 42 "},
        {Value("12abc"), true, NaN, 0, "12abc"},
        {Value("0x1A"), true, 26, 26, "0x1A"},
        {Value("-3.9"), true, -3.9, -3, "-3.9"},
        {Value("inf"), true, NaN, 0, "inf"},
        {Value::array({1, "a", Value()}), true, NaN, 0, "1,a,"},
        {Value::array({5}), true, 5, 5, "5"},
        {Value::object(), true, NaN, 0, "[object Object]"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(r.in.toBoolean(), r.truth);
        // NaN is unequal to itself, so an equality check could never pass for these rows.
        if (std::isnan(r.number)) EXPECT_TRUE(std::isnan(r.in.toNumber()));
        else EXPECT_DOUBLE_EQ(r.in.toNumber(), r.number);
        EXPECT_EQ(r.in.toInt(), r.toInt);
        EXPECT_EQ(r.in.toString(), r.text);
    }
}

TEST(Value, LooseAndStrictEquality) {
    struct Row {
        Value a, b;
        bool loose, strict;
    };
    // Copies of this one value refer to the same array, which is what makes the {shared, shared}
    // row equal. Two arrays built separately with the same content are unequal even loosely, yet
    // an array against text compares by its converted text.
    const Value shared = Value::array({1});
    const Row rows[] = {
        {Value(1), Value("1"), true, false},
        {Value(1), Value(true), true, false},
        {Value("1"), Value(true), true, false},
        {Value(1), Value(1.0), true, true},
        {Value(std::uint32_t{7}), Value(7), true, true},
        {Value(), Value(), true, true},
        {Value(), Value(0), false, false},
        {Value(""), Value(0), true, false},
        {Value("a"), Value("a"), true, true},
        {shared, shared, true, true},
        {Value::array({1}), Value::array({1}), false, false},
        {Value::array({1}), Value("1"), true, false},
        {Value(NaN), Value(NaN), false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.a.toString() + " vs " + r.b.toString());
        EXPECT_EQ(Value::looseEquals(r.a, r.b), r.loose);
        EXPECT_EQ(r.a == r.b, r.strict);
    }
}

TEST(Value, ArraysAndObjectsAreSharedUntilCloned) {
    Value list = Value::array({1, 2});
    Value alias = list;
    // The push goes through the alias, and the list must see it because copying a Value does not
    // copy the array.
    alias.push(3);
    EXPECT_EQ(list.size(), 3u);

    Value deep = list.clone();
    deep.set(0, "changed");
    EXPECT_EQ(list[0].toInt(), 1);
    EXPECT_TRUE(Value::deepEquals(list.clone(), list));

    Value record = Value::object({{"inner", Value::array({1})}});
    Value copy = record.clone();
    // The nested array is changed in place through the copy. If clone() copied just the outer
    // object, the record's inner array would grow to 2 as well.
    copy["inner"].push(2);
    EXPECT_EQ(record["inner"].size(), 1u);
    Value sameRecord = record;
    sameRecord.set("name", "x");
    EXPECT_EQ(record["name"].toString(), "x");
}

TEST(Value, AccessPastTheEndOrOnTheWrongKindGivesNull) {
    const Value list = Value::array({1});
    EXPECT_TRUE(list[1].isNull());
    EXPECT_TRUE(list[-1].isNull());
    // The largest unsigned index is tested apart from -1 because adding one to it would wrap to 0
    // and could slip past a careless bounds check.
    EXPECT_TRUE(list[static_cast<std::size_t>(-1)].isNull());
    EXPECT_TRUE(Value(5)[0].isNull());
    EXPECT_TRUE(Value("text")["key"].isNull());
    // A range wholly past the end gives an empty array, not null, so callers can go on using the
    // result as a list.
    EXPECT_TRUE(list.slice(4, 9).isArray());
    EXPECT_EQ(list.slice(4, 9).size(), 0u);
    // Indexing the wrong kind yields null, but asking for the array itself throws.
    EXPECT_THROW((void)Value(5).asArray(), std::logic_error);

    Value grown;
    // Setting an index on a null value turns it into an array, and the skipped places 0 and 1 are
    // filled with null, hence size 3.
    grown.set(2, "c");
    EXPECT_EQ(grown.size(), 3u);
    EXPECT_TRUE(grown[0].isNull());
}

TEST(Value, WideIntegersKeepTheirValue) {
    // The type follows the range: 5 fits a signed 32-bit integer, 3000000000 exceeds 2147483647
    // but fits an unsigned one, and -3000000000 fits neither and becomes a Number, which holds it
    // exactly.
    EXPECT_EQ(Value::fromInt64(5).type(), Value::Type::Int);
    EXPECT_EQ(Value::fromInt64(3000000000LL).type(), Value::Type::UInt);
    EXPECT_EQ(Value::fromInt64(-3000000000LL).type(), Value::Type::Number);
    EXPECT_EQ(Value::fromInt64(-3000000000LL).toString(), "-3000000000");
}

TEST(Value, TextsOfEveryLengthKeepTheirCharactersThroughCopiesAndMoves) {
    for (std::size_t length : {0u, 1u, 13u, 14u, 15u, 16u, 49u, 4096u}) {
        SCOPED_TRACE(length);
        std::string text(length, 'x');
        // A last character unlike the rest reveals a text that was cut short or shifted; the empty
        // text has no last character to change.
        if (length > 0) text.back() = 'y';
        const std::string expected = text;
        Value original(text);
        const Value copy = original;
        Value moved = std::move(original);
        text.assign(length, '-');  // the values do not lean on the text they were made from
        EXPECT_EQ(copy.asString(), expected);
        EXPECT_EQ(moved, copy);
        EXPECT_EQ(moved.toString().size(), length);
        // Reading the moved-from value is intended: a move must leave null behind, for the empty
        // text too.
        EXPECT_TRUE(original.isNull());
    }
    EXPECT_FALSE(Value(std::string(15, 'a')) == Value(std::string(14, 'a')));
}

TEST(Value, AValueTakesAnElementOfItselfWithoutLosingIt) {
    Value list = Value::array({Value::array({"inner", std::string(40, 'z')}), 2});
    // The assignment has to take the element out before it lets go of the old array, since
    // releasing that array first would destroy the element being moved.
    list = std::move(list.asArray()[0]);  // the old list holds the new value
    ASSERT_TRUE(list.isArray());
    EXPECT_EQ(list[1].asString(), std::string(40, 'z'));

    Value text(std::string(30, 't'));
    // The reference makes both assignments below act on one object, so self-copy and self-move
    // must each keep the text.
    Value& same = text;
    text = same;
    text = std::move(same);
    EXPECT_EQ(text.asString(), std::string(30, 't'));
}

TEST(Value, BytesAreSharedByIdentityAndComparedByContentWhenCloned) {
    const Value bytes = Value::bytes({1, 2, 3});
    const Value alias = bytes;
    const Value copy = bytes.clone();
    EXPECT_TRUE(bytes == alias);
    // Equal bytes in separate buffers are not equal under ==, which compares identity; deepEquals
    // compares the content.
    EXPECT_FALSE(bytes == copy);
    EXPECT_TRUE(Value::deepEquals(bytes, copy));
    EXPECT_EQ(copy.asBytes().size(), 3u);
    EXPECT_EQ(copy.asBytes()[2], 3);
    EXPECT_TRUE(Value::bytes().asBytes().empty());
}
