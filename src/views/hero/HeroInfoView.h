#pragma once

#include "views/hero/HeroCarouselTab.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

class DeployTacticIntro;
class TextButton;

// The info tab of the hero window (skin hero.heroInfoMc): for the carousel's hero, its name and
// description, its soldiers and tactic, and the attack-pattern preview; also the hero seats
// taken out of those owned, and a seat to buy while one can be bought. The seat count follows
// every hero list and purchase, also while the tab is hidden.
class HeroInfoView : public HeroCarouselTab {
public:
    static constexpr std::string_view SKIN = "hero.heroInfoMc";

    HeroInfoView();
    ~HeroInfoView() override;

    // Asks for the details of the carousel's hero (204/2); nothing without one.
    void callData() override;
    [[nodiscard]] DeployTacticIntro* preview() const { return preview_.get(); }
    void destroy() override;

private:
    void onHeroInfo();
    void drawSeats();
    void askBuySeat();

    std::unique_ptr<DeployTacticIntro> preview_;
    std::unique_ptr<TextButton> getMoreBtn_;
    std::string heroId_;  // the hero asked about last
};

}  // namespace kestoria
