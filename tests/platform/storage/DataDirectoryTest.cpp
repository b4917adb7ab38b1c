/*
 * Checks the order in which the data directory is chosen: a path set by the program, then an
 * absolute XDG_DATA_HOME, then the home folder, with the app folder's name appended to the last
 * two.
 */
#include "platform/storage/DataDirectory.h"

#include "support/EnvironmentOverride.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <filesystem>

using platform::DataDirectory;

namespace {

class DataDirectoryTest : public testsupport::ManualClockTest {};

}  // namespace

TEST_F(DataDirectoryTest, DefaultsToXdgDataHomeThenHomeUnlessSet) {
    testsupport::EnvironmentOverride env;
    env.set("HOME", "/home/player");
    const struct {
        const char* xdg;
        const char* want;
    } cases[] = {
        {"/var/xdg", "/var/xdg/kestoria"},
        {nullptr, "/home/player/.local/share/kestoria"},
        {"", "/home/player/.local/share/kestoria"},
        {"relative/xdg", "/home/player/.local/share/kestoria"},  // not absolute: ignored
    };
    for (const auto& c : cases) {
        // The variable changes between calls, so path() has to look at the environment each time
        // and not keep its first answer.
        env.set("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DataDirectory::path(), std::filesystem::path(c.want)) << (c.xdg ? c.xdg : "unset");
    }
    DataDirectory::setAppFolder("other-app");
    EXPECT_EQ(DataDirectory::path(), std::filesystem::path("/home/player/.local/share/other-app"));
    // Puts the name used in the cases back, as the setting is static and not tied to this test's
    // objects.
    DataDirectory::setAppFolder("kestoria");
    DataDirectory::setPath("/chosen");
    EXPECT_EQ(DataDirectory::path(), std::filesystem::path("/chosen"));
}
