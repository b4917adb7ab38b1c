/*
 * Runs a count of seconds on the shared one-second ticker and reports to its owner through two
 * callbacks. start() sets the count and registers onTick(), which lowers or recomputes it, draws
 * it and applies the end rule. The owner is held by reference and must outlive the countdown,
 * which signs on with it when made and off when destroyed.
 */
#include "views/component/Countdown.h"

#include "classes/GameApp.h"
#include "utils/TimerController.h"
#include "views/base/ScreenKit.h"

#include <cmath>

namespace kestoria {

Countdown::Countdown(ScreenKit& owner, Options options, Draw draw, End onEnd)
    : owner_(owner), options_(options), draw_(std::move(draw)), onEnd_(std::move(onEnd)) {
    owner_.adoptCountdown(this);
}

Countdown::~Countdown() {
    stop();
    owner_.forgetCountdown(this);
}

double Countdown::secondsUntil(double endServerMs) { return (endServerMs - GameApp::ServerTime()) / 1000; }

double Countdown::secondsLeft(double endServerMs) {
    return std::isfinite(endServerMs) ? secondsUntil(endServerMs) : 0;
}

bool Countdown::startUntil(double endServerMs) { return start(secondsLeft(endServerMs)); }

// Truncate and Floor differ only below zero: -0.5 becomes 0 or -1, and under BelowZero only the -1
// ends the count.
double Countdown::rounded(double seconds) const {
    switch (options_.rounding) {
        case Rounding::Truncate: return std::trunc(seconds);
        case Rounding::Floor: return std::floor(seconds);
        case Rounding::None: break;
    }
    return seconds;
}

bool Countdown::start(double seconds) {
    stop();
    seconds_ = rounded(seconds);
    endServerMs_ = GameApp::ServerTime() + seconds * 1000;
    // Written as a negation so that a count that is no number is refused too, whatever startAbove
    // is.
    if (!(seconds_ > options_.startAbove)) return false;
    running_ = true;
    TimerController::getInstance().addTimerHandler(this, &Countdown::onTick);
    if (options_.first == FirstDraw::AtOnce && draw_) draw_(seconds_);
    // Read again because the draw callback may have stopped the count.
    return running_;
}

void Countdown::stop() {
    held_ = false;
    if (!running_) return;
    running_ = false;
    TimerController::getInstance().removeTimerHander(this, &Countdown::onTick);
}

bool Countdown::over() const {
    switch (options_.end) {
        case EndRule::Never: return false;
        case EndRule::BelowZero: return seconds_ < 0;
        case EndRule::AtZero:
        case EndRule::HeldAtZero:
        case EndRule::EveryTickFromZero: break;
    }
    return seconds_ <= 0;
}

void Countdown::end() {
    // The handler may take the owner down, and this countdown with it.
    if (End handler = onEnd_) handler();
}

void Countdown::onTick() {
    if (held_) {
        // Stopping comes before the handler, so a start() made inside the handler is not
        // cancelled, and nothing here is touched after a handler that destroys the countdown.
        stop();
        end();
        return;
    }
    if (options_.order == Order::DrawThenLower && draw_) draw_(seconds_);
    seconds_ = options_.count == Count::FromServerClock ? rounded(secondsUntil(endServerMs_)) : seconds_ - 1;
    if (over()) {
        switch (options_.end) {
            case EndRule::HeldAtZero:
                seconds_ = 0;
                // From a count of 2, the first tick draws 1, the second holds 0 undrawn and the
                // third ends it.
                held_ = true;
                return;
            case EndRule::EveryTickFromZero: end(); return;
            case EndRule::AtZero:
            case EndRule::BelowZero:
            case EndRule::Never: break;
        }
        stop();
        end();
        return;
    }
    if (options_.order == Order::LowerThenDraw && draw_) draw_(seconds_);
}

}  // namespace kestoria
