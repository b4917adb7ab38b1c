/*
 * Checks which folder is taken for assets when a path, an environment variable or a default is
 * given. The settings are static and the variable changes between calls, so path() has to work out
 * its answer anew each time.
 */
#include "platform/io/AssetsRoot.h"

#include "BuildInfo.h"
#include "support/EnvironmentOverride.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

using platform::AssetsRoot;

namespace {

class AssetsRootTest : public testsupport::ManualClockTest {};

}  // namespace

TEST_F(AssetsRootTest, IsTheOneSetElseTheEnvironmentElseTheSourceTree) {
    testsupport::EnvironmentOverride env;
    env.set("KESTORIA_ASSETS", "/opt/assets");
    EXPECT_EQ(AssetsRoot::path(), std::filesystem::path("/opt/assets"));
    // An empty variable counts as unset; it does not give an empty path.
    env.set("KESTORIA_ASSETS", "");
    EXPECT_EQ(AssetsRoot::path(), std::filesystem::path(KESTORIA_SOURCE_ASSETS));
    env.set("KESTORIA_ASSETS", nullptr);
    EXPECT_EQ(AssetsRoot::path(), std::filesystem::path(KESTORIA_SOURCE_ASSETS));
    AssetsRoot::setPath("/chosen");
    EXPECT_EQ(AssetsRoot::path(), std::filesystem::path("/chosen"));
}

TEST_F(AssetsRootTest, TheAppNamesItsOwnVariableAndFallback) {
    testsupport::EnvironmentOverride env;
    env.set("KESTORIA_ASSETS", "/opt/assets");
    env.set("OTHER_APP_ASSETS", "/srv/other");
    // This passes only while no path from setPath() is in force, since that would win over the
    // default, as the end of the test above shows.
    AssetsRoot::setDefault("/usr/share/other");
    EXPECT_EQ(AssetsRoot::path(), std::filesystem::path("/usr/share/other"));  // no variable named: none read
    AssetsRoot::setDefault("/usr/share/other", "OTHER_APP_ASSETS");
    EXPECT_EQ(AssetsRoot::path(), std::filesystem::path("/srv/other"));
    // Puts back the pair that the first test relies on.
    AssetsRoot::setDefault(KESTORIA_SOURCE_ASSETS, "KESTORIA_ASSETS");
    EXPECT_EQ(AssetsRoot::path(), std::filesystem::path("/opt/assets"));
}
