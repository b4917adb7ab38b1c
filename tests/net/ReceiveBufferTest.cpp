#include "net/ReceiveBuffer.h"

#include "PacketFixtures.h"

#include <gtest/gtest.h>

using kestoria::ReceiveBuffer;
using netfixtures::Bytes;
using netfixtures::hex;
using netfixtures::MAGIC;

// A failed search keeps only the three bytes a magic may begin in, so a magic split over two
// reads at any point is still found, with the bytes before it gone but those three.
TEST(ReceiveBuffer, FindsAMagicSplitOverTwoReadsKeepingOnlyTheLastThreeBytesOfAFailedSearch) {
    const Bytes magic = hex("57514E58");
    for (std::size_t split = 1; split < 4; ++split) {
        ReceiveBuffer buffer;
        Bytes first(1000, 0x57);
        first.insert(first.end(), magic.begin(), magic.begin() + static_cast<std::ptrdiff_t>(split));
        buffer.append(first);
        EXPECT_FALSE(buffer.findMagic(MAGIC)) << split;
        EXPECT_EQ(buffer.size(), 3u) << split;
        buffer.append(Bytes(magic.begin() + static_cast<std::ptrdiff_t>(split), magic.end()));
        EXPECT_TRUE(buffer.findMagic(MAGIC)) << split;
        EXPECT_EQ(buffer.size(), 3u + 4u - split) << split;
    }
}

TEST(ReceiveBuffer, BytesConsumedFromTheFrontLeaveTheRestToBeSearchedAfresh) {
    ReceiveBuffer buffer;
    buffer.append(netfixtures::join({hex("57514E58 0102"), Bytes(10, 0)}));
    ASSERT_TRUE(buffer.findMagic(MAGIC));
    buffer.consume(6);
    EXPECT_EQ(buffer.size(), 10u);
    EXPECT_FALSE(buffer.findMagic(MAGIC));  // what follows the packet holds none
    EXPECT_EQ(buffer.bytes(), Bytes(3, 0));
    buffer.append(hex("57514E58"));
    EXPECT_TRUE(buffer.findMagic(MAGIC));
    buffer.clear();
    EXPECT_TRUE(buffer.empty());
    EXPECT_FALSE(buffer.findMagic(MAGIC));
}
