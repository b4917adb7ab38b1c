#pragma once

#include "views/base/BaseView.h"
#include "views/component/Countdown.h"

#include <memory>
#include <string_view>

namespace kestoria {

class IconSeat;
class SmallIconSeat;
class TextButton;

// The Event tab: the current event as the server describes it, its countdown and the claim of
// its reward. It asks for the event once, when made; the countdown runs on the one-second
// ticker while the end is ahead and, once it has run out, asks for the event every tick until
// a reply arrives, which stops it and starts it again only for an end still ahead.
//   idle --reply, end ahead--> counting --0 reached--> asking (205/21 every tick) --reply--> ...
class ActivityView : public BaseView {
public:
    static constexpr std::string_view SKIN = "mission.ActivityMC";
    static constexpr std::string_view PICTURE = "action_big_";

    ActivityView();
    ~ActivityView() override;

    void destroy() override;
    [[nodiscard]] bool counting() const { return secondsLeft_.running(); }

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void onData();
    void onRewarded();
    void showTime(double seconds);
    void onTimeUp();

    std::unique_ptr<IconSeat> picture_;
    std::unique_ptr<SmallIconSeat> rewardIcon_;
    std::unique_ptr<TextButton> claim_;
    // Drawn at once; from 0 on, each tick asks for the event again until its reply starts anew.
    Countdown secondsLeft_{*this,
                           {Countdown::FirstDraw::AtOnce, Countdown::Order::LowerThenDraw,
                            Countdown::EndRule::EveryTickFromZero, Countdown::Rounding::None, 0},
                           [this](double seconds) { showTime(seconds); },
                           [this] { onTimeUp(); }};
};

}  // namespace kestoria
