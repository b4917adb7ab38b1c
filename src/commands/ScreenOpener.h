#pragma once

#include "platform/core/Value.h"

#include <string>

namespace kestoria {

// The one place where handlers open a screen: showConquest opens the conquest map through
// ViewController::showConquest(mapId, fields), `fields` being the map's values, the reply's own
// list.
class ScreenOpener {
public:
    static void showConquest(const std::string& mapId, const platform::Value& fields);
};

}  // namespace kestoria
