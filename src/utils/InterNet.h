#pragma once

#include <string_view>

namespace kestoria {

// Opens web addresses in the system browser (the payment pages, an update's store page). An
// empty address is ignored; what the browser makes of any other is the platform's affair.
class InterNet {
public:
    InterNet() = delete;

    static void getNewURL(std::string_view address);
};

}  // namespace kestoria
