/*
 * Checks that connecting to the offer wall returns a connection and records the call with its key,
 * while the trace shows the app id but not the key.
 */
#include "platform/system/OfferWall.h"

#include "support/ManualClock.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::OfferWall;

namespace {

class OfferWallTest : public testsupport::ManualClockTest {};

}  // namespace

TEST_F(OfferWallTest, ConnectRecordsTheCallAndNeverTracesTheKey) {
    testsupport::TraceCapture trace;
    const auto connection = OfferWall::connect("0f1e2d3c-aaaa-bbbb-cccc-0123456789ab", "placeholderSecretKey");

    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(connection->appId(), "0f1e2d3c-aaaa-bbbb-cccc-0123456789ab");
    ASSERT_EQ(OfferWall::connectCalls().size(), 1u);
    EXPECT_EQ(OfferWall::connectCalls()[0].secretKey, "placeholderSecretKey");
    // Finding the id proves that the call was traced at all, without which the key's absence would
    // show nothing.
    EXPECT_TRUE(trace.mentions("0f1e2d3c-aaaa-bbbb-cccc-0123456789ab"));
    EXPECT_FALSE(trace.mentions("placeholderSecretKey"));
}
