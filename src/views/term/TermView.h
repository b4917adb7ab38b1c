#pragma once

#include "views/base/BaseView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

class CreateTeamPanel;
class IconButton;
class TermInfoPanel;

// The team lobby of a team NPC, a pop-up window over an invisible backdrop that blocks taps
// behind it: the NPC group's facts, and one of two panels, the teams to join or create and
// the roster of the player's team. The team-battle record turns it into the battle screen.
//   browsing --join | create, then the next team list--> in team (leader or member)
//   in team --Exit | Disband | out of the team--> browsing;  any --record--> battle screen
class TermView : public BaseView {
public:
    static constexpr std::string_view SKIN = "term.TermMc";

    // A goupLimit, the text that names it and the create limit it stands for.
    struct GroupLimit {
        std::string_view goupLimit;
        std::string_view label;
    };
    static constexpr std::array<GroupLimit, 3> GROUP_LIMITS{{
        {"0", "2012,23071"},
        {"1", "2012,23072"},
        {"2", "2012,23073"},
    }};

    TermView();
    ~TermView() override;

    // The lobby of the NPC's group.
    void show(std::string npcId);
    [[nodiscard]] const std::string& npcId() const { return npcId_; }
    // A goupLimit as the create buttons take it: a text that is no whole number reads as 0.
    [[nodiscard]] static std::int32_t limitOf(const std::string& goupLimit);

    [[nodiscard]] CreateTeamPanel* createPanel() const { return createPanel_.get(); }
    [[nodiscard]] TermInfoPanel* infoPanel() const { return infoPanel_.get(); }
    [[nodiscard]] bool waitingForTeam() const { return creating_; }

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    struct BusListener {
        std::string_view event;
        void (TermView::*handler)();
    };
    static const std::array<BusListener, 8> BUS_LISTENERS;

    void browse();
    void showRoster();

    void onNpcInfo();
    void onTeams();
    void onJoined();
    void onCreated();
    void onDisbanded();
    void onLeft();
    void onFight();

    std::string npcId_;
    bool creating_ = false;
    bool destroyed_ = false;
    std::unique_ptr<CreateTeamPanel> createPanel_;
    std::unique_ptr<TermInfoPanel> infoPanel_;
    std::unique_ptr<IconButton> closeBtn_;
};

}  // namespace kestoria
