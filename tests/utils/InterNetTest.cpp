#include "utils/InterNet.h"

#include "platform/system/Browser.h"
#include "support/EnvironmentOverride.h"
#include "support/ManualClock.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kestoria::InterNet;

namespace {

// An empty PATH folder: xdg-open is not found, so no browser starts, and the browser's record
// of the addresses it was asked to open still shows what reached it.
class InterNetTest : public testsupport::ManualClockTest {
protected:
    InterNetTest() { env.set("PATH", folder.path().c_str()); }

    testsupport::TempFolder folder;
    testsupport::EnvironmentOverride env;
};

}  // namespace

TEST_F(InterNetTest, OpensAnAddressInTheBrowserAndIgnoresAnEmptyOne) {
    InterNet::getNewURL("");
    EXPECT_TRUE(platform::Browser::opened().empty());
    const std::string page = "http://127.0.0.1:8480/Recharge.aspx?Passport=ann";
    InterNet::getNewURL(page);
    EXPECT_EQ(platform::Browser::opened(), std::vector<std::string>{page});
}
