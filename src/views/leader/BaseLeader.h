#pragma once

#include "platform/core/Lifetime.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {
class DisplayObject;
class MouseEvent;
}  // namespace platform

namespace kestoria {

class LeaderControl;
class LeaderItemEvent;
class LeaderMode;
class LeaderStep;
class LeaderView;

// One running lesson: it listens for its registered steps' events on the controller and runs each
// step start -> (tap) -> done -> complete, from its row of the mode table:
//   start     the overlay shows the step's frame on top of everything, its tap handling is armed
//             (once), the controller's cursor moves to it
//   done      tap handling withdrawn, overlay hidden, 200/16 [step id], then complete
//   complete  the step unregistered, then the next step's start, or the end of the mode
// A hot-spot step's tap opens the hot-spot's screen when it hits one; any other tap on the
// overlay (the skip control aside) only ends the step. Modes are shared-owned, so one may end
// inside its own handler; once destroyed it does nothing.
class BaseLeader : public platform::SharedObject {
public:
    static constexpr std::string_view STEP = "Step";
    static constexpr std::string_view DONE = "Done";
    static constexpr std::string_view COMPLETE = "Complete";

    BaseLeader(LeaderControl& control, int modeId);
    ~BaseLeader() override;
    BaseLeader(const BaseLeader&) = delete;
    BaseLeader& operator=(const BaseLeader&) = delete;

    // Registers the mode's steps and places the hot-spots it starts with; the factory calls it as
    // soon as the mode is shared-owned.
    virtual void init();
    // Takes the hot-spots off the overlay, withdraws the tap handling and every step subscription,
    // and drops the controller and the steps. Idempotent.
    virtual void destroy();

    void registerStep(const LeaderStep& step);
    void unRegisterStep(const LeaderStep& step);
    // Raises "Step" + the step id + suffix on the controller, carrying the step.
    void sendStepMessage(const LeaderStep& step, std::string_view suffix = "");

    [[nodiscard]] int modeId() const { return modeId_; }
    [[nodiscard]] const std::vector<const LeaderStep*>& steps() const { return steps_; }
    [[nodiscard]] LeaderControl* control() const { return control_; }
    // The hot-spots on the overlay, in the order the mode places them (left before right).
    [[nodiscard]] std::vector<std::shared_ptr<platform::DisplayObject>> hotSpots() const;

protected:
    virtual void onLeaderStep(LeaderItemEvent& event);
    virtual void onLeaderStepDone(LeaderItemEvent& event);
    virtual void onLeaderStepComplete(LeaderItemEvent& event);
    // A tap during a hot-spot step.
    virtual void onClickChange(platform::MouseEvent& event);

private:
    struct Placed;

    // A tap during a tap step.
    void onTapStep(platform::MouseEvent& event);
    // Whether the tap belongs to the step at all: the skip control's taps only skip.
    [[nodiscard]] bool forTheStep(const platform::MouseEvent& event) const;
    void disarm();
    // The overlay this mode decorates: the controller's, taken on first use and kept.
    LeaderView& view();
    void placeHotSpots(int afterStep);
    void runExtras(int afterStep, bool beforeNext) const;

    int modeId_;
    const LeaderMode* mode_;
    LeaderControl* control_;
    std::vector<const LeaderStep*> steps_;
    std::shared_ptr<LeaderView> view_;
    std::vector<Placed> placed_;
};

}  // namespace kestoria
