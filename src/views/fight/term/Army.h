#pragma once

#include "models/fight/ActionVO.h"
#include "models/fight/ArmyVO.h"
#include "platform/display/Sprite.h"
#include "platform/geom/Point.h"
#include "views/fight/term/HeroInfoView.h"
#include "views/fight/term/UnitGroup.h"

#include <memory>
#include <string_view>

namespace kestoria::term {

// One army slot of a team-battle lane: shows one army record at a time as its group of up to
// nine units, walks it into and out of the lane, lunges and recoils, plays the units' figures,
// changes troop counts and speaks through its message box. It raises SceneEvent::Fire on
// arriving at the record's fire point, SHOW as its entry walk begins and EXIT on arriving back
// at the start point, each without data.
class Army : public platform::Sprite {
public:
    static constexpr std::string_view ATT_SKIN = "fightTerm.ArmyUnitsAtt";
    static constexpr std::string_view DEF_SKIN = "fightTerm.ArmyUnitsDef";
    static constexpr std::string_view ENTER_TEXT = "2012,23037";
    static constexpr std::string_view LEAVE_TEXT = "2012,23038";
    static constexpr std::string_view WIN_TEXT = "2012,23039";
    static constexpr double INFO_X = -60;
    static constexpr double INFO_Y = -12;
    static constexpr int WALK_MS = 2000;
    static constexpr int MOVE_MS = 200;
    static constexpr int WIN_MOVE_MS = 1000;
    static constexpr double STEP = 5;

    explicit Army(bool isAtt);
    ~Army() override;

    [[nodiscard]] bool isAtt() const { return isAtt_; }
    [[nodiscard]] const std::shared_ptr<ArmyVO>& data() const { return data_; }
    // Takes the box off, clears the seats and, with a record, stands on its start point with its
    // units.
    void setData(std::shared_ptr<ArmyVO> record);
    [[nodiscard]] bool isFire() const { return isFire_; }
    // Made on first use.
    HeroInfoView& info();
    [[nodiscard]] UnitGroup& units() { return *group_; }

    void gotoScene(const ActionVO& action);
    void exitScene(const ActionVO& action);
    void winFgiht(const ActionVO& action);
    void attack(const ActionVO& action);
    void beHurt(const ActionVO& action);
    void disBlood(const ActionVO& action);
    void addBlood(const ActionVO& action);
    void chageRoad();

    // Walks in 2 s at even speed and then tests where it stands.
    void walkTo(platform::Point to);
    void moveTo(platform::Point to, int durationMs = MOVE_MS);
    // One step along start to fire (forward) or fire to start.
    void move(bool forward = false);
    // Ends any walk or move in progress; a walk so ended never arrives.
    void stopMove();

    void showMessage(std::string_view text);
    void hideMessage();
    void destroy();

private:
    void arrive();

    bool isAtt_;
    std::shared_ptr<platform::Sprite> skin_;
    std::unique_ptr<UnitGroup> group_;
    std::shared_ptr<ArmyVO> data_;
    bool isFire_ = false;
    std::unique_ptr<HeroInfoView> info_;
};

}  // namespace kestoria::term
