/*
 * Shows a formation block as open, closed or locked by stopping its clip on the matching frame. A
 * new block starts closed.
 */
#include "views/army/FormationItem.h"

#include "platform/display/MovieClip.h"

#include <stdexcept>

namespace kestoria {

namespace {

// Runs before the base is built, so a null skin or one that is no clip throws and no block is
// made.
std::shared_ptr<platform::Sprite> asClip(std::shared_ptr<platform::Sprite> skin) {
    if (!std::dynamic_pointer_cast<platform::MovieClip>(skin)) throw std::invalid_argument("a formation block needs a clip");
    return skin;
}

}  // namespace

FormationItem::FormationItem(std::shared_ptr<platform::Sprite> skin)
    : BaseComponet(asClip(std::move(skin))), clip_(std::dynamic_pointer_cast<platform::MovieClip>(this->skin())) {
    clip_->gotoAndStop(CLOSED);
}

void FormationItem::setIsOpen(bool on) {
    open_ = on;
    if (clip_) clip_->gotoAndStop(on ? OPEN : CLOSED);
}

// The lock has no flag of its own: the frame shown is the state, so setIsOpen also ends a lock.
bool FormationItem::isSign() const { return clip_ && clip_->currentFrame() == LOCKED; }

void FormationItem::setIsSign(bool on) {
    if (clip_) clip_->gotoAndStop(on ? LOCKED : OPEN);
}

int FormationItem::frame() const { return clip_ ? clip_->currentFrame() : 0; }

void FormationItem::destroy() {
    clip_.reset();
    BaseComponet::destroy();
}

}  // namespace kestoria
