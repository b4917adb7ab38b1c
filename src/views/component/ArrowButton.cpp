/*
 * Enabling sets the flag, frame and label filter directly, without passing through the virtual
 * setCurrStatus.
 */
#include "views/component/ArrowButton.h"

#include "views/component/IconButton.h"

namespace kestoria {

void ArrowButton::setEnabled(bool on) {
    setEnabledFlag(on);
    showFrame(on ? STATUS_NORMAL : STATUS_DISABLE);
    setColorFilter(textField().get(), on ? nullptr : &IconButton::Matrix_Default);
}

}  // namespace kestoria
