#include "models/AnnouncementProxy.h"

#include <gtest/gtest.h>

using kestoria::AnnouncementProxy;
using platform::Value;

TEST(AnnouncementProxy, GettersGiveANewEmptyListWhileNothingIsStored) {
    AnnouncementProxy a;
    const Value first = a.rankInfo.get();
    ASSERT_TRUE(first.isArray());
    EXPECT_EQ(first.size(), 0u);
    EXPECT_FALSE(a.rankInfo.get() == first);  // a new list on every read
    EXPECT_TRUE(a.connectInfo.get().isArray());
    EXPECT_TRUE(a.ktList.get().isArray());

    const Value reply = Value::array({true, "", true});
    a.connectInfo.set(reply);
    EXPECT_TRUE(a.connectInfo.get() == reply);  // the stored list itself
    EXPECT_EQ(a.rankInfo.get().size(), 0u);     // the others stay empty
}
