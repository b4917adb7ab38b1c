// The client in a window whose X server is killed under it, in the city: the real executable on
// a virtual display of its own, against the stand-ins run as a program.
#include "Global.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/DataDirectory.h"
#include "platform/system/ApplicationDescriptor.h"
#include "support/BackgroundProgram.h"
#include "support/PackagedAssets.h"
#include "support/RealTimeWait.h"
#include "support/StandInProgram.h"
#include "support/TempFolder.h"
#include "support/XWindowDriver.h"
#include "support/XvfbServer.h"
#include "utils/Cookie.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using testsupport::BackgroundProgram;

namespace {

// Generous for a loaded machine and a sanitizer build; a run that works waits far less.
constexpr int WAIT_MS = 60000;
const std::string DIGEST = "5f4dcc3b5aa765d61d8327deb882cf99";

bool waitUntil(const std::function<bool()>& done) { return testsupport::waitInRealTime(done, WAIT_MS); }

}  // namespace

// Xlib would end the process from inside the call that found the connection gone, with the loop
// running and the screens up; the client stops its loop instead, takes the app down in order and
// ends with one line that says what happened. What it had stored is still there.
TEST(DisplayLossWindowTest, KillingTheDisplayInTheCityEndsTheClientWithOneLineAndItsStoreKept) {
    testsupport::XvfbServer display;
    testsupport::TempFolder run;
    const testsupport::StandInProgram standins(KESTORIA_STANDIN_EXECUTABLE, KESTORIA_STANDIN_SCENARIOS "/demo.json",
                                               run.path(), WAIT_MS);
    testsupport::PackagedAssets::copyTo(run.path() / "assets", standins.webPort(), standins.payPort());

    // The demo account is stored, so the start logs in by itself and enters the city.
    kestoria::Global::Version = platform::ApplicationDescriptor::versionNumber(run.path() / "assets").value_or("");
    platform::DataDirectory::setPath(run.path() / "data");
    kestoria::Cookie::getInstance().setUserName("demo");
    kestoria::Cookie::getInstance().setPassword(DIGEST);
    kestoria::Cookie::del();

    BackgroundProgram client(KESTORIA_EXECUTABLE,
                             {"--assets", (run.path() / "assets").string(), "--data-dir", (run.path() / "data").string()},
                             run.path() / "client.out", run.path() / "client.err");
    (void)testsupport::XWindowDriver::find("Kestoria", client, WAIT_MS);
    // The entry ends with the clock request, once the city has asked for its buildings.
    ASSERT_TRUE(waitUntil([&] { return standins.log().find("<- 100/1 ") != std::string::npos; }))
        << standins.log() << run.read("client.err");
    ASSERT_NE(standins.log().find("<- 203/4 "), std::string::npos);

    display.kill();
    EXPECT_EQ(client.wait(), 1);
    EXPECT_EQ(run.read("client.err"), "kestoria: the display " + display.display() + " went away; the game is closed\n");
    EXPECT_EQ(platform::CredentialStore("KV_EN_" + kestoria::Global::Version).get("password"), DIGEST);
}
