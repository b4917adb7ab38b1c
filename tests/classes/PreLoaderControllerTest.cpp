/*
 * Runs start-up on the manual clock, from the packaged files to a started app or a reported
 * failure. A call to start() makes no app by itself; running the pending turns loads the files and
 * then either creates the app or calls the failure handler. The files are found through the assets
 * root, which a test has to redirect before it calls start().
 */
#include "classes/PreLoaderController.h"

#include "Global.h"
#include "classes/GameApp.h"
#include "platform/core/SingletonReset.h"
#include "platform/io/AssetsRoot.h"
#include "platform/system/OfferWall.h"
#include "support/ManualClock.h"
#include "support/TempFolder.h"
#include "utils/Language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

using kestoria::PreLoaderController;

using PreLoaderControllerTest = testsupport::ManualClockTest;

TEST_F(PreLoaderControllerTest, LoadsBothPackagedFilesThenMakesAndStartsTheApp) {
    auto& preloader = PreLoaderController::Instance();
    preloader.start();
    EXPECT_EQ(preloader.app(), nullptr);  // the files load on later turns
    clock.runPending();
    ASSERT_NE(preloader.app(), nullptr);
    EXPECT_EQ(kestoria::GameApp::Instance(), preloader.app());
    EXPECT_EQ(kestoria::Language::getLanguage("2012,01001"), "Hero");
    EXPECT_EQ(kestoria::Global::Version, "1.1.1");  // from the application descriptor
    EXPECT_EQ(kestoria::GameApp::WebsiteDomain, "127.0.0.1:8480");  // from the configuration
    const auto calls = platform::OfferWall::connectCalls();
    // The list must hold an entry before back() is used, as back() on an empty container is
    // undefined.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().appId, "00000000-0000-0000-0000-000000000000");
}

TEST_F(PreLoaderControllerTest, AMissingPackagedFileEndsStartUpWithItsName) {
    testsupport::TempFolder empty;
    platform::AssetsRoot::setPath(empty.path());
    std::string message;
    auto& preloader = PreLoaderController::Instance();
    // The handler is set before start() and captures message by reference, so message has to
    // outlive the pending turns.
    preloader.setFailureHandler([&](const std::string& m) { message = m; });
    preloader.start();
    clock.runPending();
    EXPECT_EQ(preloader.app(), nullptr);
    EXPECT_NE(message.find("assets/lan/EN.xml"), std::string::npos) << message;
}

// The packaged descriptor's version is the one Global starts with, so copies of the assets
// with other descriptors show that the version is read from the descriptor.
TEST_F(PreLoaderControllerTest, TheVersionIsTheDescriptorsOrTheFallbackWithoutOne) {
    // An empty version element counts as having no version and gives the fallback 9.9.9, while
    // 2.3.4 is taken as it stands.
    const struct {
        std::string_view versionNumber;
        std::string_view version;
    } cases[] = {{"", "9.9.9"}, {"2.3.4", "2.3.4"}};
    // Read once before the loop, because each round points the root at its own temporary copy.
    const auto source = platform::AssetsRoot::path();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.versionNumber));
        testsupport::TempFolder assets;
        // Start-up needs the language and configuration files too, so they are copied unchanged
        // and only the descriptor differs between the cases.
        std::filesystem::copy(source / "lan", assets.path() / "lan", std::filesystem::copy_options::recursive);
        std::filesystem::copy(source / "config", assets.path() / "config", std::filesystem::copy_options::recursive);
        // The stream is a temporary that closes at the end of this statement, so the descriptor is
        // completely written before start-up reads it.
        std::ofstream(assets.path() / "application.xml")
            << "<application><versionNumber>" << c.versionNumber << "</versionNumber></application>";
        platform::AssetsRoot::setPath(assets.path());
        PreLoaderController::Instance().start();
        clock.runPending();
        // Checked first, so that a failed start-up is not mistaken for a wrong version.
        ASSERT_NE(PreLoaderController::Instance().app(), nullptr);
        EXPECT_EQ(kestoria::Global::Version, c.version);
        platform::SingletonReset::resetAll();  // a fresh app and assets root for the next descriptor
    }
}
