#pragma once

#include <string>
#include <vector>

namespace testsupport {

// Turns the trace on and collects its lines for as long as it lives; then turns it off again.
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    std::vector<std::string> lines;
};

}  // namespace testsupport
