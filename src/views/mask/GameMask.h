#pragma once

#include "views/base/BaseView.h"
#include "views/component/Countdown.h"

namespace kestoria {

// The timed input blocker: on top of the root container it takes every tap on its 1000 x 6000
// invisible sheet, and hides itself on the one-second ticker once its countdown of MaxDelay
// falls below 0 (the sixth tick after the last show()).
class GameMask : public BaseView {
public:
    static constexpr int MaxDelay = 5;

    GameMask();

    // Restarts the countdown and puts the blocker on top.
    void show();
    // Off the screen, and off the ticker.
    void hide() override;

private:
    Countdown countdown_{*this,
                         {Countdown::FirstDraw::AtOnce, Countdown::Order::LowerThenDraw, Countdown::EndRule::BelowZero,
                          Countdown::Rounding::None, 0},
                         {},
                         [this] { hide(); }};
};

}  // namespace kestoria
