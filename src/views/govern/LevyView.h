#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {
class DisplayObjectContainer;
}  // namespace platform

namespace kestoria {

class CDBar;
class SmallIconSeat;
class TextButton;

// The levy tab of the governing window: the levy record (quota, extra tax, the realm's figures
// and loyalty, or a waiting levy event with its two answers) and the levy cooldown on a
// countdown bar with its speed-up. Each record asks for the cooldowns; each cooldown message
// redraws the bar and settles the levy button. It hears both from construction to destroy(),
// shown or not.
class LevyView : public BaseView {
public:
    static constexpr std::string_view SKIN = "govern.LevyScreen";
    static constexpr double BAR_X = 420;
    static constexpr double BAR_Y = 130;

    LevyView();
    ~LevyView() override;

    // Asks for the levy record.
    void callData() override;
    void destroy() override;

    [[nodiscard]] TextButton* levyBtn() const { return _levyBtn.get(); }
    [[nodiscard]] TextButton* extraTaxBtn() const { return _extraTaxBtn.get(); }
    [[nodiscard]] TextButton* boostBtn() const { return _boostBtn.get(); }
    [[nodiscard]] TextButton* eventBtn(int answer) const { return answer == 1 ? _eventBtn1.get() : _eventBtn2.get(); }
    [[nodiscard]] CDBar* cdBar() const { return _cdBar.get(); }
    [[nodiscard]] std::shared_ptr<platform::DisplayObjectContainer> infoPanel() const;
    [[nodiscard]] std::shared_ptr<platform::DisplayObjectContainer> eventPanel() const;

private:
    // Each button's request; levy, extra tax and boost turn themselves off until the next record.
    void takeTaps();
    void onRecord();
    void onCooldown();
    void speedUp();

    std::unique_ptr<TextButton> _levyBtn;
    std::unique_ptr<TextButton> _extraTaxBtn;
    std::unique_ptr<TextButton> _boostBtn;
    std::unique_ptr<TextButton> _eventBtn1;
    std::unique_ptr<TextButton> _eventBtn2;
    std::unique_ptr<SmallIconSeat> _extraTaxIs;
    std::unique_ptr<SmallIconSeat> _goldIs;
    std::unique_ptr<CDBar> _cdBar;
};

}  // namespace kestoria
