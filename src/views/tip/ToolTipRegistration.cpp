/*
 * Ties one object's pointer events to the tooltip registry. The constructor starts listening for
 * roll-over and roll-out, and both handlers pass the registration itself on to ToolTipRegister,
 * which does the timing and showing. The object and the container are held weakly, so either may
 * go first.
 */
#include "views/tip/ToolTipRegistration.h"

#include "platform/events/MouseEvent.h"
#include "views/tip/ToolTipRegister.h"

namespace kestoria {

using platform::MouseEvent;

ToolTipRegistration::ToolTipRegistration(const std::shared_ptr<platform::DisplayObject>& target, Placement placement,
                                         std::string_view tipClass,
                                         const std::shared_ptr<platform::DisplayObjectContainer>& container,
                                         Leave leave)
    : target_(target), placement_(std::move(placement)), tipClass_(tipClass), container_(container),
      leave_(std::move(leave)) {
    // The target is used without a check; Register turns a null one away before constructing.
    target->addEventListener(MouseEvent::ROLL_OVER, this, &ToolTipRegistration::onEnter, false, 0, true);
    target->addEventListener(MouseEvent::ROLL_OUT, this, &ToolTipRegistration::onLeave, false, 0, true);
}

ToolTipRegistration::~ToolTipRegistration() {
    // When the target is already gone there is nothing left to stop listening to.
    if (auto target = target_.lock()) {
        target->removeEventListener(MouseEvent::ROLL_OVER, this, &ToolTipRegistration::onEnter);
        target->removeEventListener(MouseEvent::ROLL_OUT, this, &ToolTipRegistration::onLeave);
    }
}

void ToolTipRegistration::onEnter(MouseEvent& event) { ToolTipRegister::entered(*this, event); }

// The leave callback may destroy this registration, so nothing here may touch its members after
// the call.
void ToolTipRegistration::onLeave() { ToolTipRegister::left(*this); }

}  // namespace kestoria
