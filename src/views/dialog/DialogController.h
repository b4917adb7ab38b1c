#pragma once

#include "platform/core/Lifetime.h"
#include "platform/events/EventDispatcher.h"
#include "views/dialog/DialogPlay.h"

#include <memory>

namespace kestoria {

class DialogView;

// Plays a script in a dialog box and turns each tap on the box into the next thing to do:
//   line still uncovering -> shown whole; whole with lines left -> next line;
//   whole and none left -> the box is let go and DialogPlay::Effect_End is raised here.
// One instance for the run, with one DialogPlay reused for every script.
class DialogController : public platform::EventDispatcher, public platform::Lifetime {
public:
    [[nodiscard]] static DialogController& Instace();
    DialogController(const DialogController&) = delete;
    DialogController& operator=(const DialogController&) = delete;
    ~DialogController() override;

    void playMessage(const DialogScript& script, const std::shared_ptr<DialogView>& box);
    // Ends the script being played without its end event: the box is let go and the reveal's
    // timer stopped, so nothing of a dialog taken down runs on.
    void stop();

    [[nodiscard]] DialogPlay& play() { return play_; }
    [[nodiscard]] const std::shared_ptr<DialogView>& box() const { return box_; }

private:
    DialogController() = default;

    void onEffectStart();
    void onTap();
    void letGo();

    DialogPlay play_;
    std::shared_ptr<DialogView> box_;
};

}  // namespace kestoria
