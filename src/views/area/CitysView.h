#pragma once

#include "views/area/AreaView.h"

#include <memory>
#include <string_view>

namespace kestoria {

class ItemCityScreen;

// The 16 seats of a region page, each the city of the row for it; a tap on a city opens the
// grid's city card.
class CitysView : public AreaView {
public:
    static constexpr std::string_view SKIN = "area.city.Citys";
    static constexpr std::string_view CITY_PREFIX = "area_city.city_";

    CitysView();
    ~CitysView() override;

    // Draws a page of city rows; a seat without its row empties.
    void updateCitys(const platform::Value& rows);
    // The city card, made and centred on first use.
    const std::shared_ptr<ItemCityScreen>& pannel();

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void onSeatClick(int n);

    std::shared_ptr<ItemCityScreen> card_;
};

}  // namespace kestoria
