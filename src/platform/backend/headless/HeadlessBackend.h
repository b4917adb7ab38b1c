#pragma once

#include "platform/backend/DisplayBackend.h"

namespace platform {

// No window and no display: the stage lives in memory only, and input comes from the stage's
// pointer calls and the text-entry layer, as tests give it.
class HeadlessBackend : public DisplayBackend {
public:
    explicit HeadlessBackend(std::shared_ptr<Stage> stage) : DisplayBackend(std::move(stage)) {}

    [[nodiscard]] Kind kind() const override { return Kind::Headless; }
    void update() override {}
    [[nodiscard]] std::uint64_t framesDrawn() const override { return 0; }
};

}  // namespace platform
