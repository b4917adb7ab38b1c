#pragma once

#include "views/hero/HeroCarouselTab.h"

#include <memory>
#include <string>

namespace kestoria {

class PowerUpView;
class SelectPowerView;

// The power-up tab of the hero window: for the carousel's hero, the result panel while a rolled
// bonus waits (any New value not 0), else the mode panel; decided on each 204/5 reply. A fresh
// roll is drawn on the hero it was rolled for alone.
class HeroPowerUpView : public HeroCarouselTab {
public:
    HeroPowerUpView();
    ~HeroPowerUpView() override;

    // Asks for the power-up state of the carousel's hero (204/5); nothing without one.
    void callData() override;
    [[nodiscard]] const std::shared_ptr<SelectPowerView>& modePanel() const { return select_; }
    [[nodiscard]] const std::shared_ptr<PowerUpView>& resultPanel() const { return result_; }
    void destroy() override;

private:
    void onHeroInfo();

    std::shared_ptr<SelectPowerView> select_;
    std::shared_ptr<PowerUpView> result_;
    std::string heroId_;
};

}  // namespace kestoria
