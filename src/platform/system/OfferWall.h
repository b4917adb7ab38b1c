#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// Stand-in for the offer-wall advertising service: connect() records the call and returns a
// connection that does nothing else. The secret key lives only in that record, never in the trace.
class OfferWall {
public:
    struct ConnectCall {
        std::string appId;
        std::string secretKey;
    };

    static std::shared_ptr<OfferWall> connect(const std::string& appId, const std::string& secretKey);
    [[nodiscard]] static std::vector<ConnectCall> connectCalls();

    explicit OfferWall(std::string appId) : appId_(std::move(appId)) {}
    [[nodiscard]] const std::string& appId() const { return appId_; }

private:
    std::string appId_;
};

}  // namespace platform
