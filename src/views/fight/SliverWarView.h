#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {
class DisplayObject;
class MouseEvent;
}  // namespace platform

namespace kestoria {

class CommandView;
class GoldInfo;
class InspriationView;
class ReservistView;
class SliverEvent;
class SliverFightView;
class TextButton;

// The gold-mine war map at level one: 37 mines with their holders' flags, the player's own mine
// and targets, the inspiration, reservist and command panels, mining and leaving, and the fight
// pop-up. It shows only what the server pushes after it opened (the war map, 302/18, and the
// own state, 302/19) and sends the player's choices. A war command of type 1 to 3 waits for a
// tap on one of its target mines; a tap anywhere else (the command buttons aside) ends the
// waiting and redraws the own state.
class SliverWarView : public BaseView {
public:
    static constexpr std::string_view SKIN_CLASS = "sliver.sliverWarMc";
    static constexpr int GOLDNUM = 37;
    static constexpr std::string_view SLIVEREVENT = "SLIVEREVENT";
    static constexpr std::string_view PERSON = "sliver.personMc";
    static constexpr std::string_view SHIELD = "sliver.dunMc";
    static constexpr std::string_view SWORD = "sliver.jianMc";
    static constexpr std::string_view HARASS = "sliver.raoMc";
    // The flags of the holders 0 to 3.
    static constexpr std::array<std::string_view, 4> FLAGS{"sliver.flag2", "sliver.flag3", "sliver.flag1",
                                                           "sliver.flag4"};
    // Mining is not possible on these mines.
    static constexpr std::array<std::int32_t, 3> NO_MINING{4, 16, 37};

    SliverWarView();
    ~SliverWarView() override;

    void destroy() override;

    // The mine 1 to 37, or null.
    [[nodiscard]] GoldInfo* mine(int number) const;
    [[nodiscard]] CommandView* commandView() const { return command_.get(); }
    [[nodiscard]] InspriationView* inspriationView() const { return inspiration_.get(); }
    [[nodiscard]] ReservistView* reservistView() const { return reservist_.get(); }
    [[nodiscard]] TextButton* miningButton() const { return miningBtn_.get(); }
    [[nodiscard]] TextButton* exitButton() const { return exitBtn_.get(); }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& personMarker() const { return person_; }
    // The open fight pop-up, or null.
    [[nodiscard]] std::shared_ptr<SliverFightView> fightView() const;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void onMine(int number);
    void onElsewhere(const platform::DisplayObject* target);
    void redraw();
    void onWarMap();
    void onOwnState();
    void onMoveOrAttack();
    void onGold();
    void onFight();
    void onLeft();
    void onEventTargets();
    void onCommand(SliverEvent& event);
    // The mine whose skin holds the object, 0 for none.
    [[nodiscard]] int mineHolding(const platform::DisplayObject* object) const;
    [[nodiscard]] bool onCommandButton(const platform::DisplayObject* object) const;
    // The war's replies on the bus, one handler each.
    void listenToTheWar();
    // Mines where the player stands, unless mining cools down or the mine allows none.
    void startMining();

    std::array<std::unique_ptr<GoldInfo>, GOLDNUM> mines_;
    std::unique_ptr<InspriationView> inspiration_;
    std::unique_ptr<ReservistView> reservist_;
    std::unique_ptr<CommandView> command_;
    std::unique_ptr<TextButton> miningBtn_;
    std::unique_ptr<TextButton> exitBtn_;
    std::unique_ptr<TextButton> zhengCaBtn_;
    std::unique_ptr<TextButton> huangyingBtn_;
    // The last own state pushed since the map opened; null before the first.
    platform::Value own_;
    std::vector<std::int32_t> targets_;
    std::shared_ptr<platform::DisplayObject> person_;
    std::shared_ptr<SliverFightView> fight_;
};

}  // namespace kestoria
