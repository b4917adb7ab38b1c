#pragma once

#include "views/component/IconButton.h"

#include <cstdint>
#include <memory>

namespace platform {
class DisplayObject;
class MovieClip;
class TextField;
}  // namespace platform

namespace kestoria {

// One building hot-spot of the city, on a skin child named after the building ("B13"), with its
// level badge "bLevel" (text "__txtLevel", hidden and empty at first) and its upgrade effect
// "bEffect" (a clip, stopped). The effect plays only when a level above 0 rises, so the levels
// first set on a new city never play it; once played it goes back to its first frame.
class BuildingItem : public IconButton {
public:
    explicit BuildingItem(std::shared_ptr<platform::Sprite> skin);

    [[nodiscard]] std::int32_t level() const { return level_; }
    // Plays the effect for a rise from above 0, shows the badge for a level above 0 and writes
    // the level into it.
    void setLevel(std::int32_t value);

    void show();
    void hidden();

private:
    std::int32_t level_ = 0;
    std::shared_ptr<platform::DisplayObject> badge_;
    std::shared_ptr<platform::TextField> levelText_;
    std::shared_ptr<platform::MovieClip> effect_;
};

}  // namespace kestoria
