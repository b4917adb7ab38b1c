#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"
#include "views/component/Countdown.h"

#include <memory>
#include <string_view>

namespace kestoria {

class IconButton;
class IconSeat;
class IconGroup;
class TextButton;

// The pop-up of a city building, one per city and refilled for each building: its picture, name,
// level and description, the price, time and note of its next level with the upgrade button,
// and a row of buttons, one per feature of the building that the server has unlocked. The
// upgrade data shown is the last the server sent (203/2), redrawn on every new one while the
// pop-up exists, so it is another building's until this one's arrives. The upgrade button, while
// the server allows it, asks for the upgrade (203/3) and the pop-up stays. A feature button
// tapped takes the pop-up off the screen and opens its window; the pointer on one shows its
// hint, leaving any part brings the description back. "Mobilize" opens no window: it collects
// the free soldiers (205/4) and is disabled while more than a second of their cooldown is left;
// the pointer on it shows the free soldiers left, or, while it is disabled, the time left, each
// second, until it is enabled. "closeBtn" takes the pop-up off the screen; the next building tap
// shows it again.
class UpgradeView : public BaseView {
public:
    static constexpr std::string_view SKIN_CLASS = "itemScreen.BuildUpgradeMC";

    UpgradeView();
    ~UpgradeView() override;

    // Fills the pop-up for a building row [id, code, level] and asks for its upgrade data
    // (203/2 [id]); the barracks "B13" also asks for the free-soldier state (205/8 []).
    void updata(const platform::Value& row);
    // The row shown, null before the first fill.
    [[nodiscard]] const platform::Value& row() const { return row_; }

    // Off the screen; a countdown shown for Mobilize stops.
    void hide() override;
    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void onOver(platform::MouseEvent& event);
    void onOut(platform::MouseEvent& event);
    // The row's button tapped or pointed at, or null.
    [[nodiscard]] const TextButton* buttonAt(const platform::MouseEvent& event) const;
    [[nodiscard]] TextButton* mobilizeButton() const;
    void showDescription();
    void showUpgradeData();
    void onSoldierData();
    void showSoldierWait(double seconds);
    void onSoldierTick(double seconds);
    void mobilize();
    void upgrade();

    std::unique_ptr<IconGroup> group_;
    std::unique_ptr<IconButton> closeBtn_;
    std::unique_ptr<TextButton> upgradeBtn_;
    std::unique_ptr<IconSeat> picture_;
    platform::Value row_;
    bool listening_ = false;
    bool soldierListening_ = false;
    // While the pointer stays on a disabled Mobilize: the cooldown worked out from the server clock
    // and shown on each tick, below 0 too.
    Countdown soldierWait_{*this,
                           {Countdown::FirstDraw::AtFirstTick, Countdown::Order::LowerThenDraw,
                            Countdown::EndRule::Never, Countdown::Rounding::None, Countdown::ANY_COUNT,
                            Countdown::Count::FromServerClock},
                           [this](double seconds) { onSoldierTick(seconds); }};
};

}  // namespace kestoria
