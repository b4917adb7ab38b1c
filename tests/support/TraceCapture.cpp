/*
 * Routes the global trace into a vector. The sink holds this, so the destructor must remove it; it
 * clears the sink and does not restore an earlier one.
 */
#include "support/TraceCapture.h"

#include "platform/core/Trace.h"

namespace testsupport {

TraceCapture::TraceCapture() {
    platform::Trace::setEnabled(true);
    platform::Trace::setSink([this](std::string_view line) { lines_.emplace_back(line); });
}

TraceCapture::~TraceCapture() {
    platform::Trace::setSink({});
    platform::Trace::setEnabled(false);
}

bool TraceCapture::mentions(const std::string& text) const {
    for (const auto& line : lines_) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace testsupport
