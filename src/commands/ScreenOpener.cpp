/*
 * Passes the map id and fields on unchanged to the view controller's singleton.
 */
#include "commands/ScreenOpener.h"

#include "classes/ViewController.h"

namespace kestoria {

void ScreenOpener::showConquest(const std::string& mapId, const platform::Value& fields) {
    ViewController::Instance().showConquest(mapId, fields);
}

}  // namespace kestoria
