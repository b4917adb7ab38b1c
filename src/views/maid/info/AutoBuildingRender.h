#pragma once

#include "views/maid/info/HoverBgRender.h"

#include <memory>

namespace kestoria {

// A building the maid may upgrade, in the upgrade dialog's list: its name (column 1 of the
// building row); selected, `bg` shows frame 4.
class AutoBuildingRender : public HoverBgRender {
public:
    static constexpr int SELECTED_FRAME = 4;

    explicit AutoBuildingRender(std::shared_ptr<platform::Sprite> skin);
};

}  // namespace kestoria
