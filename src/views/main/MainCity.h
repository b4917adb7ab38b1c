#pragma once

#include "classes/GameDefine.h"
#include "views/base/BaskMovieView.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

class BaseButton;
class BuildingItem;
class IconButton;
class UpgradeView;

// The city scene at level two, larger than the stage and dragged about under the head-up
// display. Its building hot-spots "B1" to "B26" show the buildings of PlayerProxy::Buildings
// with their levels, redrawn on every building-list push; a tap on one opens the building's
// pop-up (made on the first tap and kept, refilled on every later push for the building tapped
// last, on screen or not). "B27" opens the notice board, "B28" the mail window; "B28" shows the
// mail marker, which a new mail sets and only a tap on it clears.
class MainCity : public BaskMovieView {
public:
    static constexpr std::string_view SKIN_CLASS = "area_city";
    static constexpr std::string_view RED_BUTTON_CLASS = "UIBase.RedButtonMc";
    static constexpr double START_X = -530;
    static constexpr double START_Y = -112;

    MainCity();
    ~MainCity() override;

    // The building pop-up, made on first read; every read centres it on the stage.
    [[nodiscard]] const std::shared_ptr<UpgradeView>& upgrade();
    // The building tapped last, empty before the first tap.
    [[nodiscard]] const std::string& currBuilding() const { return currBuilding_; }

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    // Levels and visibility of every hot-spot from the building list, then the pop-up refilled.
    void updataBuildings();
    void onReceiveNewMail();
    void openBuilding(const std::string& id);
    void openMail();

    std::array<std::unique_ptr<BuildingItem>, GameDefine::GAME_BUILDING_LIMITED> buildings_;
    std::unique_ptr<BaseButton> noticeButton_;
    std::unique_ptr<IconButton> mailButton_;
    std::shared_ptr<UpgradeView> upgrade_;
    std::string currBuilding_;
};

}  // namespace kestoria
