#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class MouseEvent;
}  // namespace platform

namespace kestoria {

class Formation;
class FormationItemGroup;
class HeroInfo;
class IconSeat;
class ListComponet;
class TextButton;

// The formation tab of the army window (skin army.formation): the server's formations, the
// chosen one's details and 3 x 3 grid with its heroes, and the player's heroes; a hero is placed
// by dragging its portrait from the grid or the list onto an open block, or off the grid.
class FormationView : public BaseView {
public:
    static constexpr std::string_view SKIN = "army.formation";
    static constexpr int FORMATION_SEATS = 8;
    static constexpr double GHOST_ALPHA = 0.6;
    // Where the ghost may go, in the tab's coordinates.
    static constexpr double DRAG_X = 50;
    static constexpr double DRAG_Y = 80;
    static constexpr double DRAG_WIDTH = 590;
    static constexpr double DRAG_HEIGHT = 340;

    FormationView();
    ~FormationView() override;

    // Asks for the hero list (204/1), then the formation list (206/3).
    void callData() override;
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<Formation>& formation() const { return _formation; }
    [[nodiscard]] const std::shared_ptr<HeroInfo>& hero() const { return _hero; }
    [[nodiscard]] ListComponet* formationList() const { return formationList_.get(); }
    [[nodiscard]] ListComponet* heroSeats() const { return heroSeats_.get(); }
    [[nodiscard]] ListComponet* heroList() const { return heroList_.get(); }
    [[nodiscard]] FormationItemGroup* grid() const { return grid_.get(); }
    [[nodiscard]] FormationItemGroup* shape() const { return currFor_.get(); }

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void onGetHeroList();
    void onGetAllFormationInfo();
    void onGetFormationInfo();
    void onSetDefaultFormation();
    void onChangeHeroPosition();
    void onUndeployHero();
    void onFormationItemChange();
    void onHeroItemChange();
    void onFormHeroItemChange();
    void onMouseDownIconSeat(platform::MouseEvent& event);
    void onMouseMove(platform::MouseEvent& event);
    void onMouseUpIconSeat(platform::MouseEvent& event);

    void refreshFormationData();
    void refreshFormationImage();
    void showFormation();
    // The open block under a stage point, or 0.
    [[nodiscard]] int checkCanFormatiomPosition(double stageX, double stageY) const;
    void askBlocks() const;
    void endDrag();
    void listenToSeats(bool on);

    std::shared_ptr<Formation> _formation;
    std::shared_ptr<HeroInfo> _hero;
    std::string _targetType;
    std::unique_ptr<IconSeat> _copySeat;
    std::unique_ptr<ListComponet> formationList_;
    std::unique_ptr<ListComponet> heroSeats_;
    std::unique_ptr<ListComponet> heroList_;
    std::unique_ptr<FormationItemGroup> grid_;
    std::unique_ptr<FormationItemGroup> currFor_;
    std::unique_ptr<TextButton> setDefaultBtn_;
    bool dragging_ = false;
};

}  // namespace kestoria
