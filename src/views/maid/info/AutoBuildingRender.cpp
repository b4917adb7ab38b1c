/*
 * Hands HoverBgRender the skin and selected frame, adding no other behaviour.
 */
#include "views/maid/info/AutoBuildingRender.h"

namespace kestoria {

AutoBuildingRender::AutoBuildingRender(std::shared_ptr<platform::Sprite> skin)
    : HoverBgRender(std::move(skin), SELECTED_FRAME) {}

}  // namespace kestoria
