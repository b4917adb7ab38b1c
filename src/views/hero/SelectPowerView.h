#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

class HeroInfo;
class ListComponet;
class PowerUpSetItemRender;

// The power-up tab's mode panel (skin hero.heroSelectPowerMc): the hero's present values and
// four mode seats in a list; a press on a seat with a mode selects it and rolls at once (204/11).
class SelectPowerView : public BaseView {
public:
    static constexpr std::string_view SKIN = "hero.heroSelectPowerMc";
    static constexpr std::size_t SEATS = 4;

    SelectPowerView();
    ~SelectPowerView() override;

    // An attribute line: the base value, the separator, the bonus and the cap note when full.
    [[nodiscard]] static std::string attributeLine(std::string_view base, std::string_view separator,
                                                   std::string_view bonus, bool full);
    // The captions both power-up panels share.
    static void setCaptions(BaseView& panel);

    void showData(std::shared_ptr<HeroInfo> hero);
    [[nodiscard]] PowerUpSetItemRender* seat(std::size_t index) const;
    void destroy() override;

private:
    void onSeatPress();
    void onGetHero3DInfo();

    std::shared_ptr<HeroInfo> hero_;
    std::unique_ptr<ListComponet> seats_;
};

}  // namespace kestoria
