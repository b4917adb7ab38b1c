#pragma once

#include "views/component/list/ItemRender.h"

#include <memory>
#include <string_view>

namespace platform {
class MovieClip;
class MouseEvent;
}  // namespace platform

namespace kestoria {

class IconSeat;

// A cell of the blacklist window: a button (frame 1 normal, frame 2 hovered or picked) in the
// skin's `iconSeat` and the name of its record {name} in `nameTxt`. The picked cell stays on
// frame 2 and ignores hovering and pressing until another is picked.
class BlacklistItemRender : public ItemRender {
public:
    static constexpr std::string_view BUTTON_SKIN = "chat.ListItemSkin";

    explicit BlacklistItemRender(std::shared_ptr<platform::Sprite> skin);
    ~BlacklistItemRender() override;

    void showData() override;
    void setSelected(bool on) override;
    void destroy() override;

    [[nodiscard]] int buttonFrame() const;

protected:
    void init() override;

private:
    void onButton(platform::MouseEvent& event);

    std::unique_ptr<IconSeat> iconSeat_;
    std::shared_ptr<platform::MovieClip> button_;
    std::shared_ptr<platform::TextField> nameTxt_;
};

}  // namespace kestoria
