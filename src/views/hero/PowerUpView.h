#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string_view>

namespace kestoria {

class HeroInfo;
class TextButton;

// The power-up tab's result panel (skin hero.heroPowerMc): the present and the rolled values with
// a word per attribute telling whether the roll is higher; keep (204/12) or replace (204/13).
class PowerUpView : public BaseView {
public:
    static constexpr std::string_view SKIN = "hero.heroPowerMc";

    PowerUpView();
    ~PowerUpView() override;

    void showData(std::shared_ptr<HeroInfo> hero);
    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void on3D();

    std::shared_ptr<HeroInfo> hero_;
    std::unique_ptr<TextButton> remainBtn_;
    std::unique_ptr<TextButton> replaceBtn_;
};

}  // namespace kestoria
