/*
 * Checks the player store: its start values and the questions it answers from two tables of server
 * rows. Buildings holds rows that begin with the building id, and CD_Build holds the build queues,
 * null until a reply is stored. Both queries have to cope with empty tables and short rows.
 */
#include "models/PlayerProxy.h"

#include <gtest/gtest.h>

using kestoria::PlayerProxy;
using platform::Value;

TEST(PlayerProxy, StartValues) {
    const PlayerProxy p;
    EXPECT_EQ(p.Nickname, "");
    EXPECT_EQ(p.Country, 0);
    EXPECT_EQ(p.Level, 0);
    EXPECT_FALSE(p.Order_Free_Conquest);
    EXPECT_EQ(p.CD_Battle, 0);
    EXPECT_TRUE(p.CD_Build.isNull());
    EXPECT_TRUE(p.Buildings.isArray());
    EXPECT_EQ(p.Buildings.size(), 0u);
}

TEST(PlayerProxy, BuildingQueries) {
    PlayerProxy p;
    EXPECT_FALSE(p.HasBuilding("B13"));
    EXPECT_TRUE(p.GetBuilding("B13").isNull());

    const Value first = Value::array({"B13", "2001,13", 3});
    // B13 appears twice, with different last cells, so the test can tell which row is returned.
    p.Buildings = Value::array({Value::array({"B1", "2001,1", 5}), first, Value::array({"B13", "2001,13", 9})});
    EXPECT_TRUE(p.HasBuilding("B13"));
    EXPECT_TRUE(p.GetBuilding("B13") == first);  // the first row of the id
    EXPECT_FALSE(p.HasBuilding("B2"));
    // The whole id has to match: B is only the beginning of B1 and B13.
    EXPECT_FALSE(p.HasBuilding("B"));
    EXPECT_TRUE(p.GetBuilding("B2").isNull());

    p.Buildings = Value::array({Value::array(), Value()});  // short and missing rows
    EXPECT_FALSE(p.HasBuilding("B1"));
}

TEST(PlayerProxy, BuildQueueThatAdmitsABuild) {
    PlayerProxy p;
    EXPECT_FALSE(p.HasBuidingTerm());  // no cooldown reply yet

    struct Row {
        const char* what;
        Value queues;
        bool want;
    };
    // One queue is enough, and a closed one before it doesn't end the search. A queue counts when
    // its first and third cells are both true; the time between them doesn't decide, as 1.5e12
    // stands in an admitting and a refusing row. The flags must be real booleans, so 1 is not
    // taken for true.
    const Row rows[] = {
        {"open and admits", Value::array({Value::array({false, 0, true}), Value::array({true, 1.5e12, true})}), true},
        {"open, cooling down", Value::array({Value::array({true, 1.5e12, false})}), false},
        {"closed", Value::array({Value::array({false, 0, true})}), false},
        {"flags as numbers", Value::array({Value::array({1, 0, 1})}), false},
        {"short row", Value::array({Value::array({true})}), false},
        {"empty table", Value::array(), false},
    };
    for (const auto& r : rows) {
        p.CD_Build = r.queues;
        EXPECT_EQ(p.HasBuidingTerm(), r.want) << r.what;
    }
}
