#include "platform/core/Random.h"

#include "platform/core/SingletonSlot.h"

#include <limits>
#include <memory>

namespace platform {

Random::Random(std::uint64_t seed) : engine_(seed) {}

Random& Random::shared() {
    static SingletonSlot<Random> slot;
    return slot.get([] {
        std::random_device entropy;
        const std::uint64_t seed = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
        return std::make_unique<Random>(seed);
    });
}

void Random::seed(std::uint64_t seed) { engine_.seed(seed); }

std::uint64_t Random::next() { return engine_(); }

std::int64_t Random::between(std::int64_t low, std::int64_t high) {
    if (high <= low) return low;
    // The span in unsigned arithmetic, so that even the whole 64-bit range has no overflow.
    const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
    if (span == 0) return static_cast<std::int64_t>(next());
    // Draws past the last whole multiple of the span are drawn again, so no value is favoured.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t draw = next();
    while (draw >= limit) draw = next();
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + draw % span);
}

bool Random::coin() { return (next() >> 63) != 0; }

double Random::fraction() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

}  // namespace platform
