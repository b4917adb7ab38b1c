#include "utils/InterNet.h"

#include "platform/system/Browser.h"

#include <string>

namespace kestoria {

void InterNet::getNewURL(std::string_view address) {
    if (address.empty()) return;
    platform::Browser::open(std::string(address));
}

}  // namespace kestoria
