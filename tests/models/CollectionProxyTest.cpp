/*
 * Checks the start values of the collection store and that its lists are separate within one proxy
 * and between two.
 */
#include "models/CollectionProxy.h"

#include <gtest/gtest.h>

using kestoria::CollectionProxy;

TEST(CollectionProxy, ListsStartEmptyAndUnshared) {
    CollectionProxy c;
    EXPECT_FALSE(c.hasNewMail);
    EXPECT_EQ(c.reverseBerylsGot, "");
    EXPECT_EQ(c.disenchantBerylsGot, 0);
    ASSERT_TRUE(c.task_mainAccetp.isArray());
    EXPECT_EQ(c.task_mainAccetp.size(), 0u);
    c.getMailList.push(1);
    EXPECT_EQ(c.sendMailBack.size(), 0u);  // each list is its own
    EXPECT_TRUE(c.techsData.empty());

    // Built after the push above, so a list shared between proxies would show one entry here.
    CollectionProxy other;
    EXPECT_EQ(other.getMailList.size(), 0u);
}
