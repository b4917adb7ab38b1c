#pragma once

#include <functional>
#include <string_view>

namespace platform {

// The one diagnostics channel: off by default, on when the app says so (its command line, or the
// environment variable it names).
// Callers never pass secrets (passwords, digests, keys) to it.
class Trace {
public:
    static bool enabled();
    static void setEnabled(bool on);
    // Turns tracing on when the named environment variable is set to anything but "" or "0".
    static void configureFromEnvironment(const char* variable);
    static void write(std::string_view message);
    // A line the user must see, traced or not: to the sink when one is set, else stderr.
    static void warn(std::string_view message);
    // Where lines go (stderr by default); tests capture them. An empty sink restores stderr.
    static void setSink(std::function<void(std::string_view)> sink);
};

}  // namespace platform
