/*
 * Appends each connect call to one process-wide list and hands out a new connection object every
 * time.
 */
#include "platform/system/OfferWall.h"

#include "platform/core/SingletonReset.h"
#include "platform/core/Trace.h"

namespace platform {

namespace {

std::vector<OfferWall::ConnectCall>& calls() {
    static std::vector<OfferWall::ConnectCall> c = [] {
        // Empties the list on a singleton reset, so recorded calls do not carry over into the next
        // use.
        SingletonReset::add([] { calls().clear(); });
        return std::vector<OfferWall::ConnectCall>{};
    }();
    return c;
}

}  // namespace

std::shared_ptr<OfferWall> OfferWall::connect(const std::string& appId, const std::string& secretKey) {
    calls().push_back({appId, secretKey});
    Trace::write("offer wall connected for app " + appId);
    return std::make_shared<OfferWall>(appId);
}

// Returns a copy, which later connects do not change.
std::vector<OfferWall::ConnectCall> OfferWall::connectCalls() { return calls(); }

}  // namespace platform
