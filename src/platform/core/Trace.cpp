/*
 * Keeps one switch and one output function for the whole process: write() checks the switch and
 * passes on to warn(), which picks the sink or stderr.
 */
#include "platform/core/Trace.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

// Made on first call, so tracing also works while other statics are still being constructed.
bool& flag() {
    static bool on = false;
    return on;
}

std::function<void(std::string_view)>& sink() {
    static std::function<void(std::string_view)> s;
    return s;
}

}  // namespace

bool Trace::enabled() { return flag(); }

void Trace::setEnabled(bool on) { flag() = on; }

void Trace::configureFromEnvironment(const char* variable) {
    const char* v = std::getenv(variable);
    if (v && *v && std::string(v) != "0") flag() = true;
}

void Trace::write(std::string_view message) {
    if (flag()) warn(message);
}

void Trace::warn(std::string_view message) {
    if (sink()) {
        sink()(message);
        return;
    }
    // The precision bounds the print, as a string_view need not end in a zero.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

void Trace::setSink(std::function<void(std::string_view)> s) { sink() = std::move(s); }

}  // namespace platform
