/*
 * Turns the rows of a quest reply into sorted records and holds the small drawing rules that
 * depend on a record's state or difficulty. listOf picks mainOf or dailyOf for each row, as the
 * two kinds place their fields differently, and then sorts. Rows and panels later read the records
 * without changing them.
 */
#include "views/mission/TaskInfo.h"

#include "platform/display/DisplayObjectContainer.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/RecordList.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kestoria {

namespace {

using platform::Value;
using R = FieldReader;

// Indexed by taskState, so the order must match the states 0, 1 and 2.
constexpr std::array<std::string_view, 3> ACTION_LABELS{"2012,05015", "2012,05016", "2012,05017"};

}  // namespace

// A main row has no id, so taskId stays empty and requests name the quest by taskNumber.
std::shared_ptr<TaskInfo> TaskInfo::mainOf(const Value& row) {
    auto t = std::make_shared<TaskInfo>();
    t->taskNumber = R::toText(row[0]);
    t->taskName = R::toText(row[1]);
    t->taskDiff = R::toWhole(row[2]);
    t->taskInderduce = R::toText(row[3]);
    t->taskDescript = R::toText(row[4]);
    t->taskState = R::toWhole(row[5]);
    t->taskReward = R::table(row[6]);
    t->taskType = MAIN;
    return t;
}

// Fields sit one place later than in a main row because of the leading id, and fields 4 and 5 go
// to taskDescript and taskInderduce, the reverse of mainOf.
std::shared_ptr<TaskInfo> TaskInfo::dailyOf(const Value& row, bool rubyComplete) {
    auto t = std::make_shared<TaskInfo>();
    t->taskId = R::toText(row[0]);
    t->taskNumber = R::toText(row[1]);
    t->taskName = R::toText(row[2]);
    t->taskDiff = R::toWhole(row[3]);
    t->taskDescript = R::toText(row[4]);
    t->taskInderduce = R::toText(row[5]);
    t->taskState = R::toWhole(row[6]);
    t->taskProgress = R::toText(row[7]);
    t->taskReward = R::table(row[8]);
    t->taskRubyComplete = rubyComplete;
    t->taskType = DAILY;
    return t;
}

std::vector<std::shared_ptr<TaskInfo>> TaskInfo::listOf(const Value& table, bool daily, bool rubyComplete) {
    auto list = RecordList::of(table, [&](const Value& row) { return daily ? dailyOf(row, rubyComplete) : mainOf(row); });
    // Higher state first, then higher difficulty: (state 1, 9 stars), (2, 3), (2, 5) become (2,
    // 5), (2, 3), (1, 9).
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a->taskState != b->taskState ? a->taskState > b->taskState : a->taskDiff > b->taskDiff;
    });
    return list;
}

std::string TaskInfo::getLabel(int state) {
    if (state < 0 || state >= static_cast<int>(ACTION_LABELS.size())) return "";
    return Language::getLanguage(ACTION_LABELS[static_cast<std::size_t>(state)]);
}

void TaskInfo::showDiffStar(const platform::DisplayObjectContainer* bar, int n) {
    if (!bar) return;
    for (int i = 0; i < MAX_STARS; ++i) {
        // With n = 3, star_0 to star_2 show; n of 0 or less hides all. A star the bar lacks is
        // skipped.
        if (auto star = bar->getChildByName("star_" + std::to_string(i))) star->setVisible(i < n);
    }
}

Value TaskInfo::reward(std::size_t i) const {
    if (taskReward.isNull() || i >= taskReward.size()) return Value();
    return taskReward[i];
}

}  // namespace kestoria
