#include "platform/storage/DataDirectory.h"

#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

using platform::DataDirectory;

namespace {

class DataDirectoryTest : public testsupport::ManualClockTest {};

// Sets or clears environment variables for one test and restores them after it.
class EnvironmentOverride {
public:
    void set(const char* name, const char* value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~EnvironmentOverride() {
        for (const auto& [name, value] : saved_) set(name.c_str(), value ? value->c_str() : nullptr);
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace

TEST_F(DataDirectoryTest, DefaultsToXdgDataHomeThenHomeUnlessSet) {
    EnvironmentOverride env;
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
        env.set("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DataDirectory::path(), std::filesystem::path(c.want)) << (c.xdg ? c.xdg : "unset");
    }
    DataDirectory::setPath("/chosen");
    EXPECT_EQ(DataDirectory::path(), std::filesystem::path("/chosen"));
}
