#pragma once

#include "models/IDataProxy.h"
#include "platform/core/Value.h"

#include <string_view>

namespace kestoria {

// Base of the feature proxies that keep a payload in `data`: setting it signals UPDATA_SUCESS
// on the proxy itself (not on the app bus). Subclasses build their records from the payload
// first and then call this setter. Removing a listener ignores the capture flag, as the game's
// proxies did: it always removes the registration made without capture.
class DataProxy : public IDataProxy {
public:
    static constexpr std::string_view UPDATA_SUCESS = "dataProxyUpdataSucess";

    DataProxy() = default;
    ~DataProxy() override = default;

    [[nodiscard]] const platform::Value& data() const { return data_; }
    virtual void setData(platform::Value value);

    void update() override {}

    template <class Owner, class Fn>
    void removeEventListener(std::string_view type, Owner* owner, Fn fn, bool /*useCapture*/ = false) {
        platform::EventDispatcher::removeEventListener(type, owner, fn, false);
    }

private:
    platform::Value data_;
};

}  // namespace kestoria
