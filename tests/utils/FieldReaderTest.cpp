/*
 * Checks how FieldReader turns one dynamically typed reply value into a bool, number, string,
 * table or index. Strict reads such as isTrue, int32, text and table give an empty default when
 * the kind is wrong, while reads such as isTruthy, number, toText and toWhole convert what they
 * are given. The first tests run single values through both groups side by side. Later ones use
 * whole replies, where slot 0 holds the success flag and a slot past the end reads like null. The
 * last ones cover equality, range-checked indexes and cutting leading fields off a list in place.
 */
#include "utils/FieldReader.h"

#include <gtest/gtest.h>

#include <optional>

#include <cmath>
#include <limits>

using kestoria::FieldReader;
using platform::Value;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// Every rule on every kind of value a reply can carry, including the values that arrive with a
// wire code other than the one expected (a whole number sent as a real, a uint32 beyond int32).
TEST(FieldReader, RulesOnEveryKindOfValue) {
    // One element is enough to make the table convertible: toText gives "1", and number and
    // toWhole give 1 as well.
    const Value list = Value::array({1});
    // One input with the result expected from each read. A row has to state all of them, so a
    // change that makes one read looser or stricter shows up next to the reads that should have
    // stayed the same.
    struct Row {
        const char* what;
        Value in;
        bool strict;
        // Text is truthy whenever it is not empty, so "0" counts as true although the number 0
        // does not. NaN is false, and a table is true.
        bool loose;
        // No conversion and no rounding: 5.0 gives 5 because it is whole, but 2.7, the text "12"
        // and 2147483648.0, one past the largest int32, all give 0.
        std::int32_t int32;
        const char* text;
        bool isTable;
        double number;  // NaN compares by isnan
        const char* toText;
        // Cuts the fraction towards zero (-2.7 gives -2) and wraps at 32 bits instead of stopping
        // at the ends: 3000000000 - 4294967296 = -1294967296. NaN and unreadable text give 0.
        std::int32_t toWhole;
    };
    // The lowest int32 is written as -2147483647 - 1 because 2147483648 alone does not fit an int,
    // so a plain minus would apply to a wider type.
    const Row rows[] = {
        {"missing/null", Value(), false, false, 0, "", false, 0, "", 0},
        {"true", Value(true), true, true, 0, "", false, 1, "true", 1},
        {"false", Value(false), false, false, 0, "", false, 0, "false", 0},
        {"int 0", Value(0), false, false, 0, "", false, 0, "0", 0},
        {"int 1", Value(1), false, true, 1, "", false, 1, "1", 1},
        {"int -1", Value(-1), false, true, -1, "", false, -1, "-1", -1},
        {"int max", Value(2147483647), false, true, 2147483647, "", false, 2147483647, "2147483647", 2147483647},
        {"uint in range", Value(std::uint32_t{7}), false, true, 7, "", false, 7, "7", 7},
        {"uint past int32", Value(std::uint32_t{3000000000u}), false, true, 0, "", false, 3000000000.0, "3000000000",
         -1294967296},
        {"real holding 5", Value(5.0), false, true, 5, "", false, 5, "5", 5},
        {"real -2147483648", Value(-2147483648.0), false, true, -2147483647 - 1, "", false, -2147483648.0,
         "-2147483648", -2147483647 - 1},
        {"real 2147483648", Value(2147483648.0), false, true, 0, "", false, 2147483648.0, "2147483648",
         -2147483647 - 1},
        {"real 2.7", Value(2.7), false, true, 0, "", false, 2.7, "2.7", 2},
        {"real -2.7", Value(-2.7), false, true, 0, "", false, -2.7, "-2.7", -2},
        {"NaN", Value(NaN), false, false, 0, "", false, NaN, "NaN", 0},
        {"empty text", Value(""), false, false, 0, "", false, 0, "", 0},
        {"text 0", Value("0"), false, true, 0, "0", false, 0, "0", 0},
        {"text 12", Value("12"), false, true, 0, "12", false, 12, "12", 12},
        {"text 12.9", Value("12.9"), false, true, 0, "12.9", false, 12.9, "12.9", 12},
        {"text true", Value("true"), false, true, 0, "true", false, NaN, "true", 0},
        {"table", list, false, true, 0, "", true, 1, "1", 1},
        {"bytes", Value::bytes({'a'}), false, true, 0, "", false, NaN, "a", 0},
    };
    for (const auto& r : rows) {
        // The checks below print only the two values, so the trace is what tells which row failed.
        SCOPED_TRACE(r.what);
        EXPECT_EQ(FieldReader::isTrue(r.in), r.strict);
        EXPECT_EQ(FieldReader::isTruthy(r.in), r.loose);
        EXPECT_EQ(FieldReader::int32(r.in), r.int32);
        EXPECT_EQ(FieldReader::text(r.in), r.text);
        EXPECT_EQ(FieldReader::table(r.in).isArray(), r.isTable);
        // An equality check would fail on NaN even when the result is right, since NaN is not
        // equal to itself.
        if (std::isnan(r.number)) EXPECT_TRUE(std::isnan(FieldReader::number(r.in)));
        else EXPECT_DOUBLE_EQ(FieldReader::number(r.in), r.number);
        EXPECT_EQ(FieldReader::toText(r.in), r.toText);
        EXPECT_EQ(FieldReader::toWhole(r.in), r.toWhole);
    }
}

// toWhole64 cuts the fraction as toWhole does, but holds at the ends of its range where toWhole
// wraps: 1e300 gives the largest int64 and -1e300 the smallest. 3000000000 comes back intact, and
// NaN, null or unreadable text gives 0.
TEST(FieldReader, WholeNumbersIn64BitsPassThe32BitRangeAndHoldAtTheirEnds) {
    struct Row {
        Value in;
        std::int64_t want;
    };
    const Row rows[] = {
        {Value(std::uint32_t{3000000000u}), 3000000000},
        {Value(5e12), 5000000000000},
        {Value(-2.7), -2},
        {Value("8000000000"), 8000000000},
        {Value(1e300), std::numeric_limits<std::int64_t>::max()},
        {Value(-1e300), std::numeric_limits<std::int64_t>::min()},
        {Value(NaN), 0},
        {Value(), 0},
        {Value("x"), 0},
    };
    for (const auto& r : rows) EXPECT_EQ(FieldReader::toWhole64(r.in), r.want) << r.in.toString();
}

TEST(FieldReader, TableIsTheSameSharedList) {
    const Value rows = Value::array({Value::array({"B1"})});
    // Array values compare equal here when they are the same list, so a copy with equal rows would
    // fail. Callers may rely on it: a change made through the returned table is seen in the reply.
    EXPECT_TRUE(FieldReader::table(rows) == rows);
}

TEST(FieldReader, ShortReplyReadsPastItsEndAsMissing) {
    const Value reply = Value::array({true, "ok"});
    EXPECT_TRUE(FieldReader::succeeded(reply));
    // The reply has two cells, so index 7 is far outside. Each read then gives its own empty
    // default, which lets callers read optional trailing fields without checking the length first.
    EXPECT_EQ(FieldReader::int32(reply[7]), 0);
    EXPECT_EQ(FieldReader::text(reply[7]), "");
    EXPECT_FALSE(FieldReader::isTrue(reply[7]));
    EXPECT_TRUE(FieldReader::table(reply[7]).isNull());
    EXPECT_EQ(FieldReader::toText(reply[7]), "");

    const Value empty = Value::array();
    // With no slot 0 there is no flag, and a missing flag counts as failure under the loose rule
    // too. A null reply is treated the same way.
    EXPECT_FALSE(FieldReader::succeeded(empty));
    EXPECT_FALSE(FieldReader::succeededLoosely(empty));
    EXPECT_FALSE(FieldReader::succeeded(Value()));
}

TEST(FieldReader, SuccessFlagStrictAndLoose) {
    struct Row {
        Value flag;
        bool strict;
        bool loose;
    };
    // The strict form accepts only the boolean true. The loose form also takes 1 and any non-empty
    // text, so the two differ on exactly the second and third rows.
    const Row rows[] = {
        {true, true, true}, {1, false, true}, {"yes", false, true}, {false, false, false},
        {0, false, false},  {"", false, false}, {Value(), false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.flag.toString());
        const Value reply = Value::array({r.flag, "text"});
        EXPECT_EQ(FieldReader::succeeded(reply), r.strict);
        EXPECT_EQ(FieldReader::succeededLoosely(reply), r.loose);
    }
}

TEST(FieldReader, SameValueComparesNumbersWithTheirDigits) {
    EXPECT_TRUE(FieldReader::sameValue(Value(1), Value("1")));
    // Both sides have the digits 5, so a real and an unsigned integer match although their kinds
    // differ.
    EXPECT_TRUE(FieldReader::sameValue(Value(5.0), Value(std::uint32_t{5})));
    EXPECT_TRUE(FieldReader::sameValue(Value("A12"), Value("A12")));
    EXPECT_FALSE(FieldReader::sameValue(Value(1), Value("01x")));
    // Null is not the same value as 0, even though number reads both as 0. A missing field
    // therefore never matches an id of zero.
    EXPECT_FALSE(FieldReader::sameValue(Value(), Value(0)));
}

// A lane or seat from the server is an index only when it is whole and within the range.
TEST(FieldReader, IndexOnlyWithinItsRange) {
    struct Case {
        Value value;
        std::optional<std::int32_t> index;
    };
    // All of these are read with the range 0 to 4, both ends included: 4 is accepted and 5
    // refused. Spaces around digits are dropped, yet blank text is refused instead of reading as
    // 0. True and a one-element array are refused as well, although number would turn each of them
    // into 1.
    const Case cases[] = {
        {Value(0), 0},       {Value("4"), 4},     {Value(" 3 "), 3},    {Value(2.0), 2},
        {Value(5), {}},      {Value(-1), {}},     {Value("-1"), {}},    {Value(1.5), {}},
        {Value(""), {}},     {Value("  "), {}},   {Value("x"), {}},     {Value(), {}},
        {Value(true), {}},   {Value(NaN), {}},    {Value("1:2"), {}},   {Value::array({1}), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(FieldReader::index(c.value, 0, 4), c.index) << c.value.toString();
    // The lower end need not be 0. With 1 to 9, the value 9 is still inside and 0 is not, and the
    // result is the value itself, not its offset from the lower end.
    EXPECT_EQ(FieldReader::index(Value(9), 1, 9), 9);
    EXPECT_EQ(FieldReader::index(Value(0), 1, 9), std::nullopt);
}

TEST(FieldReader, FromFieldCutsThePackagesOwnList) {
    const Value fields = Value::array({true, "", "a", "b"});
    // Takes the first two fields off the list itself: {true, "", "a", "b"} becomes {"a", "b"}.
    // Whoever holds the list sees the cut, so the flag and the text in slots 0 and 1 must be read
    // before this call.
    const Value stored = FieldReader::fromField(fields, 2);
    EXPECT_TRUE(stored == fields);  // the same list, not a copy
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].asString(), "a");

    // Cutting more fields than there are leaves an empty list, and a null package gives an empty
    // array instead of null, so the result can be looped over without a check.
    EXPECT_EQ(FieldReader::fromField(Value::array({true}), 2).size(), 0u);
    EXPECT_TRUE(FieldReader::fromField(Value(), 2).isArray());
}
