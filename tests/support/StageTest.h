#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/ManualClock.h"
#include "support/UiDriver.h"

#include <memory>
#include <string>

namespace testsupport {

// A named sprite filled over (0, 0, w, h) of its own space, placed at (x, y).
std::shared_ptr<platform::Sprite> box(const std::string& name, double x, double y, double w, double h);
// A named clip of `frames` frames stopped on frame 1, filled over (0, 0, w, h) on all of them.
std::shared_ptr<platform::MovieClip> clip(const std::string& name, double w, double h, int frames = 1);

// A fresh stage on the manual clock, with the UI driver on it.
class StageTest : public ManualClockTest {
protected:
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    UiDriver ui{stage, clock};
};

}  // namespace testsupport
