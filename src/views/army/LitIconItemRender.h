#pragma once

#include "views/component/list/ItemRender.h"

#include <memory>

namespace platform {
class DisplayObject;
}  // namespace platform

namespace kestoria {

class IconSeat;

// A list seat with a picture fitted into its child iconSeat, whose bg shows frame 2 under the
// pointer and while selected, else frame 1; a selected seat keeps that look whatever the pointer
// does, until it is deselected. The seats of the army window's hero and slave lists.
class LitIconItemRender : public ItemRender {
public:
    explicit LitIconItemRender(std::shared_ptr<platform::Sprite> skin);
    ~LitIconItemRender() override;

    void clear() override;
    void setSelected(bool on) override;
    void destroy() override;

protected:
    void mouseHandler(platform::MouseEvent& event) override;
    // Shows the skin with the picture; null empties the seat.
    void showPicture(const std::shared_ptr<platform::DisplayObject>& picture);

private:
    std::unique_ptr<IconSeat> iconSeat_;
};

}  // namespace kestoria
