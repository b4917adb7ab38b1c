#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string_view>

namespace kestoria {

class CDBar;
class IconSeat;
class ItemClickEvent;
class PropItemListView;
class Technology;
class TechnologyEvent;
class TextButton;

// The technology tab of the army window (skin army.techMc): the technologies in the paged item
// grid, the chosen one's details, research of its next level, and the research cooldown in a
// countdown bar whose button offers the speed-up.
class TechView : public BaseView {
public:
    static constexpr std::string_view SKIN = "army.techMc";
    static constexpr double GRID_X = 20;
    static constexpr double GRID_Y = 70;
    // The bar lies right-aligned on its origin, and its empty line reaches right of it.
    static constexpr double BAR_X = 450;
    static constexpr double BAR_Y = 580;

    TechView();
    ~TechView() override;

    // Asks for the cooldowns (200/6), then the technology list (206/1).
    void callData() override;
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<Technology>& currentInfo() const { return _currentInfo; }
    [[nodiscard]] const std::shared_ptr<PropItemListView>& list() const { return _list; }
    [[nodiscard]] CDBar* bar() const { return _bar.get(); }
    // The remembered grid index, across pages.
    [[nodiscard]] int selectedIndex() const { return SELECTEDINDEX; }

private:
    // Researches the tech on the card, the button off until the answer.
    void research();
    void onGetTechList();
    void itemChange(ItemClickEvent& event);
    void refreshInfo();
    void onUpgradeTechnology(TechnologyEvent& event);
    void showCDTime();
    [[nodiscard]] bool researchAllowed() const;

    std::shared_ptr<Technology> _currentInfo;
    int SELECTEDINDEX = 0;
    std::shared_ptr<PropItemListView> _list;
    std::unique_ptr<IconSeat> _icon;
    std::unique_ptr<CDBar> _bar;
    std::unique_ptr<TextButton> _upgradeBtn;
};

}  // namespace kestoria
