#pragma once

#include <string>
#include <vector>

namespace platform {

// Opens web addresses in the system browser: xdg-open is started with the address as its one
// argument (posix_spawnp, never through a shell, with none of the app's descriptors), and only
// http and https addresses are accepted. Every address accepted is recorded, so that tests can
// check what was opened without a browser.
class Browser {
public:
    // False when the address was refused or xdg-open could not be started.
    static bool open(const std::string& url);
    [[nodiscard]] static std::vector<std::string> opened();
};

}  // namespace platform
