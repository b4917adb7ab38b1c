#include "platform/assets/PoolChoice.h"

namespace platform {

std::size_t PoolChoice::of(std::string_view className, std::size_t poolSize) {
    if (poolSize == 0) return 0;
    // Taken digit by digit, so an id of any length never overflows.
    std::size_t entry = 0;
    for (const char c : className) {
        if (c >= '0' && c <= '9') entry = (entry * 10 + static_cast<std::size_t>(c - '0')) % poolSize;
    }
    return entry;
}

}  // namespace platform
