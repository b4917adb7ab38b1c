#include "utils/OfferWallUtils.h"

#include "platform/core/SingletonReset.h"
#include "platform/system/OfferWall.h"
#include "utils/ConfigUtils.h"

namespace kestoria {

namespace {

std::unique_ptr<OfferWallUtils>& slot() {
    static std::unique_ptr<OfferWallUtils> instance;
    return instance;
}

}  // namespace

OfferWallUtils& OfferWallUtils::getInstance() {
    if (!slot()) {
        slot().reset(new OfferWallUtils());
        platform::SingletonReset::add([] { slot().reset(); });
    }
    return *slot();
}

OfferWallUtils::OfferWallUtils()
    : connection_(platform::OfferWall::connect(ConfigUtils::getAndroidText("TapJoy_App_ID"),
                                               ConfigUtils::getAndroidText("TapJoy_App_Secret_Key"))) {}

void OfferWallUtils::notification(const std::string&) {}

}  // namespace kestoria
