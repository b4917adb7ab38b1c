#include "net/CRC32.h"

#include "PacketFixtures.h"

#include <gtest/gtest.h>

#include <random>
#include <string_view>

using kestoria::CRC32;
using netfixtures::Bytes;
using netfixtures::join;
using netfixtures::zlibCrc;

namespace {

Bytes ascii(std::string_view s) { return Bytes(s.begin(), s.end()); }

}  // namespace

TEST(CRC32, CheckValueAndAgreementWithZlibOnEveryLengthTo4096) {
    const CRC32 crc;
    EXPECT_EQ(crc.GetCRC32(ascii("123456789")), 0xCBF43926u);

    std::mt19937 random(20260101);
    Bytes data(4096 + 7);
    for (auto& b : data) b = static_cast<std::uint8_t>(random());
    // Every length, at an offset that moves so the eight-byte steps start unaligned too.
    for (std::size_t length = 0; length <= 4096; ++length) {
        const std::size_t from = length % 7;
        const std::span<const std::uint8_t> range(data.data() + from, length);
        ASSERT_EQ(crc.GetCRC32(data, static_cast<std::int64_t>(from), static_cast<std::int64_t>(length)),
                  zlibCrc(range))
            << "length " << length;
    }
}

TEST(CRC32, RangeArguments) {
    const CRC32 crc;
    const Bytes digits = ascii("123456789");
    struct Case {
        std::int64_t start;
        std::int64_t count;
        Bytes same;  // the bytes whose plain CRC the range must give
    };
    const Case cases[] = {
        {-1, -1, digits},                        // -1, -1: all of it
        {0, -1, digits},                         // count -1: to the end
        {4, -1, ascii("56789")},
        {2, 3, ascii("345")},
        {-1, 4, ascii("1234")},
        {9, -1, {}},                             // nothing left: the CRC of nothing
        {7, 4, join({ascii("89"), Bytes(2, 0)})},  // past the end: zero bytes
        {20, 3, Bytes(3, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(crc.GetCRC32(digits, c.start, c.count), zlibCrc(c.same)) << c.start << "," << c.count;
    }
    EXPECT_EQ(crc.GetCRC32(digits, 3, 0), 0u);
}
