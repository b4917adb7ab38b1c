#pragma once

#include "platform/time/Scheduler.h"
#include "views/maid/info/MaidSetUpDialog.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace kestoria {

class CultivateMode;
class HeroInfo;
class ListComponet;
class ScrollListComponet;
class TextButton;

// The set-up dialog of the maid's power-up task (type 0009): a hero of the power-up list
// (303/6 [0], asked once, when the dialog is made), one of up to four modes, a budget capped by
// the player's merit (mode id 1) or rubies (any other mode), and a goal for each of strength
// (T), wisdom (Y) and intelligence (Z). Picking a hero starts each goal at its attribute and
// bounds it to that value up to value + 20 + the hero's level; a goal typed is brought within
// its bounds one second after the change. Confirm needs a hero and a mode of id 1 or more.
class AutoPoerUpView : public MaidSetUpDialog {
public:
    static constexpr std::string_view SKIN = "maid.maidAutoPoerupMc";
    static constexpr std::int32_t POWER_UP_HEROES = 0;
    static constexpr int MODES = 4;
    static constexpr int GOAL_CHARS = 3;
    static constexpr int CLAMP_DELAY_MS = 1000;
    static constexpr std::int32_t GOAL_ROOM = 20;

    // The three goals, in the order the task sends them.
    enum Goal { STRENGTH, WISDOM, INTELLIGENCE, GOALS };

    AutoPoerUpView();
    ~AutoPoerUpView() override;

    // Asks for the heroes and modes (303/6 [0]).
    void callData() override;
    void destroy() override;

    [[nodiscard]] ScrollListComponet* heroList() const { return _heroes.get(); }
    [[nodiscard]] ListComponet* modeList() const { return _modes.get(); }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& goalField(Goal goal) const { return _goals.at(goal); }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& budgetField() const { return _budget; }

protected:
    void confirm() override;

private:
    struct Range {
        std::int32_t low = 0;
        std::int32_t high = 0;
    };

    void onList();
    void onHeroPick();
    void onModePick();
    void onBudgetTyped();
    void onGoalTyped();
    void clampGoals();
    void capBudget();

    std::unique_ptr<ScrollListComponet> _heroes;
    std::unique_ptr<ListComponet> _modes;
    std::shared_ptr<platform::TextField> _budget;
    std::array<std::shared_ptr<platform::TextField>, GOALS> _goals;
    std::array<Range, GOALS> _ranges;
    std::shared_ptr<HeroInfo> _hero;
    std::shared_ptr<CultivateMode> _mode;
    std::vector<platform::Scheduler::TaskId> _clamps;
};

}  // namespace kestoria
