#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"
#include "views/component/Countdown.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class TextField;
}

namespace kestoria {

// The notice marquee over every layer, a singleton made on first use that outlives the head-up
// displays placing it, moving and counting on while it is off the screen. It holds the latest
// notice offered and passes it, in white, from the strip's right edge until it has left on the
// left, 3 px a display frame; then it hides for 601 ticks of the one-second ticker and passes it
// again:
//   idle --notice--> moving --off the left--> waiting --601st tick--> moving ...
//   moving --pointer over--> paused --pointer off--> moving
// A notice is held cut to its first ReplyNotice::TEXT_UNITS units, as every server notice is shown.
// An empty notice, or one equal to the notice held, changes nothing. A new notice starts a pass
// at once unless a pass is moving; then it waits for that pass and the wait after it.
class AfficheView : public BaseView {
public:
    static constexpr double SPEED = 3;
    static constexpr std::int32_t TimeMax = 600;

    AfficheView();
    ~AfficheView() override;

    static const std::shared_ptr<AfficheView>& instance();

    // Offers a notice: a text, or any value read as one.
    void refreshData(const platform::Value& notice);
    // The notice held, empty before the first.
    [[nodiscard]] std::string notice() const { return held_.empty() ? std::string() : held_.back(); }
    [[nodiscard]] bool moving() const { return moving_; }
    [[nodiscard]] bool waiting() const { return wait_.running(); }

    // Stops the motion, the wait and the hover listening.
    void destroy() override;

private:
    // Starts a pass of the queued text, or, with none queued, ends the pass shown.
    void nextPass();
    void move(bool on);
    void onFrame();
    void onWaited();
    void onOver();
    void onOut();

    std::shared_ptr<platform::TextField> label_;
    std::vector<std::string> held_;
    std::vector<std::string> queue_;
    double startX_ = 0;
    std::int32_t repeats_ = 2147483647;
    bool moving_ = false;
    bool paused_ = false;
    bool listening_ = false;
    // The wait between passes: the pass comes again when the count falls below 0.
    Countdown wait_{*this,
                    {Countdown::FirstDraw::AtOnce, Countdown::Order::LowerThenDraw, Countdown::EndRule::BelowZero,
                     Countdown::Rounding::None, 0},
                    {},
                    [this] { onWaited(); }};
};

}  // namespace kestoria
