#pragma once

#include "platform/core/Value.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObjectContainer;
}

namespace kestoria {

// One quest row of the main and the daily quest lists. The lists are shown finished quests
// first, then accepted, then available, and the harder first within a state; quests equal in
// both keep the server's order.
class TaskInfo {
public:
    static constexpr int MAIN = 0;
    static constexpr int DAILY = 1;
    static constexpr int MAX_STARS = 10;

    std::string taskId;
    std::string taskNumber;
    std::string taskName;
    int taskDiff = 0;
    std::string taskDescript;
    std::string taskInderduce;
    int taskState = 0;
    bool taskRubyComplete = false;
    std::string taskProgress;
    platform::Value taskReward;
    int taskType = MAIN;

    // A main-quest row of 208/1: number, name, difficulty, introduction, objective, state,
    // rewards.
    [[nodiscard]] static std::shared_ptr<TaskInfo> mainOf(const platform::Value& row);
    // A daily-quest row of 208/2: id, number, name, difficulty, description, objective, state,
    // progress, rewards; `rubyComplete` is the reply's own offer.
    [[nodiscard]] static std::shared_ptr<TaskInfo> dailyOf(const platform::Value& row, bool rubyComplete);
    // The records of a reply table, sorted for the list.
    [[nodiscard]] static std::vector<std::shared_ptr<TaskInfo>> listOf(const platform::Value& table, bool daily,
                                                                       bool rubyComplete = false);

    // The caption of the action button of a quest in that state; empty for a state outside 0-2.
    [[nodiscard]] static std::string getLabel(int state);
    // Shows the bar's children star_0 ... star_9 below n and hides the others.
    static void showDiffStar(const platform::DisplayObjectContainer* bar, int n);

    // Reward row i: [0] type code, [1] item name, [2] reward text, [3] rarity code; null when
    // there is no such row.
    [[nodiscard]] platform::Value reward(std::size_t i) const;
};

}  // namespace kestoria
