#pragma once

#include "views/mission/TaskPanel.h"

#include <string_view>

namespace kestoria {

// The full panel of an open daily quest: the star count, the objective, the first reward's text
// and, when the second reward is a book, its icon and name in its rarity's colour (emptied for
// any other quest, so a reused panel never keeps another quest's book).
class DailyTaskRenderer : public TaskPanel {
public:
    static constexpr std::string_view SKIN = "mission.DailyTaskRendererMc";

    DailyTaskRenderer();

protected:
    void drawDetails(const TaskInfo& task) override;
};

}  // namespace kestoria
