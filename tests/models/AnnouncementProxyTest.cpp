#include "models/AnnouncementProxy.h"

#include <gtest/gtest.h>

using kestoria::AnnouncementProxy;
using platform::Value;

TEST(AnnouncementProxy, GettersGiveANewEmptyListWhileNothingIsStored) {
    AnnouncementProxy a;
    const Value first = a.rankInfo();
    ASSERT_TRUE(first.isArray());
    EXPECT_EQ(first.size(), 0u);
    EXPECT_FALSE(a.rankInfo() == first);  // a new list on every read
    EXPECT_TRUE(a.connectInfo().isArray());
    EXPECT_TRUE(a.ktList().isArray());

    const Value reply = Value::array({true, "", true});
    a.setConnectInfo(reply);
    EXPECT_TRUE(a.connectInfo() == reply);  // the stored list itself
    EXPECT_EQ(a.rankInfo().size(), 0u);     // the others stay empty
}
