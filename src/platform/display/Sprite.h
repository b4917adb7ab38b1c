#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/geom/Rectangle.h"

#include <memory>
#include <optional>

namespace platform {

// A container with its own drawing (beneath its children). It can follow the pointer
// (startDrag) and can take the pointer through another sprite's shape instead of its own
// (`hitArea`: then the sprite is the target wherever that shape is, and its children are not).
class Sprite : public DisplayObjectContainer {
public:
    Sprite() = default;
    ~Sprite() override;

    [[nodiscard]] Graphics& graphics() { return graphics_; }
    [[nodiscard]] const Graphics& graphics() const { return graphics_; }

    // Shows the hand cursor over the sprite in the window.
    [[nodiscard]] bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool on) { buttonMode_ = on; }

    [[nodiscard]] const std::shared_ptr<Sprite>& hitArea() const { return hitArea_; }
    void setHitArea(std::shared_ptr<Sprite> area);

    // Follows the pointer until stopDrag(): keeping the offset it has from the pointer now, or
    // with its origin on the pointer (lockCenter); its position held within `bounds` (in the
    // parent's coordinates). One sprite at a time; only on the stage.
    void startDrag(bool lockCenter = false, std::optional<Rectangle> bounds = std::nullopt);
    void stopDrag();

protected:
    [[nodiscard]] std::optional<Rectangle> contentBounds(bool withStrokes) const override {
        return graphics_.bounds(withStrokes);
    }
    [[nodiscard]] bool contentHit(const Point& local) const override { return graphics_.hitTest(local); }
    [[nodiscard]] PointerHit pointerHitInside(const Point& local, const Point& global) override;

private:
    Graphics graphics_;
    bool buttonMode_ = false;
    std::shared_ptr<Sprite> hitArea_;
};

}  // namespace platform
