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

bool Countdown::startUntil(double endServerMs) {
    return start(std::isfinite(endServerMs) ? (endServerMs - GameApp::ServerTime()) / 1000 : 0);
}

bool Countdown::start(double seconds) {
    stop();
    switch (options_.rounding) {
        case Rounding::None: seconds_ = seconds; break;
        case Rounding::Truncate: seconds_ = std::trunc(seconds); break;
        case Rounding::Floor: seconds_ = std::floor(seconds); break;
    }
    if (!(seconds_ > options_.startAbove)) return false;
    running_ = true;
    TimerController::getInstance().addTimerHandler(this, &Countdown::onTick);
    if (options_.first == FirstDraw::AtOnce && draw_) draw_(seconds_);
    return running_;
}

void Countdown::stop() {
    if (!running_) return;
    running_ = false;
    TimerController::getInstance().removeTimerHander(this, &Countdown::onTick);
}

bool Countdown::over() const { return options_.end == EndRule::AtZero ? seconds_ <= 0 : seconds_ < 0; }

void Countdown::onTick() {
    if (options_.order == Order::DrawThenLower && draw_) draw_(seconds_);
    seconds_ -= 1;
    if (over()) {
        stop();
        // The handler may take the owner down, and this countdown with it.
        if (End end = onEnd_) end();
        return;
    }
    if (options_.order == Order::LowerThenDraw && draw_) draw_(seconds_);
}

}  // namespace kestoria
