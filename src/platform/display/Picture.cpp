/*
 * Sets the tint from the low 24 bits, reporting a changed look only when those differ.
 */
#include "platform/display/Picture.h"

#include "platform/display/DisplayChanges.h"

namespace platform {

void Picture::setTint(std::uint32_t rgb) {
    if (tint_ == (rgb & 0xFFFFFF)) return;
    tint_ = rgb & 0xFFFFFF;
    lookChanged();
}

}  // namespace platform
