#pragma once

#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"
#include "platform/filters/ColorMatrixFilter.h"
#include "views/component/BaseComponet.h"

#include <functional>
#include <memory>

namespace kestoria {

// A button whose four states are the frames of its skin: 1 normal, 2 over, 3 down, 4
// disabled. The skin takes every pointer event on it (its children take none) and shows the
// hand cursor. A disabled button changes no state under the pointer, but its pointer events,
// clicks included, still reach the skin's listeners and bubble to the owner; the tap handler
// given to onTap is called only while the button is enabled.
class BaseButton : public BaseComponet {
public:
    static constexpr int STATUS_NORMAL = 1;
    static constexpr int STATUS_OVER = 2;
    static constexpr int STATUS_DOWN = 3;
    static constexpr int STATUS_DISABLE = 4;

    explicit BaseButton(std::shared_ptr<platform::Sprite> skin);

    void destroy() override;

    // Shows a state.
    virtual void setCurrStatus(int status);
    [[nodiscard]] virtual bool enabled() const { return enabled_; }
    // Sets the flag, then shows state 1 (enabled) or 4.
    virtual void setEnabled(bool on);
    // The one handler of a click on the enabled button (a later one replaces it).
    void onTap(std::function<void()> handler);

protected:
    // Registers mouseHandler for pointer down, up, over and out on the skin.
    virtual void initMouseEvent();
    virtual void mouseHandler(platform::MouseEvent& event);

    void setEnabledFlag(bool on) { enabled_ = on; }
    // The skin as a clip, or null for a skin without a timeline.
    [[nodiscard]] platform::MovieClip* clip() const;
    [[nodiscard]] int totalFrames() const;
    void showFrame(int frame) const;
    // One colour matrix as the object's only filter, or no filter for null.
    static void setColorFilter(platform::DisplayObject* target, const platform::ColorMatrixFilter::Values* matrix);

private:
    void tapped();

    std::function<void()> tap_;
    bool enabled_ = true;
};

}  // namespace kestoria
