#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

class IconButton;
class SmallIconSeat;
class TextButton;

// Switching auto-battle on or off for one team NPC, inside the NPC pop-up. Four states:
//   1 off --startEnd--> 2 confirm start --confirm--> 202/38, waiting --success--> closed
//   3 running --startEnd--> 4 confirm stop --confirm--> 202/39, waiting --success--> closed
//   2 --cancel--> 1, 4 --cancel--> 3; entering 1 or 3 asks for the status (202/40)
// showData enters 1 or 3; a success alerts, raises EVENT_AUTOBATTLE_CLOSE and detaches the
// dialog, as closeBtn does alone. Each status reply rewrites `infoTxt`, whatever the state.
class AutoBattleView : public BaseView {
public:
    static constexpr std::string_view SKIN = "InfoBoxMc";
    enum State { OFF = 1, CONFIRM_START = 2, RUNNING = 3, CONFIRM_STOP = 4 };

    AutoBattleView();
    ~AutoBattleView() override;

    // Enters state 3 when auto-battle runs for the NPC, else 1.
    void showData(std::string npcId, std::string npcName, bool running);
    [[nodiscard]] State state() const { return state_; }

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void enter(State state);
    void onStatus();
    void onStarted();
    void onEnded();
    void succeeded(std::string_view alertId);

    std::string npcId_;
    std::string npcName_;
    State state_ = OFF;
    std::string startLabel_;
    std::string stopLabel_;
    std::unique_ptr<TextButton> confirm_;
    std::unique_ptr<TextButton> cancel_;
    std::unique_ptr<TextButton> startEnd_;
    std::unique_ptr<SmallIconSeat> rubyIcon_;
    std::unique_ptr<IconButton> closeBtn_;
};

}  // namespace kestoria
