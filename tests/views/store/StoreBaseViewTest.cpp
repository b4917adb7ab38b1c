#include "views/store/StoreBaseView.h"

#include "views/store/StoreTest.h"

namespace storetest {
namespace {

class StoreBaseViewTest : public StoreTest {};

// The item window stands in one place whichever tab it opens on (the menu opens the warehouse,
// the Market's buttons the shop, Enhance and Dispatch), its close control with it.
TEST_F(StoreBaseViewTest, TheWindowStandsInOnePlaceWhicheverTabItOpensOn) {
    start(scenario());
    app().login(server(), "demo", testsupport::LoginScenario::DEMO_DIGEST);
    pump();
    open(0);
    const platform::Point at{window()->x(), window()->y()};
    const platform::Point close = window()->dis("close_btn")->localToGlobal({0, 0});
    for (const int tab : {1, 2, 3}) {
        open(tab);
        ASSERT_EQ(window()->tabBar()->selectedIndex(), tab);
        EXPECT_EQ(window()->x(), at.x) << tab;
        EXPECT_EQ(window()->y(), at.y) << tab;
        EXPECT_EQ(window()->dis("close_btn")->localToGlobal({0, 0}), close) << tab;
    }
}

}  // namespace
}  // namespace storetest
