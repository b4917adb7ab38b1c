#pragma once

#include "platform/core/Lifetime.h"

#include <functional>
#include <limits>

namespace kestoria {

class ScreenKit;

// A time left in seconds, lowered by one on each tick of the app's one-second ticker, drawn by
// its owner's formatter and ended by a rule. The owner's destroy() stops it (it is a member of
// a screen or widget, which adopts it), so no screen adds or removes a ticker handler itself.
//   stopped --start, count above `startAbove`--> running --end rule--> stopped (onEnd)
// (HeldAtZero keeps it running at 0 for one tick first; EveryTickFromZero keeps it running.)
// Its options are what the screens differ in: whether the time is drawn at once or first at
// the first tick, whether a tick draws before or after lowering, which count ends it, how the
// count is rounded when it is set, and whether a tick lowers it or works it out again from the
// server clock. A helper of our own, not one of the game's classes.
class Countdown final : public platform::Lifetime {
public:
    enum class FirstDraw { AtOnce, AtFirstTick };
    enum class Order { LowerThenDraw, DrawThenLower };
    enum class EndRule {
        AtZero,             // ends when the count reaches 0 or less; 0 is not drawn
        BelowZero,          // 0 is drawn for one tick; ends when the count goes below 0
        HeldAtZero,         // a count reaching 0 or less stays at 0, undrawn, for one tick; the next ends it
        EveryTickFromZero,  // from 0 or less on, each tick calls the end handler and draws nothing; it runs on
        Never,              // every count is drawn, below 0 too, until the owner stops it
    };
    enum class Rounding { None, Truncate, Floor };
    enum class Count {
        Lowered,          // one less on each tick
        FromServerClock,  // worked out again from the end time on each tick
    };
    // A `startAbove` for a count that runs whatever is left, an end already past included.
    static constexpr double ANY_COUNT = -std::numeric_limits<double>::infinity();
    struct Options {
        FirstDraw first = FirstDraw::AtOnce;
        Order order = Order::LowerThenDraw;
        EndRule end = EndRule::AtZero;
        Rounding rounding = Rounding::None;
        double startAbove = 0;  // a count at or below it does not run
        Count count = Count::Lowered;
    };
    using Draw = std::function<void(double seconds)>;
    using End = std::function<void()>;

    Countdown(ScreenKit& owner, Options options, Draw draw, End onEnd = {});
    ~Countdown();
    Countdown(const Countdown&) = delete;
    Countdown& operator=(const Countdown&) = delete;

    // Seconds from now to an end time on the server clock in milliseconds, unrounded; no number
    // stays no number.
    [[nodiscard]] static double secondsUntil(double endServerMs);
    // The same, but an end that is no number has passed: 0.
    [[nodiscard]] static double secondsLeft(double endServerMs);

    // From an end time on the server clock, in milliseconds; a time that is no number has passed.
    bool startUntil(double endServerMs);
    // From a count of seconds. Either start stops a running count first, and says whether the
    // new one runs.
    bool start(double seconds);
    // Stops without the end's handler; the count stays as it is.
    void stop();

    [[nodiscard]] double seconds() const { return seconds_; }
    [[nodiscard]] bool running() const { return running_; }

private:
    void onTick();
    [[nodiscard]] bool over() const;
    [[nodiscard]] double rounded(double seconds) const;
    void end();

    ScreenKit& owner_;
    Options options_;
    Draw draw_;
    End onEnd_;
    double seconds_ = 0;
    double endServerMs_ = 0;
    bool running_ = false;
    bool held_ = false;
};

}  // namespace kestoria
