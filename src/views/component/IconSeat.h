#pragma once

#include "views/component/BaseComponet.h"
#include "views/component/SeatBox.h"

#include <memory>
#include <string_view>

namespace kestoria {

// A place for one picture at a time (hero faces, items, currency icons), made from a
// placeholder of the wanted size: the placeholder is emptied into an invisible box, and each
// picture shown is fitted into it (SeatBox). The picture is the skin's only child.
class IconSeat : public BaseComponet {
public:
    // With a width and a height (both non-zero) the placeholder is first resized to them.
    explicit IconSeat(std::shared_ptr<platform::Sprite> skin, double width = 0, double height = 0);
    // A seat on a placeholder that a skin may lack: none without one.
    [[nodiscard]] static std::unique_ptr<IconSeat> on(std::shared_ptr<platform::Sprite> skin);

    // Shows the object fitted; null empties the seat.
    virtual void addDis(const std::shared_ptr<platform::DisplayObject>& object, double margin = 0,
                        std::string_view placement = SeatBox::CENTER);
    // Shows the object as it is, at its own position and scale; null empties the seat.
    virtual void addChild(const std::shared_ptr<platform::DisplayObject>& object);
    // The object shown, or null.
    [[nodiscard]] virtual std::shared_ptr<platform::DisplayObject> icon() const;

    // Empties the seat, then drops the skin.
    void destroy() override;
};

}  // namespace kestoria
