/*
 * Checks the governing window's tabs: which of them the unlocked features enable, and what each
 * showing of a tab asks of the server. A test enters the game with a set of feature ids, opens the
 * window on a tab, then compares the tab states and the request log in order. The log grows until
 * it is cleared, so a later expectation repeats the earlier requests.
 */
#include "views/govern/GovernBaseView.h"

#include "views/govern/GovernTest.h"
#include "views/govern/GrainView.h"
#include "views/govern/LevyView.h"
#include "views/govern/SmeltingView.h"

namespace governtest {
namespace {

class GovernBaseViewTest : public GovernTest {
protected:
    [[nodiscard]] std::vector<bool> enabledTabs() const {
        std::vector<bool> out;
        for (const auto& tab : window()->tabBar()->tabs()) out.push_back(tab->enabled());
        return out;
    }
};

TEST_F(GovernBaseViewTest, TabsFollowTheUnlockedFeaturesWithConsortiumAndSmeltingIdsCrossed) {
    // Smelting's id (0204) unlocks tab 4, not the consortium's tab 3.
    enter(scenario({"3002,0200", "3002,0201", "3002,0204"}));
    open(0);
    // Ids 0200 and 0201 enable tabs 0 and 1, so only tabs 2 and 3 stay off.
    EXPECT_EQ(enabledTabs(), (std::vector<bool>{true, false, false, false, true}));
}

TEST_F(GovernBaseViewTest, TheWindowOpensOnTheAskedTabAndEachShowingAsksForItsData) {
    enter(scenario());
    open(1);
    EXPECT_EQ(enabledTabs(), (std::vector<bool>(5, true)));
    const auto grain = tab<kestoria::GrainView>();
    ASSERT_TRUE(grain);
    EXPECT_EQ(requests(), (Lines{"205/6"}));
    showTab(0);
    ASSERT_TRUE(tab<kestoria::LevyView>());
    showTab(1);
    EXPECT_EQ(tab<kestoria::GrainView>(), grain) << "made once";
    EXPECT_EQ(requests(), (Lines{"205/6", "205/1", "205/6"}));
    // The smelting tab asks for its record and its partners.
    clear();
    showTab(4);
    ASSERT_TRUE(tab<kestoria::SmeltingView>());
    EXPECT_EQ(requests(), (Lines{"305/21", "305/22"}));
}

}  // namespace
}  // namespace governtest
