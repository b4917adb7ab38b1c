#pragma once

#include "classes/ViewController.h"
#include "platform/core/Value.h"
#include "views/conquest/ConquestView.h"

#include <memory>

namespace testsupport {

// The conquest map standing on the second layer, or null when none is open there.
inline std::shared_ptr<kestoria::ConquestView> openedConquest() {
    return std::dynamic_pointer_cast<kestoria::ConquestView>(kestoria::ViewController::Instance().levelSecondView());
}

// The nine values the map was opened with, in the order of the reply that opened it.
inline platform::Value conquestValues(const kestoria::ConquestView& map) {
    return platform::Value::array({map.name(), map.percent(), map.previousId(), map.previousName(), map.nextMaps(),
                                   map.enemies(), map.gift(), map.heroFace(), map.heroName()});
}

}  // namespace testsupport
