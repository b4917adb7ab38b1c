#pragma once

#include "views/mission/TaskPanel.h"

#include <string_view>

namespace kestoria {

// The full panel of an open main quest: introduction, objective and the first reward, a book
// by its name in its rarity's colour, any other reward by its text.
class MainTaskRenderer : public TaskPanel {
public:
    static constexpr std::string_view SKIN = "mission.MainTaskRendererMc";

    MainTaskRenderer();

protected:
    void drawDetails(const TaskInfo& task) override;
};

}  // namespace kestoria
