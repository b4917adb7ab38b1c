/*
 * Checks PackageWriter's bytes against fixtures built without it, then feeds its output to
 * PackageCutter. The byte comparison pins the layout, which a round trip alone could not do, as
 * writer and cutter might share the same mistake. The round trip adds value kinds that the
 * fixtures lack.
 */
#include "net/PackageWriter.h"

#include "PacketFixtures.h"
#include "net/PackageCutter.h"

#include <gtest/gtest.h>

using kestoria::CRC32;
using kestoria::PackageCutter;
using kestoria::PackageWriter;
using kestoria::SocketEnginePackage;
using netfixtures::MAGIC;
using netfixtures::hex;
using platform::Value;

namespace {

constexpr double NOW = 1767225600000.0;      // netfixtures::STAMP

// Leaves the stamps and CommandId at their defaults, so the writer has to supply the send time
// itself.
SocketEnginePackage request(std::uint32_t c1, std::uint32_t c2, Value fields) {
    SocketEnginePackage p;
    p.Command1 = c1;
    p.Command2 = c2;
    p.Fields = std::move(fields);
    return p;
}

}  // namespace

TEST(PackageWriter, WritesRequestsByteForByte) {
    const CRC32 crc;
    const PackageWriter writer(crc);
    EXPECT_EQ(writer.write(request(100, 1, Value::array()), MAGIC, 1, NOW), netfixtures::noFieldsRequest());
    const auto login = request(200, 23, Value::array({"Zoë", netfixtures::LOGIN_DIGEST, "S1"}));
    EXPECT_EQ(writer.write(login, MAGIC, 1, NOW), netfixtures::loginRequest());
}

TEST(PackageWriter, AnAnswerKeepsItsSendAndReceiveStampsAndIsStampedReturned) {
    const CRC32 crc;
    auto answer = request(200, 24, Value::array());
    answer.SendTimeStamp = NOW;
    answer.ReceiveTimeStamp = NOW + 20;
    answer.ReturnTimeStamp = 5;  // overwritten
    const auto bytes = PackageWriter(crc).write(answer, MAGIC, 1, NOW + 30);
    // Three 8-byte doubles follow the 16 bytes up to BodyHeadCRC32 and the 8 of commands and id,
    // which puts them at 24 to 47.
    const netfixtures::Bytes stamps(bytes.begin() + 24, bytes.begin() + 48);
    EXPECT_EQ(stamps, netfixtures::join({hex(netfixtures::STAMP), hex(netfixtures::STAMP_20), hex(netfixtures::STAMP_30)}));
}

TEST(PackageWriter, WhatItWritesCutsBackIntoTheSameFields) {
    const CRC32 crc;
    // 3000000000 exceeds a signed 32-bit integer but fits an unsigned one, giving code 08;
    // -3000000000 fits neither and travels as a double, code 0A. The last field nests a table in
    // one row and an empty one in the other.
    const Value fields = Value::array({Value(), true, 5, 3000000000u, 2.5, -3000000000.0, "Zoë ✓", Value::bytes({0, 255}),
                                       Value::array({Value::array({1, "a", Value::array({Value::array({false})})}),
                                                     Value::array({2, "b", Value::array()})})});
    const auto bytes = PackageWriter(crc).write(request(301, 6, fields), MAGIC, 1, NOW);
    const auto cut = PackageCutter(crc, {}).cut(bytes);
    ASSERT_EQ(cut.outcome, PackageCutter::Outcome::Deliver);
    EXPECT_EQ(cut.length, bytes.size());
    EXPECT_EQ(cut.package.Command1, 301u);
    EXPECT_EQ(cut.package.FieldTypeArray, hex("01 02 07 08 0A 0A 0C 0D 0E"));
    EXPECT_TRUE(Value::deepEquals(cut.package.Fields, fields)) << cut.package.Fields.toString();
}
