#pragma once

#include "platform/core/Value.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kestoria {

// The one place where handlers open a screen: showConquest opens the conquest map through
// ViewController::showConquest(mapId, fields). Each call is also recorded: the record (the last
// MAX_KEPT calls, in order) is what handler tests read.
class ScreenOpener {
public:
    struct Conquest {
        std::string mapId;
        platform::Value fields;  // the conquest map's values, the reply's own list
    };

    static constexpr std::size_t MAX_KEPT = 64;

    static void showConquest(const std::string& mapId, const platform::Value& fields);

    [[nodiscard]] static const std::vector<Conquest>& conquests();
};

}  // namespace kestoria
