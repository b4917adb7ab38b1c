#pragma once

#include "platform/core/Value.h"
#include "views/area/ItemSceen.h"

#include <memory>
#include <string_view>

namespace kestoria {

// The pop-up of a world-map city: its figures from the world-state row and four actions, each
// open when the row says so: Enter the city's region, Migrate there (202/12), Invest (the map's
// invest pop-up) and join its region war (202/15). Every action closes the pop-up; the map keeps
// it for the next tap.
class WorldMapItemView : public ItemSceen {
public:
    static constexpr std::string_view SKIN = "itemScreen.ItemWorldCityMC";
    static constexpr double BUTTON_GAP = 20;

    WorldMapItemView();
    ~WorldMapItemView() override;

    // Keeps the row, writes the figures and lays out the four buttons anew.
    void updata(const platform::Value& row);
    // The city's name and its picture.
    void addIcon(const std::shared_ptr<platform::DisplayObject>& picture);
    [[nodiscard]] const platform::Value& row() const { return row_; }

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void act(std::string_view name);
    void onMigrated();

    platform::Value row_;
};

}  // namespace kestoria
