#pragma once

#include "views/component/BaseComponet.h"
#include "views/component/IconSeat.h"

#include <memory>
#include <string_view>

namespace platform {
class MouseEvent;
}

namespace kestoria {

// The conquest map's banner announcing a hero: the portrait in `icon_mc` and the hero's name
// in `labelTxt`. It takes taps as a whole, with the hand cursor, and a tap hides it.
class HeroGetComponet : public BaseComponet {
public:
    explicit HeroGetComponet(std::shared_ptr<platform::Sprite> skin);

    // Shown only for a face id; the name loses its first space and is then trimmed.
    void show(std::string_view faceId, std::string_view name);
    void destroy() override;

private:
    void onTap(platform::MouseEvent& event);

    std::unique_ptr<IconSeat> icon_;
};

}  // namespace kestoria
