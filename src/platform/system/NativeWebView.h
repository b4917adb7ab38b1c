#pragma once

#include <string>

namespace platform {

// The native web view over the stage. The desktop has none, so a page loaded into it opens in
// the system browser (Browser::open, http and https only); the view keeps the address it was
// last asked to show.
class NativeWebView {
public:
    void loadURL(const std::string& url);
    [[nodiscard]] const std::string& location() const { return location_; }

private:
    std::string location_;
};

}  // namespace platform
