#pragma once

#include "platform/core/Value.h"
#include "platform/filters/ColorMatrixFilter.h"
#include "views/base/BaskMovieView.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

class IconButton;
class IconSeat;
class InvestView;
class WorldMapFoodItemView;
class WorldMapItemView;

// The world map, the scene at level two that the player drags. The skin's direct children are
// told apart by an upper-case letter in their names: "C" a city button (C_2003_0003 for the city
// "2003,0003", with `labelTxt` and `iconSeat`), else "F" a food site (F_2007_...: `labelTxt`,
// `nameTxt`), else "B" the region overlay of a city; `goldWarMc` opens the gold-mine war panel.
// Every world-state reply (202/1, asked for when the map is made and again after an investment)
// tints the overlays by faction, names the cities, gives them their state icon and shows the
// labelled sites; a city in state 1 is brought to the middle of the stage. A tap on a city or a
// site opens its pop-up, each made on first use and kept for the map's life.
class WorldMapView : public BaskMovieView {
public:
    static constexpr std::string_view SKIN_CLASS = "world.WorldMapScreen";
    static constexpr int CitysNum = 35;

    // Colour transforms as colour matrices: the red, green, blue and alpha multipliers on the
    // diagonal, their offsets (0-255) in the last column.
    using Transform = platform::ColorMatrixFilter::Values;
    static constexpr Transform NO_OPEN = {0.8515625, 0, 0, 0, 0, 0, 0.8515625, 0, 0, 0,
                                          0, 0, 0.8515625, 0, 0, 0, 0, 0, 0, 0};
    static constexpr Transform SHILI1 = {0.30859375, 0, 0, 0, 141, 0, 0.30859375, 0, 0, 8,
                                         0, 0, 0.30859375, 0, 8, 0, 0, 0, 0.5, 0};
    static constexpr Transform SHILI2 = {0.51171875, 0, 0, 0, 85, 0, 0.5, 0, 0, 10,
                                         0, 0, 0.44921875, 0, 98, 0, 0, 0, 0.5, 0};
    static constexpr Transform SHILI3 = {0.5, 0, 0, 0, 5, 0, 0.5, 0, 0, 74, 0, 0, 0.5, 0, 9, 0, 0, 0, 0.5, 0};
    // The tint of a region by the faction holding it, 0 to 2.
    static constexpr std::array<const Transform*, 3> FACTION_TINTS{&SHILI1, &SHILI2, &SHILI3};

    WorldMapView();
    ~WorldMapView() override;

    // The invest pop-up for the city tapped last, made on first use; it asks for the offers.
    void showInvestView();
    // The city and the site pop-ups, each made and centred on first read.
    const std::shared_ptr<WorldMapItemView>& itemWorldMapScreen();
    const std::shared_ptr<WorldMapFoodItemView>& foodItemView();
    // The invest pop-up, null before the first Invest.
    [[nodiscard]] const std::shared_ptr<InvestView>& investView() const { return investView_; }
    // The site callback: empties the player name shown on the site's button.
    void giveUpCallback(const std::string& siteId);
    // The world-state row of the city tapped last (null when that tap found none).
    [[nodiscard]] const platform::Value& currentCity() const { return currentCity_; }

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    struct City {
        std::unique_ptr<IconButton> button;
        std::unique_ptr<IconSeat> seat;
    };

    void onUpdataWorldMap();
    void drawCity(const platform::Value& row);
    void drawSite(const platform::Value& row);
    void centreOn(const platform::DisplayObject& city);
    void tapCity(const platform::DisplayObject& clip);
    void tapSite(const platform::DisplayObject& clip);
    [[nodiscard]] platform::DisplayObject* overlay(const std::string& cityId) const;

    std::map<std::string, City, std::less<>> citys_;                          // by child name
    std::map<std::string, std::unique_ptr<IconButton>, std::less<>> foods_;  // by child name
    std::unique_ptr<IconButton> goldWarBtn_;
    platform::Value currentCity_;
    std::shared_ptr<WorldMapItemView> itemWorldMapScreen_;
    std::shared_ptr<WorldMapFoodItemView> foodItemView_;
    std::shared_ptr<InvestView> investView_;
};

}  // namespace kestoria
