/*
 * Swaps the watcher and rearms it for the next change.
 */
#include "platform/display/DisplayChanges.h"

namespace platform {

void DisplayChanges::setWatcher(std::function<void()> watcher) {
    watcher_ = std::move(watcher);
    told_ = false;
}

}  // namespace platform
