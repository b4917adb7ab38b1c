#pragma once

#include "platform/display/Sprite.h"
#include "views/base/ScreenKit.h"

#include <array>
#include <memory>
#include <vector>

namespace platform {
class Carousel;
class TextField;
}  // namespace platform

namespace kestoria {

class HeroInfo;

// The hero carousel, one for the whole run, shared by the carousel tabs of the hero window:
// one hero card at a time, swiped from hero to hero, with the names of the previous, current and
// next hero above it. Every change of selection (a swipe, or the refresh that follows each hero
// list) raises ItemClickEvent::ITEM_CLICK on it with the hero and its index. The index selected
// last outlives the window: a new list selects the same position again, or the last card when
// the list became shorter. It also asks for the hero list again after a dismissal or a
// retraining, once, whatever the number of cards.
class HeroListView : public platform::Sprite, public ScreenKit {
public:
    static constexpr double LIST_X = 10;
    static constexpr double LIST_Y = 60;
    static constexpr double LIST_WIDTH = 365;
    static constexpr double LIST_HEIGHT = 500;
    static constexpr std::uint32_t CURRENT_NAME_COLOR = 0xFEB43F;

    // The carousel, made on first use; every call asks for the hero list (204/24).
    static const std::shared_ptr<HeroListView>& instance();

    HeroListView();
    ~HeroListView() override;

    // The hero of the selected card; null until the first selection.
    [[nodiscard]] const std::shared_ptr<HeroInfo>& currentHeroInfo() const { return currentHeroInfo_; }
    // The hero list shown, in the server's order.
    [[nodiscard]] const std::vector<std::shared_ptr<HeroInfo>>& heroData() const { return heroData_; }
    [[nodiscard]] const std::shared_ptr<platform::Carousel>& list() const { return list_; }
    // Asks for the hero list.
    void callData();

    // The index of the last selection, and its copy taken at each refresh; both 0 at start.
    static int selectedIndex;
    static int oldSelectedIndex;

private:
    void onHeroList();
    void onSelect();
    void onUndeployHero();
    void onRetrainHero();
    void drawNames();

    std::shared_ptr<platform::Carousel> list_;
    std::array<std::shared_ptr<platform::TextField>, 3> names_;
    std::vector<std::shared_ptr<HeroInfo>> heroData_;
    std::shared_ptr<HeroInfo> currentHeroInfo_;
};

}  // namespace kestoria
