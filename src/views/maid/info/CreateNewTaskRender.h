#pragma once

#include "views/maid/info/HoverBgRender.h"

#include <memory>

namespace kestoria {

// A task-type button of the maid's type grid: the name the server gives the type (column 1 of
// its row) on `bg`; the pressed one is selected and disabled until another is pressed. An empty
// seat is hidden.
class CreateNewTaskRender : public HoverBgRender {
public:
    explicit CreateNewTaskRender(std::shared_ptr<platform::Sprite> skin);
};

}  // namespace kestoria
