#pragma once

#include <string>
#include <vector>

namespace testsupport {

// Turns the trace on and collects its lines while it lives; turns it off again after.
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
    // Whether any line holds `text`.
    [[nodiscard]] bool mentions(const std::string& text) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

}  // namespace testsupport
