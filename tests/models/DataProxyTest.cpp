/*
 * Checks the base of the feature proxies through MaidDataProxy: storing data replaces the old
 * value and sends an event on the proxy itself, and listeners can be removed again.
 */
#include "models/DataProxy.h"

#include "models/maid/MaidDataProxy.h"

#include <gtest/gtest.h>

using kestoria::DataProxy;
using platform::Value;

namespace {

// Notes the type of each event in order of arrival, so one comparison covers both number and name.
struct Listener : platform::Lifetime {
    std::vector<std::string> seen;
    void onUpdate(platform::Event& e) { seen.push_back(e.type()); }
};

}  // namespace

TEST(DataProxy, SettingDataSignalsOnTheProxyEveryTime) {
    kestoria::MaidDataProxy proxy;  // a feature proxy on this base
    Listener l;
    proxy.addEventListener(DataProxy::UPDATA_SUCESS, &l, &Listener::onUpdate);
    EXPECT_TRUE(proxy.data().isNull());

    proxy.setData(Value::array({1}));
    proxy.setData(Value::array({2}));
    // The literal texts pin the event's name as it is spelled, which comparing with UPDATA_SUCESS
    // would not.
    EXPECT_EQ(l.seen, (std::vector<std::string>{"dataProxyUpdataSucess", "dataProxyUpdataSucess"}));
    EXPECT_EQ(proxy.data()[0].toInt(), 2);
}

TEST(DataProxy, RemovingIgnoresTheCaptureFlag) {
    kestoria::MaidDataProxy proxy;
    Listener l;
    proxy.addEventListener(DataProxy::UPDATA_SUCESS, &l, &Listener::onUpdate);
    // The listener was added without the flag and is removed with it set; it must be gone all the
    // same.
    proxy.removeEventListener(DataProxy::UPDATA_SUCESS, &l, &Listener::onUpdate, true);
    EXPECT_FALSE(proxy.hasEventListener(DataProxy::UPDATA_SUCESS));
}
