#pragma once

#include "views/component/BaseComponet.h"
#include "views/component/IconButton.h"

#include <memory>

namespace platform {
class MouseEvent;
class Stage;
}  // namespace platform

namespace kestoria {

// A horizontal slider from 0 to 100 on a skin with the knob `maskMc` and the track `bgMc`,
// whose left edge is the origin. The knob travels L = track width - knob width. A press on the
// knob drags it until the next release anywhere on the stage; a press on the track moves it
// once. Every move puts the knob's left edge under the pointer (held within 0 to L) and raises
// SliderEvent with the whole value knob x / L x 100; writing the value raises nothing.
//   idle --press on the knob--> dragging --release anywhere | destroy()--> idle
class SliderButton : public BaseComponet {
public:
    explicit SliderButton(std::shared_ptr<platform::Sprite> skin);
    ~SliderButton() override;

    [[nodiscard]] int value() const { return value_; }
    // Held within 0 to 100; the knob goes to value / 100 x L.
    void setValue(int value);
    [[nodiscard]] bool dragging() const { return !dragStage_.expired(); }

    // Ends a drag under way (its stage listeners go), then takes the knob down.
    void destroy() override;

private:
    [[nodiscard]] double travel() const;
    void onPress(platform::MouseEvent& event);
    void onMove(platform::MouseEvent& event);
    void onRelease();
    void moveKnob(const platform::MouseEvent& event);
    void endDrag();

    std::unique_ptr<IconButton> knob_;
    std::shared_ptr<platform::Sprite> track_;
    std::weak_ptr<platform::Stage> dragStage_;
    int value_ = 0;
};

}  // namespace kestoria
