#pragma once

#include "models/fight/ActionControlLer.h"
#include "models/fight/ArmyVO.h"
#include "views/base/BaseView.h"
#include "views/fight/term/SceneFactory.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class MovieClip;
}  // namespace platform

namespace kestoria {

class ChatView;
class FightWaitingView;
class ListComponet;
class TextButton;

namespace term {
class SceneEvent;
}  // namespace term

// The team-battle screen at level one. It plays the team-battle record on up to five lanes and
// lists, for each side, the armies still to enter a lane. With `waiting` it first shows a war's
// waiting room ("area" the region war, "food" the farm war) with the room's players in the side
// lists, and turns into the battle when the record arrives. Back leads to the city after a war,
// else to the head-up display and the conquest map (202/4).
//   [waiting room] --record--> start effect --> playing --all lanes over--> end title
//   end title --Replay--> start effect;  playing --Skip--> end title
// Replay plays the record the battle was set up with; lane changes are undone at each end, so
// that every lane starts again from the armies the sorter gave it.
class FightTerm : public BaseView {
public:
    static constexpr std::string_view SKIN_CLASS = "fightTerm.FightTermMC";
    static constexpr std::string_view EFFECT_CLASS = "teamWar.movie.StartWar";
    static constexpr std::size_t MAX_VS_NUM = 5;
    static constexpr int MAX_SHOW_ARMY = 50;
    static constexpr int WAR_SEATS = 12;
    static constexpr int WIN_FRAME = 38;
    static constexpr double EFFECT_X = 480;
    static constexpr double EFFECT_Y = 320;
    static constexpr double CHAT_X = 1;
    static constexpr double CHAT_Y = 575;

    explicit FightTerm(bool waiting = false, std::string kind = "area");
    ~FightTerm() override;

    [[nodiscard]] bool waiting() const { return waiting_; }
    [[nodiscard]] const std::string& kind() const { return kind_; }
    // The war's waiting room, made on first use.
    FightWaitingView& waitingInfo();
    [[nodiscard]] bool hasWaitingRoom() const { return waitingRoom_ != nullptr; }

    [[nodiscard]] ListComponet* attList() const { return attList_.get(); }
    [[nodiscard]] ListComponet* defList() const { return defList_.get(); }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& effect() const { return effect_; }
    [[nodiscard]] term::SceneFactory* factory() const { return factory_.get(); }
    [[nodiscard]] const std::vector<ArmyVO::List>& sceneArmyList() const { return sorter_.sceneArmyList(); }

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    struct BusListener {
        std::string_view event;
        void (FightTerm::*handler)();
    };
    static const std::array<BusListener, 5> BUS_LISTENERS;

    using Points = term::SceneFactory::Points;

    [[nodiscard]] Points readPoints(std::string_view prefix) const;
    void makeLists(int seats);
    void bind(const ArmyVO::List& attackers, const ArmyVO::List& defenders);
    void showWating();
    void initData();
    void startUp();
    void createScenes();
    void effectStartPlayEnd();
    void battleOver();
    void undoChanges();
    void effectWinEnd();
    void showEnd();
    // Arms the effect's frame, plays it from frame 1 on top with its title at `title`.
    void playEffect(int frame, void (FightTerm::*then)(), std::string_view title);
    void disarm(int frame);

    void onFightData();
    void onJoinOrExit();
    void onInspire();
    void onGetInspire();
    void onLeave();

    void onLaneShow(term::SceneEvent& event);
    void onLaneChange(term::SceneEvent& event);
    void onLaneOver();
    void onLaneExit() {}

    void skip();
    void replay();
    void back();

    bool waiting_;
    std::string kind_;
    bool battleBegun_ = false;
    bool ended_ = true;
    bool destroyed_ = false;

    Points attStarts_;
    Points defStarts_;
    Points attFires_;
    Points defFires_;
    std::unique_ptr<ListComponet> attList_;
    std::unique_ptr<ListComponet> defList_;
    std::unique_ptr<TextButton> replay_;
    std::unique_ptr<TextButton> back_;
    std::unique_ptr<TextButton> skip_;
    std::shared_ptr<platform::MovieClip> effect_;
    std::shared_ptr<platform::Sprite> lanes_;
    std::weak_ptr<ChatView> chat_;
    std::shared_ptr<FightWaitingView> waitingRoom_;

    // The record the battle was set up with.
    ArmyVO::List attArmyVOs_;
    ArmyVO::List defArmyVOs_;
    std::string fightOveType_;
    std::string reward_;
    // The armies of each side still to enter a lane.
    ArmyVO::List attCopy_;
    ArmyVO::List defCopy_;
    ActionControlLer sorter_;
    std::unique_ptr<term::SceneFactory> factory_;
    // The lane of each army a lane change appended, in order.
    std::vector<std::size_t> additions_;
};

}  // namespace kestoria
