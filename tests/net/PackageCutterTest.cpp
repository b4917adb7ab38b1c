/*
 * Runs PackageCutter on complete hand-built packets and checks both what it decodes and what it
 * refuses. An intact reply must come back field by field, while flipping a single bit of a packet
 * with fields must stop delivery. A packet without fields is held to a looser rule, since its two
 * body checksums are ignored.
 */
#include "net/PackageCutter.h"

#include "PacketFixtures.h"

#include <gtest/gtest.h>

using kestoria::CRC32;
using kestoria::PackageCutter;
using netfixtures::Bytes;
using netfixtures::MAGIC;
using platform::Value;

TEST(PackageCutter, ReadsEveryHeaderAndBodyHeadField) {
    const CRC32 crc;
    const auto cut = PackageCutter(crc, {}).cut(netfixtures::reply());
    ASSERT_EQ(cut.outcome, PackageCutter::Outcome::Deliver);
    const auto& p = cut.package;
    // 77 fixed bytes, 5 type codes and 23 bytes of values make 105.
    EXPECT_EQ(cut.length, 105u);
    EXPECT_EQ(p.Version, 1u);
    EXPECT_EQ(p.Length, 105u);
    EXPECT_EQ(p.BodyHeadCRC32, 0xCB63CC96u);
    EXPECT_EQ(p.Command1, 200u);
    EXPECT_EQ(p.Command2, 24u);
    EXPECT_EQ(p.CommandId, 7u);
    EXPECT_EQ(p.SendTimeStamp, 1767225600000.0);
    EXPECT_EQ(p.ReceiveTimeStamp, 1767225600020.0);
    EXPECT_EQ(p.ReturnTimeStamp, 1767225600030.0);
    EXPECT_EQ(p.HeadCRC32, 0x7CE5A79Fu);
    EXPECT_EQ(p.BodyType, 0);
    EXPECT_EQ(p.BodyLength, 23u);
    EXPECT_EQ(p.BodyDataCRC32, 0xBA162B9Bu);
    EXPECT_EQ(p.FieldCount, 5u);
    EXPECT_EQ(p.FieldTypeArray, netfixtures::hex("02 0C 07 08 0A"));
    EXPECT_TRUE(Value::deepEquals(p.Fields, Value::array({true, "ok", 5, 3000000000u, 2.5})));
}

TEST(PackageCutter, AnyFlippedBitKeepsAPacketWithFieldsFromBeingDelivered) {
    const CRC32 crc;
    const PackageCutter cutter(crc, {});
    for (const Bytes& original : {netfixtures::reply(), netfixtures::tableReply(), netfixtures::loginRequest()}) {
        // The untouched packet has to pass first; otherwise a cutter that delivered nothing would
        // satisfy the loop below.
        ASSERT_EQ(cutter.cut(original).outcome, PackageCutter::Outcome::Deliver);
        for (std::size_t bit = 0; bit < original.size() * 8; ++bit) {
            Bytes p = original;
            // Bits count from the lowest of each byte, so bit 13 flips 0x20 in byte 1.
            p[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
            // The check fails, the body type changes (skip) or Length grows (wait): never delivered.
            ASSERT_NE(cutter.cut(p).outcome, PackageCutter::Outcome::Deliver) << "byte " << bit / 8;
        }
    }
}

TEST(PackageCutter, APacketWithoutFieldsStandsOnItsHeaderCrcAlone) {
    const CRC32 crc;
    Bytes p = netfixtures::noFieldsRequest();
    p[70] ^= 0xFF;  // BodyDataCRC32: not checked without fields
    p[12] ^= 0xFF;  // BodyHeadCRC32: neither
    // Byte 12 lies within the 60 bytes the header CRC covers, so the reseal must follow that
    // change or the cut would fail on the header. Byte 70 lies beyond them.
    netfixtures::resealHeader(p);
    const auto cut = PackageCutter(crc, {}).cut(p);
    ASSERT_EQ(cut.outcome, PackageCutter::Outcome::Deliver);
    EXPECT_EQ(cut.package.Fields.size(), 0u);
    EXPECT_TRUE(cut.package.Fields.isArray());
}
