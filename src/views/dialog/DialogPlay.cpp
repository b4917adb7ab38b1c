/*
 * Reveals script lines by sliding a mask down over the text field. start() takes the front line
 * off the queue, puts the mask above the field and runs the timer; onTick() moves the mask until
 * it meets the field. end_ marks the current line as whole, whether a tick or playEnd() got it
 * there.
 */
#include "views/dialog/DialogPlay.h"

#include "platform/display/DisplayObject.h"
#include "platform/events/Event.h"
#include "platform/text/TextField.h"
#include "platform/time/Timer.h"

namespace kestoria {

DialogPlay::DialogPlay() = default;

DialogPlay::~DialogPlay() = default;

void DialogPlay::initData(const DialogScript& script, std::shared_ptr<platform::TextField> field,
                          std::shared_ptr<platform::DisplayObject> mask) {
    data_.assign(script.begin(), script.end());
    currData_.clear();
    field_ = std::move(field);
    end_ = false;
    mask_ = std::move(mask);
    if (mask_ && field_) {
        field_->setMask(mask_);
        mask_->setWidth(field_->width());
        mask_->setHeight(field_->height());
    }
    if (field_) start();
}

void DialogPlay::start() {
    if (data_.empty() || !field_) return;
    field_->setHtmlText("");
    if (mask_) {
        mask_->setX(field_->x());
        // The mask starts one field height above the field. With y 100 and height 40 it starts at
        // 60 and needs 20 ticks of 2 px, about 600 ms.
        mask_->setY(field_->y() - field_->height());
    }
    end_ = false;
    currData_ = data_.front();
    data_.pop_front();
    field_->setHtmlText(currData_.empty() ? std::string() : currData_[0]);
    timer().start();
    // Raised last, so a listener already finds the new line in currData().
    field_->dispatchEvent(platform::Event(Effect_Start));
}

void DialogPlay::playEnd() {
    if (currData_.empty()) return;
    end_ = true;
    if (mask_ && field_) mask_->setY(field_->y());
    if (timer_) timer_->stop();
}

platform::Timer& DialogPlay::timer() {
    if (!timer_) {
        timer_ = std::make_unique<platform::Timer>(RUN_Frame);
        timer_->addEventListener(platform::TimerEvent::TIMER, this, &DialogPlay::onTick);
    }
    return *timer_;
}

// currData_ and end_ stay, so isEnd() still answers for the line on screen after the script is
// dropped.
void DialogPlay::destroy() {
    if (timer_) timer_->stop();
    timer_.reset();
    data_.clear();
}

void DialogPlay::onTick() {
    // Reached one tick after the line became whole: the last line ends the script, an earlier one
    // only stops the timer until start().
    if (end_) {
        if (data_.empty()) {
            // Nobody listens on the field; the controller ends the dialog on the player's tap.
            if (field_) field_->dispatchEvent(platform::Event(Effect_End));
            destroy();
        } else if (timer_) {
            timer_->stop();
        }
        return;
    }
    // With nothing to slide, the line counts as whole on its first tick.
    if (!mask_ || !field_) {
        end_ = true;
        return;
    }
    mask_->setY(mask_->y() + STEP_PX);
    if (mask_->y() >= field_->y()) {
        mask_->setY(field_->y());
        end_ = true;
    }
}

}  // namespace kestoria
