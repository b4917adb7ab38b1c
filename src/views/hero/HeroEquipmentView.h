#pragma once

#include "views/hero/HeroCarouselTab.h"

#include <memory>

namespace platform {
class Event;
class MouseEvent;
class Stage;
}  // namespace platform

namespace kestoria {

class EquipInfoPanle;
class ItemClickEvent;
class StoreListView;

// The equipment tab of the hero window: the carousel, the grid of the items the heroes can
// wear beside it, and the equip panel of the item chosen there, which puts the item on the
// carousel's hero. The tap that chooses an item leaves the panel open; the next tap anywhere
// closes it, after a button it hit has acted. It asks for the wearable items each time it is
// shown, whether or not a hero is selected.
class HeroEquipmentView : public HeroCarouselTab {
public:
    HeroEquipmentView();
    ~HeroEquipmentView() override;

    // Takes the carousel back (the panel stays above it) and asks for the wearable items (207/12).
    void callData() override;
    [[nodiscard]] const std::shared_ptr<StoreListView>& grid() const { return grid_; }
    // The equip panel, null before the first choice.
    [[nodiscard]] const std::shared_ptr<EquipInfoPanle>& panel() const { return panel_; }
    void destroy() override;

private:
    void onItems();
    void onChoose(ItemClickEvent& event);
    void onAddedToStage(platform::Event& event);
    void onStageTap(platform::MouseEvent& event);
    [[nodiscard]] bool panelShown() const;

    std::shared_ptr<StoreListView> grid_;
    std::shared_ptr<EquipInfoPanle> panel_;
    std::weak_ptr<platform::Stage> stage_;
    bool justChosen_ = false;
};

}  // namespace kestoria
