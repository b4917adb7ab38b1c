/*
 * Passes 1 as the selected frame, the same frame `bg` rests on.
 */
#include "views/maid/info/CreateNewTaskRender.h"

namespace kestoria {

CreateNewTaskRender::CreateNewTaskRender(std::shared_ptr<platform::Sprite> skin) : HoverBgRender(std::move(skin), 1) {}

}  // namespace kestoria
