/*
 * Checks how FieldEncoder picks a type code for a value and which bytes it writes for it.
 * typeCodeOf looks at the value, writeValue writes it under the code chosen that way, and writeAs
 * writes it under a code the caller names. The bytes are compared with hex text, and the last test
 * feeds them to FieldDecoder, so both sides must agree on the format.
 */
#include "net/FieldEncoder.h"

#include "PacketFixtures.h"
#include "net/FieldDecoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using kestoria::ByteWriter;
using kestoria::FieldEncoder;
using kestoria::FieldType;
using netfixtures::hex;
using platform::Value;

namespace {

// The code itself is not among these bytes, which is why null comes out empty.
netfixtures::Bytes encoded(const Value& v) {
    ByteWriter out;
    FieldEncoder::writeValue(out, v);
    return out.take();
}

struct BytesCase {
    const char* what;
    Value value;
    const char* bytes;
};

void expectBytes(const std::vector<BytesCase>& cases) {
    for (const auto& c : cases) EXPECT_EQ(encoded(c.value), hex(c.bytes)) << c.what;
}

}  // namespace

TEST(FieldEncoder, ChoosesTheCodeByTheValueNotHowItIsHeld) {
    struct Case {
        const char* what;
        Value value;
        FieldType code;
    };
    // A whole number goes as Int32 if it fits, then as UInt32 up to 4294967295, and otherwise as
    // Float64. So 2147483647 and 2147483648 get different codes, and -3000000000 has to go as a
    // double because UInt32 holds no negatives.
    const Case cases[] = {
        {"null", Value(), FieldType::Null},
        {"true", Value(true), FieldType::Boolean},
        {"5 as int", Value(5), FieldType::Int32},
        {"5 as uint", Value(5u), FieldType::Int32},
        {"5 as double", Value(5.0), FieldType::Int32},
        {"-0", Value(-0.0), FieldType::Int32},
        {"int32 min", Value(-2147483648.0), FieldType::Int32},
        {"int32 max", Value(2147483647.0), FieldType::Int32},
        {"2^31", Value(2147483648.0), FieldType::UInt32},
        {"3000000000 as uint", Value(3000000000u), FieldType::UInt32},
        {"uint32 max as double", Value(4294967295.0), FieldType::UInt32},
        {"2^32", Value(4294967296.0), FieldType::Float64},
        {"2.5", Value(2.5), FieldType::Float64},
        {"-3000000000", Value(-3000000000.0), FieldType::Float64},
        {"NaN", Value(std::nan("")), FieldType::Float64},
        {"infinity", Value(std::numeric_limits<double>::infinity()), FieldType::Float64},
        {"text", Value("x"), FieldType::Utf8},
        {"bytes", Value::bytes({1}), FieldType::Bytes},
        {"array", Value::array(), FieldType::Table},
        {"object", Value::object({{"a", 1}}), FieldType::Unclassified},
    };
    for (const auto& c : cases) EXPECT_EQ(FieldEncoder::typeCodeOf(c.value), c.code) << c.what;
}

TEST(FieldEncoder, WritesEachKindBigEndian) {
    // The count before a text is in bytes: "Zoë" has three letters but counts 4, as ë takes the
    // two bytes C3 AB. -3000000000 takes eight bytes where its positive twin takes four.
    expectBytes({
        {"null", Value(), ""},
        {"true", Value(true), "01"},
        {"false", Value(false), "00"},
        {"5", Value(5.0), "00000005"},
        {"-1", Value(-1), "FFFFFFFF"},
        {"3000000000", Value(3000000000.0), "B2D05E00"},
        {"2.5", Value(2.5), "4004000000000000"},
        {"-3000000000", Value(-3000000000.0), "C1E65A0BC0000000"},
        {"text counted in UTF-8 bytes", Value("Zoë"), "00000004 5A6FC3AB"},
        {"empty text", Value(""), "00000000"},
        {"bytes", Value::bytes({1, 2}), "00000002 0102"},
        {"object: no bytes", Value::object({{"a", 1}}), ""},
    });
}

TEST(FieldEncoder, WritesTablesAsTheReaderReadsThem) {
    // A table is its byte length without the length word itself, then column count, row count, one
    // code per column and the cells. Two rows of two give 4 + 4 + 2 + 2 x 9 = 28, or 0x1C. In the
    // ragged table 2.5 is cut to 2 to suit the Int32 column, its missing text is written as empty,
    // the row that is no array becomes 0 and empty text, and the extra 9 is dropped.
    expectBytes({
        {"two rows of two", Value::array({Value::array({1, "a"}), Value::array({2, "b"})}),
         "0000001C 00000002 00000002 07 0C  00000001 00000001 61  00000002 00000001 62"},
        {"no rows", Value::array(), "00000008 00000000 00000000"},
        {"a table in a cell", Value::array({Value::array({Value::array({Value::array({true})})})}),
         "00000017 00000001 00000001 0E  0000000A 00000001 00000001 02 01"},
        // Columns come from the first row; other rows fill in or drop cells and convert them.
        {"ragged rows",
         Value::array({Value::array({1, "a"}), Value::array({2.5}), Value("x"), Value::array({3, "c", 9})}),
         "0000002C 00000002 00000004 07 0C  00000001 00000001 61  00000002 00000000"
         "  00000000 00000000  00000003 00000001 63"},
    });
}

TEST(FieldEncoder, WritesTheCodesTheClientNeverChoosesWhenAskedAndTheDecoderReadsThemBack) {
    struct Case {
        FieldType code;
        Value value;
        const char* bytes;
        Value readBack;
    };
    // 300 is 0x12C; one byte keeps 0x2C, which reads back as 44. The text "7" is converted to a
    // number because the code asks for one. 2.5 survives Float32 because it has an exact form in
    // that width.
    const Case cases[] = {
        {FieldType::Int8, Value(-5), "FB", Value(-5)},
        {FieldType::Int8, Value(300), "2C", Value(44)},  // cut to the code's width
        {FieldType::UInt8, Value(200), "C8", Value(200)},
        {FieldType::Int16, Value(-2), "FFFE", Value(-2)},
        {FieldType::UInt16, Value(65535), "FFFF", Value(65535)},
        {FieldType::Float32, Value(2.5), "40200000", Value(2.5)},
        {FieldType::Ascii, Value("ab"), "00000002 6162", Value("ab")},
        {FieldType::Int32, Value("7"), "00000007", Value(7)},
    };
    for (const auto& c : cases) {
        ByteWriter out;
        FieldEncoder::writeAs(out, c.code, c.value);
        EXPECT_EQ(out.bytes(), hex(c.bytes)) << static_cast<int>(c.code);
        // The reader starts on the same bytes just compared, so a mismatch in the next check
        // points to the decoder or to the expected value.
        kestoria::ByteReader in(out.bytes());
        kestoria::FieldDecoder decoder({}, out.bytes().size());
        EXPECT_TRUE(Value::deepEquals(decoder.readValue(in, static_cast<std::uint8_t>(c.code)), c.readBack))
            << static_cast<int>(c.code);
    }
}
