/*
 * Measures memory growth through Linux's /proc: the constructor resets the peak, then takes the
 * resident size as baseline, and growth() subtracts that from the later peak. An empty baseline
 * marks the measurement as unavailable.
 */
#include "support/PeakMemory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZED = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif
#else
constexpr bool SANITIZED = false;
#endif

// A "Vm...:  1234 kB" line of /proc/self/status, in bytes.
std::optional<std::size_t> statusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon is part of the match, so a longer name that begins with the key is passed
        // over.
        if (line.rfind(key + ":", 0) != 0) continue;
        std::istringstream fields(line.substr(key.size() + 1));
        std::size_t kb = 0;
        if (fields >> kb) return kb * 1024;
    }
    return std::nullopt;
}

}  // namespace

PeakMemory::PeakMemory() {
    if (SANITIZED) return;
    {
        std::ofstream reset("/proc/self/clear_refs");
        reset << "5";
        // Flushing makes a refused write show here, before a baseline is set.
        if (!reset.flush()) return;
    }
    start_ = statusBytes("VmRSS");
}

std::optional<std::size_t> PeakMemory::growth() const {
    if (!start_) return std::nullopt;
    const auto peak = statusBytes("VmHWM");
    if (!peak) return std::nullopt;
    // The sizes are unsigned, so a peak below the baseline gives 0 instead of wrapping.
    return *peak > *start_ ? *peak - *start_ : 0;
}

}  // namespace testsupport
