/*
 * Turns button states into colour filters on the skin; setEnabled() applies its filter directly,
 * because setCurrStatus() returns early once the flag is off.
 */
#include "views/component/IconButton.h"

namespace kestoria {

void IconButton::setCurrStatus(int status) {
    if (!enabled()) return;
    switch (status) {
        case STATUS_NORMAL: setColorFilter(skin().get(), nullptr); break;
        // A colour channel of 100 becomes 1.5 x 100 - 16.75 = 133.25.
        case STATUS_OVER: setColorFilter(skin().get(), &Matrix_Over); break;
        case STATUS_DISABLE: setColorFilter(skin().get(), &Matrix_Default); break;
        default: break;  // a press keeps the look it has
    }
}

void IconButton::setEnabled(bool on) {
    setEnabledFlag(on);
    setColorFilter(skin().get(), on ? nullptr : &Matrix_Default);
}

}  // namespace kestoria
