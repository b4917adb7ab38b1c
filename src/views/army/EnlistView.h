#pragma once

#include "views/base/BaseView.h"
#include "views/component/Countdown.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace kestoria {

class SliderButton;
class SliderEvent;
class TextButton;

// The enlist tab of the army window (skin army.soldierAddMC): a count of soldiers chosen with
// the slider or the Max button, its grain cost at the player level of the moment the tab was
// made, enlisting that count, and the free-soldier collection with its cooldown counted down.
class EnlistView : public BaseView {
public:
    static constexpr std::string_view SKIN = "army.soldierAddMC";

    EnlistView();
    ~EnlistView() override;

    // Asks for the soldier data (205/8).
    void callData() override;
    void destroy() override;

    // The grain that n soldiers cost at that player level.
    [[nodiscard]] static std::int64_t grainFor(std::int32_t level, std::int32_t count);
    [[nodiscard]] std::int32_t currNum() const { return _currNum; }

private:
    void onGetSoldierData();
    void onCollectionSoldiers();
    void onGetSoldierChange();
    void onSlider(SliderEvent& event);
    void showCooldown(double seconds);
    void showAvailability();
    void refreshText();

    std::unique_ptr<SliderButton> slider_;
    std::unique_ptr<TextButton> maxBtn_;
    std::unique_ptr<TextButton> okBtn_;
    std::unique_ptr<TextButton> getBtn_;
    std::int32_t _currNum = 0;
    std::int32_t _maxNum = 0;
    std::int32_t _playerLvl = 0;
    std::int32_t _currTimes = 0;
    double _cdTime = 0;
    // Drawn at once; each tick works the time out again from the server clock and a time below 0
    // gives the availability back.
    Countdown cooldown_{*this,
                        {Countdown::FirstDraw::AtOnce, Countdown::Order::LowerThenDraw, Countdown::EndRule::BelowZero,
                         Countdown::Rounding::None, 0, Countdown::Count::FromServerClock},
                        [this](double seconds) { showCooldown(seconds); },
                        [this] { showAvailability(); }};
};

}  // namespace kestoria
