/*
 * Checks a tab bar's selection, the enabling of its tabs and their placing. Each test gives the
 * bar a list of items, then acts through its setters or the simulated pointer and reads the tabs
 * back, with a recorder counting change events. A tab is enabled when both its item and the bar
 * are.
 */
#include "views/component/list/ExTabBar.h"

#include "support/ControlEvents.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using kestoria::ExTabBar;
using platform::DataProvider;
using platform::ListItem;
using platform::Value;

namespace {

std::shared_ptr<DataProvider> tabs(std::vector<bool> enabled) {
    std::vector<ListItem> items;
    for (std::size_t i = 0; i < enabled.size(); ++i) {
        // Indexing a vector<bool> gives a proxy object, so the cast makes a real bool for the
        // Value.
        items.emplace_back(Value::object({{"label", "tab " + std::to_string(i)}, {"enabled", static_cast<bool>(enabled[i])}}));
    }
    return std::make_shared<DataProvider>(std::move(items));
}

class ExTabBarTest : public testsupport::StageTest {
protected:
    ExTabBarTest() { stage->addChild(bar); }

    std::vector<bool> tabsEnabled() const {
        std::vector<bool> out;
        for (const auto& tab : bar->tabs()) out.push_back(tab->enabled());
        return out;
    }

    std::shared_ptr<ExTabBar> bar = std::make_shared<ExTabBar>();
    // Declared after the bar because it binds to it, and members are built in the order they are
    // declared.
    testsupport::ControlEvents events{*bar};
};

}  // namespace

TEST_F(ExTabBarTest, StartsWithNoTabSoSelectingTheFirstIsAChange) {
    bar->setDataProvider(tabs({true, true, true}));
    EXPECT_EQ(bar->selectedIndex(), -1);
    EXPECT_EQ(events.changes(), 0);
    bar->setSelectedIndex(0);
    EXPECT_EQ(events.changes(), 1);
    EXPECT_TRUE(bar->tabs()[0]->selected());
    bar->setSelectedIndex(0);
    bar->setSelectedIndex(7);  // outside the tabs: none
    // The first selection counts once, repeating it adds nothing, and index 7 of three tabs drops
    // the selection, which is the second change.
    EXPECT_EQ(events.changes(), 2);
    EXPECT_EQ(bar->selectedIndex(), -1);
}

TEST_F(ExTabBarTest, TabsFollowTheirItemsFlagAndTheBar) {
    bar->setDataProvider(tabs({true, false, true}));
    EXPECT_EQ(tabsEnabled(), (std::vector<bool>{true, false, true}));
    bar->setEnabled(false);
    EXPECT_EQ(tabsEnabled(), (std::vector<bool>{false, false, false}));
    // Turning the bar back on restores each item's own flag, so the middle tab stays disabled for
    // the tap below.
    bar->setEnabled(true);
    // The player cannot tap the disabled tab; code can still select it.
    ui.tap(*bar->tabs()[1]);
    EXPECT_EQ(bar->selectedIndex(), -1);
    ui.tap(*bar->tabs()[2]);
    EXPECT_EQ(bar->selectedIndex(), 2);
    bar->setSelectedIndex(1);
    EXPECT_EQ(bar->selectedIndex(), 1);
}

TEST_F(ExTabBarTest, DirectionTextAndGapPlaceTheTabs) {
    bar->setDataProvider(tabs({true, true, true}));
    bar->setSize(160, 65);
    bar->setDirection("vertical");
    bar->setDiv(15);
    std::vector<std::pair<double, double>> at;
    for (const auto& tab : bar->tabs()) at.emplace_back(tab->x(), tab->y());
    // setSize gives the size of one tab, and each step is that size plus the gap: 65 + 15 = 80
    // going down, and 160 + 15 = 175 going across below.
    EXPECT_EQ(at, (std::vector<std::pair<double, double>>{{0, 0}, {0, 80}, {0, 160}}));
    // An unknown word is not refused: the tabs go back to a row.
    bar->setDirection("anything else");
    at.clear();
    for (const auto& tab : bar->tabs()) at.emplace_back(tab->x(), tab->y());
    EXPECT_EQ(at, (std::vector<std::pair<double, double>>{{0, 0}, {175, 0}, {350, 0}}));
}
