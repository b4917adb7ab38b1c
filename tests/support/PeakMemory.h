#pragma once

#include <cstddef>
#include <optional>

namespace testsupport {

// How far the peak resident memory of this process rose over a stretch of a test: the start
// resets the kernel's peak (VmHWM, through /proc/self/clear_refs) to what is resident now.
//   PeakMemory peak;
//   feed(...);
//   EXPECT_LT(*peak.growth(), 16u << 20);
// Under AddressSanitizer freed blocks stay resident in its quarantine, so the peak says nothing
// of what the code keeps: measurable() is false there, and also where /proc cannot reset it.
class PeakMemory {
public:
    PeakMemory();

    [[nodiscard]] bool measurable() const { return start_.has_value(); }
    // Bytes of peak resident memory above what was resident at the start; nothing when not measurable.
    [[nodiscard]] std::optional<std::size_t> growth() const;

private:
    std::optional<std::size_t> start_;
};

}  // namespace testsupport
