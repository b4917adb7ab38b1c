#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Opens web addresses in the system browser: xdg-open is started with the address as its one
// argument (posix_spawnp, never through a shell, with none of the app's descriptors), and only
// http and https addresses are accepted. Every address accepted is recorded, so that tests can
// check what was opened without a browser. A started xdg-open is watched on the current
// scheduler's loop until it exits: an exit with a failure status, or by a signal, calls
// `onFailure` there (unless the singletons were reset first).
class Browser {
public:
    // False when the address was refused or xdg-open could not be started; `onFailure` is not
    // called then.
    static bool open(const std::string& url, std::function<void()> onFailure = {});
    [[nodiscard]] static std::vector<std::string> opened();
    // Started browsers whose exit is still awaited.
    [[nodiscard]] static std::size_t awaited();
};

}  // namespace platform
