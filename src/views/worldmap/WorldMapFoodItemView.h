#pragma once

#include "platform/core/Value.h"
#include "views/area/ItemSceen.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

class TextButton;

// The pop-up of a world-map food site, on the farm card's skin: the site's card from the server
// (202/32) and Occupy (202/34), Rush (202/33) and Abandon (202/35), each open as the card says
// and each closing the pop-up. The buttons stay disabled from each opening until the card comes.
class WorldMapFoodItemView : public ItemSceen {
public:
    static constexpr std::string_view SKIN = "itemScreen.ItemFoodMC";
    static constexpr double BUTTON_GAP = 6;
    enum Button : std::size_t { OCCUPY = 0, RUSH = 1, ABANDON = 2 };

    WorldMapFoodItemView();
    ~WorldMapFoodItemView() override;

    // Set by the map: given a site id after a Rush, blanks the player name on that site's button.
    std::function<void(const std::string&)> _callback;

    // Empties the texts, disables the buttons, keeps the row and asks for its card.
    void showData(const platform::Value& row);
    // The site's picture, fitted and centred.
    void addIcon(const std::shared_ptr<platform::DisplayObject>& picture);
    [[nodiscard]] TextButton* button(Button which) const { return buttons_[which].get(); }

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void onCard();
    void act(std::size_t action);

    std::array<std::unique_ptr<TextButton>, 3> buttons_;
    platform::Value row_;
};

}  // namespace kestoria
