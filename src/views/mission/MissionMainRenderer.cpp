/*
 * Pairs the main action set with the main panel in one row.
 */
#include "views/mission/MissionMainRenderer.h"

#include "views/mission/MainTaskRenderer.h"

namespace kestoria {

MissionMainRenderer::MissionMainRenderer() : MissionRenderer(TaskRowParts::MAIN, std::make_shared<MainTaskRenderer>()) {}

}  // namespace kestoria
