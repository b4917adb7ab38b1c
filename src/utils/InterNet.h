#pragma once

#include <functional>
#include <string_view>

namespace kestoria {

// Opens web addresses in the system browser (the payment pages, an update's store page). An
// empty address is ignored; what the browser makes of any other is the platform's affair, but a
// browser that cannot be started or fails to open it calls `onFailure` (on the loop when it
// exits with a failure).
class InterNet {
public:
    // The language text that tells the player the browser could not open a page.
    static constexpr std::string_view CANNOT_OPEN_TEXT = "2012,06092";

    InterNet() = delete;

    static void getNewURL(std::string_view address, const std::function<void()>& onFailure = {});
};

}  // namespace kestoria
