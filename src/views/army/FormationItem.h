#pragma once

#include "views/component/BaseComponet.h"

#include <memory>

namespace platform {
class MovieClip;
class Sprite;
}  // namespace platform

namespace kestoria {

// One block of a 3 x 3 formation grid, on a block clip of three frames: 1 closed, 2 open,
// 3 locked (on the attack-pattern preview: marked). It starts closed. isOpen keeps the value it
// was given; isSign reads what the clip shows. A skin that is not a clip is refused.
class FormationItem : public BaseComponet {
public:
    static constexpr int CLOSED = 1;
    static constexpr int OPEN = 2;
    static constexpr int LOCKED = 3;

    explicit FormationItem(std::shared_ptr<platform::Sprite> skin);

    [[nodiscard]] bool isOpen() const { return open_; }
    // Frame 2 (true) or 1 (false).
    void setIsOpen(bool on);
    // Whether frame 3 is showing.
    [[nodiscard]] bool isSign() const;
    // Frame 3 (true) or 2 (false).
    void setIsSign(bool on);
    // The frame shown; 0 after destroy().
    [[nodiscard]] int frame() const;

    void destroy() override;

private:
    std::shared_ptr<platform::MovieClip> clip_;
    bool open_ = false;
};

}  // namespace kestoria
