#pragma once

#include "views/mission/MissionRenderer.h"

namespace kestoria {

// The short row of a main quest; its panel is a MainTaskRenderer.
class MissionMainRenderer : public MissionRenderer {
public:
    MissionMainRenderer();
};

}  // namespace kestoria
