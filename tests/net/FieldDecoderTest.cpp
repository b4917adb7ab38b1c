#include "net/FieldDecoder.h"

#include "PacketFixtures.h"
#include "net/PackageError.h"

#include <gtest/gtest.h>

#include <string>

using kestoria::ByteReader;
using kestoria::FieldDecoder;
using kestoria::PackageError;
using kestoria::PackageLimits;
using netfixtures::Bytes;
using netfixtures::hex;
using platform::Value;

namespace {

struct Decoded {
    Value value;
    std::size_t consumed = 0;
};

Decoded decode(std::uint8_t code, const Bytes& bytes, const PackageLimits& limits = {}) {
    FieldDecoder decoder(limits, bytes.size());
    ByteReader in(bytes);
    Decoded d;
    d.value = decoder.readValue(in, code);
    d.consumed = in.position();
    return d;
}

// A table within a table, `depth` tables deep, the innermost without rows.
Bytes nestedTables(int depth) {
    Bytes out;
    for (int i = 1; i < depth; ++i) out = netfixtures::join({out, hex("00000000 00000001 00000001 0E")});
    return netfixtures::join({out, hex("00000008 00000000 00000000")});
}

}  // namespace

TEST(FieldDecoder, ReadsEveryCode) {
    using V = Value::Type;
    struct Case {
        int code;
        const char* bytes;  // a trailing AA shows what the value leaves unread
        Value expected;
        V type;
        std::size_t consumed;
    };
    const Case cases[] = {
        {0, "AA", Value(), V::Null, 0},
        {1, "AA", Value(), V::Null, 0},
        {2, "01 AA", Value(true), V::Boolean, 1},
        {2, "00", Value(false), V::Boolean, 1},
        {2, "02", Value(true), V::Boolean, 1},  // any non-zero byte
        {3, "FB AA", Value(-5), V::Int, 1},
        {4, "C8", Value(200u), V::UInt, 1},
        {5, "FED4 AA", Value(-300), V::Int, 2},
        {6, "EA60", Value(60000u), V::UInt, 2},
        {7, "FFFFFFFF AA", Value(-1), V::Int, 4},
        {8, "B2D05E00", Value(3000000000u), V::UInt, 4},
        {9, "3FC00000", Value(1.5), V::Number, 4},
        {10, "4004000000000000 AA", Value(2.5), V::Number, 8},
        {11, "00000004 616263FF AA", Value("abc\xEF\xBF\xBD"), V::String, 8},  // above 127: U+FFFD
        {12, "00000004 5A6FC3AB AA", Value("Zoë"), V::String, 8},
        {13, "00000002 0102 AA", Value::bytes({1, 2}), V::Bytes, 6},
        {14, "0000000A 00000002 00000000 07 0C AA", Value::array(), V::Array, 14},
        {14, "0000001C 00000002 00000002 07 0C 00000001 00000001 61 00000002 00000001 62 AA",
         Value::array({Value::array({1, "a"}), Value::array({2, "b"})}), V::Array, 32},
        {15, "AA", Value(), V::Null, 0},
        {255, "AA", Value(), V::Null, 0},
    };
    for (const auto& c : cases) {
        const auto d = decode(static_cast<std::uint8_t>(c.code), hex(c.bytes));
        EXPECT_TRUE(Value::deepEquals(d.value, c.expected)) << "code " << c.code << ": " << d.value.toString();
        EXPECT_EQ(d.value.type(), c.type) << "code " << c.code;
        EXPECT_EQ(d.consumed, c.consumed) << "code " << c.code;
    }
    EXPECT_TRUE(decode(14, nestedTables(32)).value.isArray());
}

TEST(FieldDecoder, RejectsWhatWouldReadPastTheBodyOrGrowWithoutBound) {
    struct Case {
        const char* what;
        int code;
        Bytes bytes;
    };
    const Case cases[] = {
        {"text longer than the body", 12, hex("00000010 6162")},
        {"text count cut short", 12, hex("0000")},
        {"number cut short", 7, hex("0000")},
        {"double cut short", 10, hex("40040000")},
        {"column codes past the body", 14, hex("00000008 00000010 00000001 07")},
        {"rows past the body", 14, hex("0000000C 00000001 00000002 07 00000001")},
        {"4 billion rows of null cells", 14, hex("00000009 00000001 FFFFFFFF 01")},
        {"4 billion rows without columns", 14, hex("00000008 00000000 FFFFFFFF")},
        {"33 tables deep", 14, nestedTables(33)},
    };
    for (const auto& c : cases) {
        EXPECT_THROW((void)decode(static_cast<std::uint8_t>(c.code), c.bytes), PackageError) << c.what;
    }
}

TEST(FieldDecoder, CountsRowsAndCellsAgainstTheLimit) {
    // One field holding a table of R rows of two null cells makes 1 + R * 3 values.
    PackageLimits limits;
    limits.maxValues = 10;
    EXPECT_EQ(decode(14, hex("0000000A 00000002 00000003 01 01"), limits).value.size(), 3u);
    EXPECT_THROW((void)decode(14, hex("0000000A 00000002 00000004 01 01"), limits), PackageError);
}

// Cells of codes 0 and 1 carry no bytes: what a packet may make grows with its length, so a
// short packet cannot make a long table of nulls, and a long one still holds every null it needs.
TEST(FieldDecoder, BoundsTheValuesByTheBodysLength) {
    // One table of R rows of one null cell: 1 + 2 R values in 13 bytes.
    const auto nullRows = [](std::uint32_t rows) {
        Bytes table = hex("00000009 00000001 00000000 01");
        netfixtures::putU32(table, 8, rows);
        return table;
    };
    const PackageLimits limits;
    const std::uint64_t allowed = limits.valuesFor(13);  // 4096 + 8 x 13
    EXPECT_NO_THROW((void)decode(14, nullRows(static_cast<std::uint32_t>((allowed - 1) / 2)), limits));
    EXPECT_THROW((void)decode(14, nullRows(static_cast<std::uint32_t>((allowed - 1) / 2 + 1)), limits), PackageError);
    // The same rows in a body padded to 64 KiB are a packet that may make them.
    FieldDecoder roomy(limits, 64u << 10);
    const Bytes rows = nullRows(100000);
    ByteReader in(rows);
    EXPECT_EQ(roomy.readValue(in, 14).size(), 0u) << "longer than a list is kept";
    EXPECT_TRUE(roomy.listCut());
}

// A table longer than a list is kept reads as null, nested ones too, and the reader stands after
// it, so the fields behind it read as sent.
TEST(FieldDecoder, ReadsPastATableTooLongToKeep) {
    PackageLimits limits;
    limits.maxListRows = 2;
    // Three rows of a text and a table of one Int32 row.
    const Bytes inner = hex("00000000 00000001 00000001 07 00000005");
    Bytes table = hex("00000000 00000002 00000003 0C 0E");
    for (int r = 0; r < 3; ++r) table = netfixtures::join({table, hex("00000002 6869"), inner});
    const Bytes body = netfixtures::join({table, hex("00000009")});
    FieldDecoder decoder(limits, body.size());
    ByteReader in(body);
    EXPECT_TRUE(decoder.readValue(in, 14).isNull());
    EXPECT_TRUE(decoder.listCut());
    EXPECT_EQ(decoder.readValue(in, 7).toInt(), 9);
    EXPECT_EQ(in.position(), body.size());

    // Two rows are kept, and so is a nested table of two; one of three inside goes as null.
    limits.maxListRows = 3;
    FieldDecoder keeps(limits, body.size());
    ByteReader again(body);
    const Value kept = keeps.readValue(again, 14);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[2][0].toString(), "hi");
    EXPECT_EQ(kept[2][1][0][0].toInt(), 5);
    EXPECT_FALSE(keeps.listCut());
}
