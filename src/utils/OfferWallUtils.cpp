/*
 * Connects to the offer wall in the constructor, which runs when getInstance first needs the
 * object; later calls share that connection.
 */
#include "utils/OfferWallUtils.h"

#include "platform/core/SingletonSlot.h"
#include "platform/system/OfferWall.h"
#include "utils/ConfigUtils.h"

namespace kestoria {

OfferWallUtils& OfferWallUtils::getInstance() {
    static platform::SingletonSlot<OfferWallUtils> slot;
    // Plain new is used because std::make_unique cannot reach the private constructor.
    return slot.get([] { return std::unique_ptr<OfferWallUtils>(new OfferWallUtils()); });
}

OfferWallUtils::OfferWallUtils()
    : connection_(platform::OfferWall::connect(ConfigUtils::getAndroidText("TapJoy_App_ID"),
                                               ConfigUtils::getAndroidText("TapJoy_App_Secret_Key"))) {}

void OfferWallUtils::notification(const std::string&) {}

}  // namespace kestoria
