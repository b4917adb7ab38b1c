// Replies carrying lists far longer than any the game sends, through the real packet decoder.
#include "classes/ModelLocator.h"
#include "models/train/TrainDataProxy.h"
#include "net/CRC32.h"
#include "net/PackageLayout.h"
#include "net/PackageLimits.h"
#include "support/HandlerTest.h"
#include "support/PeakMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using kestoria::PackageLayout;
using platform::Value;

namespace {

class LongListTest : public testsupport::HandlerTest {};

// `count` rows of one text cell: 100,000 of them are 2 MB on the wire.
Value rows(std::uint32_t count) {
    Value table = Value::array();
    for (std::uint32_t i = 0; i < count; ++i) table.push(Value::array({"H" + std::to_string(100000 + i) + "abcdefghij"}));
    return table;
}

// The packet with another command in its header, the header sealed again.
std::vector<std::uint8_t> retargeted(std::vector<std::uint8_t> bytes, std::uint32_t command1, std::uint32_t command2) {
    bytes[16] = static_cast<std::uint8_t>(command1 >> 8);
    bytes[17] = static_cast<std::uint8_t>(command1);
    bytes[18] = static_cast<std::uint8_t>(command2 >> 8);
    bytes[19] = static_cast<std::uint8_t>(command2);
    const std::uint32_t crc = kestoria::CRC32().GetCRC32(bytes, 0, PackageLayout::HEAD_CRC);
    for (int i = 0; i < 4; ++i) bytes[PackageLayout::HEAD_CRC + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    return bytes;
}

}  // namespace

// The own heroes' list with one row past the limit is a malformed reply: nothing is stored and
// nothing raised, and the link goes on; the same list at the limit is taken.
TEST_F(LongListTest, AListLongerThanAnyGameListIsAMalformedReply) {
    const std::uint32_t limit = kestoria::PackageLimits{}.maxListRows;
    auto& heroes = models().trainProxy().heros;
    server.deliver(204, 1, Value::array({true, "", rows(2), 3}));
    ASSERT_EQ(heroes.size(), 2u);
    clear();
    server.deliver(204, 1, Value::array({true, "", rows(limit + 1), 3}));
    EXPECT_EQ(timeline(), (Lines{}));
    EXPECT_EQ(heroes.size(), 2u);
    EXPECT_TRUE(socket.connected());

    server.deliver(204, 1, Value::array({true, "", rows(limit), 3}));
    EXPECT_EQ(timeline(), (Lines{"EVENT_GET_HERO_LIST"}));
    EXPECT_EQ(heroes.size(), limit);
}

// A 2 MB reply of two lists of 50,000 rows, fields 2 and 3, to every operation of every family
// costs what its packet does while it is read, not a record a row.
TEST_F(LongListTest, ATwoMegabyteReplyOfAnyOperationCostsBoundedMemory) {
    const Value list = rows(50000);
    const auto reply = server.packet(200, 1, Value::array({true, "", list, list, 1, 1, 1, 1}));
    ASSERT_GT(reply.size(), 2u << 20);
    // Each family and the last of its operations that CommandCodes names.
    const std::pair<std::uint32_t, std::uint32_t> families[] = {
        {100, 1}, {200, 30}, {201, 6}, {202, 40}, {203, 12}, {204, 25}, {205, 25}, {206, 8}, {207, 24},
        {208, 9}, {209, 8}, {300, 6}, {301, 21}, {302, 21}, {303, 12}, {304, 3}, {305, 23}, {306, 1}};
    testsupport::PeakMemory peak;
    for (const auto& [family, last] : families) {
        for (std::uint32_t op = 1; op <= last; ++op) server.deliver(retargeted(reply, family, op));
    }
    if (peak.measurable()) {
        EXPECT_LT(*peak.growth(), std::size_t{64} << 20);
    }
    EXPECT_TRUE(socket.connected());
}
