#include "Kestoria.h"

#include "Global.h"
#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "platform/display/Stage.h"
#include "platform/system/OfferWall.h"
#include "support/AppFixture.h"
#include "support/ScenarioFile.h"
#include "support/TraceCapture.h"
#include "utils/ObjectUtils.h"
#include "views/login/LoginMainView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using kestoria::GameApp;
using testsupport::AppFixture;

namespace {

const std::string DIGEST = "0cc175b9c0f1b6a831c399e269772661";

using KestoriaTest = AppFixture;

}  // namespace

TEST_F(KestoriaTest, StartsFromThePackagedFilesAndPutsTheStartScreenUp) {
    start();
    ASSERT_FALSE(failure()) << *failure();
    EXPECT_EQ(kestoria::Global::Version, "1.1.1");  // from the copy's application descriptor
    EXPECT_EQ(kestoria::Global::API(), standins().web().apiBase());

    // The stage holds the root display object, which holds the root container and its mask.
    ASSERT_EQ(stage->numChildren(), 1);
    const auto root = std::dynamic_pointer_cast<kestoria::Kestoria>(stage->getChildAt(0));
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->numChildren(), 2);
    EXPECT_EQ(root->getChildAt(0), GameApp::RootCon);
    const auto& mask = root->getChildAt(1);
    EXPECT_EQ(kestoria::ObjectUtils::GetClassName(*mask), "GameMaskMc");
    EXPECT_EQ(GameApp::RootCon->mask(), mask);

    // The start screen at level one, shown on the stage, opened for its automatic login.
    const auto* start = dynamic_cast<kestoria::LoginMainView*>(app().viewController().levelFirstView().get());
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isAutoLogin());
    EXPECT_EQ(start->stage(), stage.get());
    ASSERT_NE(start->dis(), nullptr);
    EXPECT_EQ(kestoria::ObjectUtils::GetClassName(*start->dis()), "login.LoginMainMC");
    EXPECT_TRUE(start->dis()->visible());

    const auto calls = platform::OfferWall::connectCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].appId, "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(requests().empty());  // nothing reaches the game server before a login
}

TEST_F(KestoriaTest, TheLoginNeverTracesTheAccountItsDigestNorTheOfferWallKey) {
    testsupport::TraceCapture trace;
    start();
    app().login(server(), "demo", DIGEST);
    pump();
    ASSERT_EQ(game().count(200, 24), 1u);  // the whole login ran
    for (const std::string& secret : {std::string("demo"), DIGEST, std::string("PLACEHOLDERSECRETKEY")}) {
        EXPECT_FALSE(trace.mentions(secret)) << secret;
    }
}

namespace {

// One packaged file removed from the copy before the launch.
class KestoriaMissingFileTest : public AppFixture, public ::testing::WithParamInterface<const char*> {};

}  // namespace

TEST_P(KestoriaMissingFileTest, EndsStartUpWithAMessageNamingTheFile) {
    prepare(testsupport::ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json"));
    const auto missing = assets() / GetParam();
    std::filesystem::remove_all(missing);
    launch();
    ASSERT_TRUE(failure());
    EXPECT_NE(failure()->find(missing.string()), std::string::npos) << *failure();
    EXPECT_EQ(GameApp::Instance(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(PackagedFiles, KestoriaMissingFileTest,
                         ::testing::Values("skins", "lan/EN.xml", "config/GameConfig_KV_EN.xml"));
