#pragma once

#include "views/mission/MissionRenderer.h"

namespace kestoria {

// The short row of a daily quest; its panel is a DailyTaskRenderer.
class MissionDailyRenderer : public MissionRenderer {
public:
    MissionDailyRenderer();
};

}  // namespace kestoria
