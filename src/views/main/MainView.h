#pragma once

#include "views/base/BaseView.h"

#include <array>
#include <memory>
#include <string_view>

namespace platform {
class MovieClip;
class TextField;
}  // namespace platform

namespace kestoria {

class ActionLogic;
class IconButton;
class IconSeat;
class TextButton;

// The head-up display, the level-one view over every scene outside the battles: the player's
// resources (changed values blink), season and year, the server's UTC clock, the portrait, the
// mail marker and the buttons of the windows; it carries the chat, the fold-out menu and the
// action list, and puts the notice marquee on the root container. At creation it asks for the
// cooldowns (200/6) and the activity list (200/15); on its one-second tick it asks for the
// activity list again after every 61 ticks and polls the ticket service after every 31. The
// counts start at 0 in every new head-up display. The chat, the menu and the marquee are
// singletons that outlive it.
class MainView : public BaseView {
public:
    static constexpr int VALUE_FLASH_FRAMES = 50;
    static constexpr int POLL_TICKS = 60;    // 200/15 again once the count exceeds it
    static constexpr int TICKET_TICKS = 30;  // the ticket poll once the count exceeds it
    static constexpr double AFFICHE_X = 380;
    static constexpr double AFFICHE_Y = 100;

    MainView();
    ~MainView() override;

    void destroy() override;

    [[nodiscard]] ActionLogic* actionLogic() const { return actionLogic_.get(); }
    [[nodiscard]] IconButton* orderButton() const { return orderBtn_.get(); }
    [[nodiscard]] TextButton* cdButton() const { return cdBtn_.get(); }
    [[nodiscard]] IconSeat* heroSeat() const { return heroIcon_.get(); }

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    struct BusListener {
        std::string_view event;
        void (MainView::*handler)();
    };
    // The app events the view hears from construction until destroy().
    static const std::array<BusListener, 7> BUS_LISTENERS;

    // A tapped object's name and what it opens, in the order they are tested. Those after the
    // guard are not reached by a tap on a text field. The order and queue buttons take their
    // own taps, and only while enabled.
    struct Tap {
        std::string_view name;
        void (MainView::*action)();  // null: the tap does nothing
        bool afterGuard;
    };
    static const std::array<Tap, 6> TAPS;

    // The portrait, the values, season and year, the orders and the notice.
    void updataInfo();
    void onTick();
    void setMailMarker(bool on);

    void onPlayerUpdate() { updataInfo(); }
    void onActionData();
    void onNewMail() { setMailMarker(true); }
    void onMailDone();
    void onNewPrepareFeast();
    void onDiscountFeast();

    void openRank();
    void openWorship();
    void openFeast();
    void openCdList();
    void askOrder();
    void openTopUp();
    void openMail();

    std::unique_ptr<IconButton> orderBtn_;
    std::unique_ptr<TextButton> cdBtn_;
    std::unique_ptr<IconSeat> heroIcon_;
    std::unique_ptr<ActionLogic> actionLogic_;
    std::shared_ptr<platform::MovieClip> emailBtn_;
    std::shared_ptr<platform::MovieClip> seaconMc_;
    std::shared_ptr<platform::TextField> goldTxt_;
    std::shared_ptr<platform::TextField> sliverTxt_;
    std::shared_ptr<platform::TextField> soldiersTxt_;
    std::shared_ptr<platform::TextField> foodTxt_;
    std::shared_ptr<platform::TextField> rankTxt_;
    std::shared_ptr<platform::TextField> prestigeTxt_;
    int pollCount_ = 0;
    int ticketCount_ = 0;
    bool destroyed_ = false;
};

}  // namespace kestoria
