#include "support/TraceCapture.h"

#include "platform/core/Trace.h"

namespace testsupport {

TraceCapture::TraceCapture() {
    platform::Trace::setEnabled(true);
    platform::Trace::setSink([this](std::string_view line) { lines.emplace_back(line); });
}

TraceCapture::~TraceCapture() {
    platform::Trace::setSink({});
    platform::Trace::setEnabled(false);
}

}  // namespace testsupport
