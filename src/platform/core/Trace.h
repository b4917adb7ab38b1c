#pragma once

#include <functional>
#include <string_view>

namespace platform {

// The one diagnostics channel: off by default, on with --trace or KESTORIA_TRACE=1.
// Callers never pass secrets (passwords, digests, keys) to it.
class Trace {
public:
    static bool enabled();
    static void setEnabled(bool on);
    // Turns tracing on when the environment asks for it.
    static void configureFromEnvironment();
    static void write(std::string_view message);
    // Where lines go (stderr by default); tests capture them. An empty sink restores stderr.
    static void setSink(std::function<void(std::string_view)> sink);
};

}  // namespace platform
