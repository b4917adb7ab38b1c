#pragma once

#include <memory>
#include <string>

namespace platform {
class OfferWall;
}

namespace kestoria {

// The one connection to the offer-wall service, made on first use with the app id and secret
// key of the configuration's android items. Nothing else talks to the service.
class OfferWallUtils {
public:
    static OfferWallUtils& getInstance();
    // Does nothing: the service is only connected.
    void notification(const std::string& text = "");

    [[nodiscard]] const std::shared_ptr<platform::OfferWall>& connection() const { return connection_; }

private:
    OfferWallUtils();
    std::shared_ptr<platform::OfferWall> connection_;
};

}  // namespace kestoria
