/*
 * Moves a notice across its strip, hides it, waits and moves it again. refreshData() stores the
 * notice in held_, nextPass() takes its text from queue_, onFrame() shifts the label until it is
 * gone, and onWaited() refills queue_ from held_ for the next pass. The enter-frame listener
 * exists only while moving_ is true, and move() keeps the two in step.
 */
#include "views/main/AfficheView.h"

#include "commands/ReplyNotice.h"
#include "models/protocol/ColorProtocol.h"
#include "platform/core/SingletonSlot.h"
#include "platform/core/Utf16.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"

namespace kestoria {

using platform::MouseEvent;

AfficheView::AfficheView() {
    setView("main.gameNotice");
    dis()->setVisible(false);
    label_ = dis<platform::TextField>("labelTxt");
    if (label_) label_->setText("");
    // A label placed at the full width begins just outside the right edge.
    startX_ = width();
    addEventListener(MouseEvent::ROLL_OVER, this, &AfficheView::onOver);
    addEventListener(MouseEvent::ROLL_OUT, this, &AfficheView::onOut);
    listening_ = true;
}

AfficheView::~AfficheView() = default;

const std::shared_ptr<AfficheView>& AfficheView::instance() {
    static platform::SingletonSlot<std::shared_ptr<AfficheView>> slot;
    return slot.get([] { return std::make_unique<std::shared_ptr<AfficheView>>(std::make_shared<AfficheView>()); });
}

void AfficheView::refreshData(const platform::Value& notice) {
    std::string text = platform::utf16::slice(FieldReader::toText(notice), 0, ReplyNotice::TEXT_UNITS);
    // Compared after the cut, so a long notice offered twice is recognised as the one already
    // held.
    if (text.empty() || text == this->notice()) return;
    held_ = {std::move(text)};
    // A moving pass keeps its text; the new one is picked up from held_ by onWaited(). A paused
    // pass does not count as moving, so there the new notice starts at once.
    if (moving_) return;
    queue_ = held_;
    nextPass();
}

void AfficheView::nextPass() {
    if (!dis()) return;
    if (!queue_.empty()) {
        const std::string text = queue_.back();
        queue_.pop_back();
        if (label_) {
            label_->setHtmlText(ColorProtocol::getColorHtml(text, ColorProtocol::WHITE));
            label_->setX(startX_);
        }
        // A pass that replaces a paused one must drop the flag, or a later roll-out would act on a
        // pause that is over.
        paused_ = false;
        move(true);
        dis()->setVisible(true);
        return;
    }
    move(false);
    dis()->setVisible(false);
    if (held_.empty()) return;
    wait_.start(TimeMax);
}

void AfficheView::move(bool on) {
    // Repeated calls with the same state return here, so the frame listener is never added twice.
    if (on == moving_) return;
    moving_ = on;
    if (on) {
        addEventListener(platform::Event::ENTER_FRAME, this, &AfficheView::onFrame);
    } else {
        removeEventListener(platform::Event::ENTER_FRAME, this, &AfficheView::onFrame);
    }
}

void AfficheView::onFrame() {
    // Tested before the shift: a label 100 px wide at x = -99 still moves once more, to -102, and
    // the next frame ends the pass.
    if (!label_ || label_->x() + label_->width() < 0) {
        nextPass();
        return;
    }
    label_->setX(label_->x() - SPEED);
}

void AfficheView::onWaited() {
    if (--repeats_ < 0) held_.clear();
    queue_ = held_;
    nextPass();
}

void AfficheView::onOver() {
    // The flag is set only for a pass in motion, so rolling out during the wait starts nothing.
    if (!moving_) return;
    paused_ = true;
    move(false);
}

void AfficheView::onOut() {
    if (!paused_) return;
    paused_ = false;
    move(true);
}

void AfficheView::destroy() {
    if (listening_) {
        removeEventListener(MouseEvent::ROLL_OVER, this, &AfficheView::onOver);
        removeEventListener(MouseEvent::ROLL_OUT, this, &AfficheView::onOut);
        listening_ = false;
    }
    move(false);
    BaseView::destroy();
}

}  // namespace kestoria
