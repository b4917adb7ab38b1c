/*
 * Builds the back end for the requested kind, refusing a null stage before either is made. The
 * stage share moves into it; only a window takes the title.
 */
#include "platform/backend/DisplayBackend.h"

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/SdlWindow.h"

#include <stdexcept>

namespace platform {

std::unique_ptr<DisplayBackend> DisplayBackend::open(Kind kind, std::shared_ptr<Stage> stage, const std::string& title) {
    if (!stage) throw std::invalid_argument("a stage is needed");
    if (kind == Kind::Headless) return std::make_unique<HeadlessBackend>(std::move(stage));
    return std::make_unique<SdlWindow>(std::move(stage), title);
}

}  // namespace platform
