#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string_view>

namespace platform {
class MovieClip;
}

namespace kestoria {

class LeaderStep;

// The tutorial overlay: the 30-frame clip "leader.LeaderMC" at (500, 300), one frame a step
// picture with its panel texts filled from the language table when the step is played, and the
// hot-spots the running mode adds on top at stage coordinates. The clip covers the whole stage,
// so every tap during a step reaches the overlay. Its own click hook does nothing (the mode
// handles the taps); the clip's skip control raises the bubbling CLICK_SKIP_BTN.
class LeaderView : public BaseView {
public:
    static constexpr std::string_view SKIN = "leader.LeaderMC";
    static constexpr std::string_view CLICK_SKIP_BTN = "clickSkipBtn";
    // The clip's skip control, on every frame.
    static constexpr std::string_view SKIP_CONTROL = "skipBtn";
    static constexpr double CLIP_X = 500;
    static constexpr double CLIP_Y = 300;

    LeaderView();

    // The clip goes to the step's frame, stops there and shows that frame's texts.
    void playStep(const LeaderStep& step);
    // Topmost child of the root container, above every layer; moved to the top when there already.
    void show();
    // A tips step's text: not shown.
    void showTips(std::string_view /*text*/) {}
    void destroy() override;

    [[nodiscard]] std::shared_ptr<platform::MovieClip> clip() const;
    // Whether the object is the skip control or a part of it.
    [[nodiscard]] bool isSkipControl(const platform::DisplayObject* object) const;

private:
    void fillFrame(int frame);
    // The skip control's own behaviour, as the clip's editor gave it.
    void onSkipTapped();

    std::shared_ptr<platform::DisplayObject> skip_;
};

}  // namespace kestoria
