/*
 * Builds a quest row from the daily action set and the daily panel.
 */
#include "views/mission/MissionDailyRenderer.h"

#include "views/mission/DailyTaskRenderer.h"

namespace kestoria {

MissionDailyRenderer::MissionDailyRenderer() : MissionRenderer(TaskRowParts::DAILY, std::make_shared<DailyTaskRenderer>()) {}

}  // namespace kestoria
