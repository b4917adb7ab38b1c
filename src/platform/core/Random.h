#pragma once

#include <cstdint>
#include <random>

namespace platform {

// A seedable source of pseudo-random numbers: one seed gives the same numbers on every build,
// since the engine's sequence is fixed by the standard and ranges are cut from it here rather
// than by the library's distributions (which differ between libraries). The app draws from the
// shared source, which starts from the system's entropy; a test seeds it so that a run repeats.
// Several users can each keep a source of their own.
class Random {
public:
    explicit Random(std::uint64_t seed);

    // The app's source, made on first use.
    static Random& shared();

    void seed(std::uint64_t seed);
    // The next 64 raw bits.
    [[nodiscard]] std::uint64_t next();
    // A whole number from `low` to `high`, both included, every one as likely; `high` below
    // `low` gives `low`.
    [[nodiscard]] std::int64_t between(std::int64_t low, std::int64_t high);
    // True or false with even odds.
    [[nodiscard]] bool coin();
    // A fraction in [0, 1).
    [[nodiscard]] double fraction();

private:
    std::mt19937_64 engine_;
};

}  // namespace platform
