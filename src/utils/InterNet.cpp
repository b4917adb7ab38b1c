/*
 * Passes a non-empty address to the system browser and, if the opening is refused at once, calls
 * the failure callback before returning.
 */
#include "utils/InterNet.h"

#include "platform/system/Browser.h"

#include <string>

namespace kestoria {

void InterNet::getNewURL(std::string_view address, const std::function<void()>& onFailure) {
    if (address.empty()) return;
    if (!platform::Browser::open(std::string(address), onFailure) && onFailure) onFailure();
}

}  // namespace kestoria
