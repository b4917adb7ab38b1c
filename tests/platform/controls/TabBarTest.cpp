/*
 * Checks a bar of three tabs, the middle one disabled by its item, for its selection, change
 * events, tab states, layout, text formats and skins. Calls from code and taps both end in the
 * selected index, and a change is counted when that index really moves, whichever of the two moved
 * it. The provider's rows decide how many tabs there are and which are enabled, so editing them
 * can also move the index. Events are counted from before the bar gets its tabs.
 */
#include "platform/controls/TabBar.h"

#include "platform/text/TextField.h"
#include "support/ControlEvents.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using platform::DataProvider;
using platform::ListItem;
using platform::TabBar;
using platform::TabState;
using platform::Value;

namespace {

// Builds one row per pair. A null second value leaves the "enabled" field off the row altogether,
// so a missing field can be tested apart from true and false.
std::shared_ptr<DataProvider> tabsOf(const std::vector<std::pair<std::string, Value>>& rows) {
    std::vector<ListItem> items;
    for (const auto& [label, enabled] : rows) {
        auto row = Value::object({{"label", label}});
        if (!enabled.isNull()) row.set("enabled", enabled);
        items.emplace_back(row);
    }
    return std::make_shared<DataProvider>(std::move(items));
}

class TabBarTest : public testsupport::StageTest {
protected:
    TabBarTest() {
        bar->setSize(160, 65);
        // Covers the three forms of the flag: "Info" has none, "Equip" is false, "Train" is true.
        // Giving the bar its tabs selects the first one, and the first step of the change test
        // shows that this raises no event.
        bar->setDataProvider(tabsOf({{"Info", nullptr}, {"Equip", false}, {"Train", true}}));
        stage->addChild(bar);
    }

    std::shared_ptr<TabBar> bar = std::make_shared<TabBar>();
    // Needs bar to exist already, so it has to stay declared below it.
    testsupport::ControlEvents events{*bar};
};

}  // namespace

TEST_F(TabBarTest, AChangeFollowsEveryNewIndexFromCodeOrTapAndNeverTheSameOne) {
    struct Step {
        std::string what;
        std::function<void()> act;
        int index;
        int changes;
    };
    // The steps run in order on one bar, each from the index the last one left, and the changes
    // are running totals. So -7 after 3 adds nothing, because the index was already -1, while
    // going back to 0 brings the total to 3.
    const std::vector<Step> steps = {
        {"it starts on its first tab", [] {}, 0, 0},
        {"code sets the same index", [this] { bar->setSelectedIndex(0); }, 0, 0},
        {"code sets another", [this] { bar->setSelectedIndex(2); }, 2, 1},
        {"and again", [this] { bar->setSelectedIndex(2); }, 2, 1},
        {"past the tabs is none", [this] { bar->setSelectedIndex(3); }, -1, 2},
        {"below them too, and none already", [this] { bar->setSelectedIndex(-7); }, -1, 2},
        {"the first tab from none", [this] { bar->setSelectedIndex(0); }, 0, 3},
        {"a tap on another tab", [this] { ui.tap(*bar->tabs()[2]); }, 2, 4},
        {"a tap on the selected tab", [this] { ui.tap(*bar->tabs()[2]); }, 2, 4},
        {"a tap on a disabled tab", [this] { ui.tap(*bar->tabs()[1]); }, 2, 4},
        {"code may pick a disabled tab", [this] { bar->setSelectedIndex(1); }, 1, 5},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(bar->selectedIndex(), s.index) << s.what;
        EXPECT_EQ(events.changes(), s.changes) << s.what;
    }
    // The last step left index 1. Tab 0 is enabled by its own item, so only the disabled bar can
    // stop this tap.
    bar->setEnabled(false);
    ui.tap(*bar->tabs()[0]);
    EXPECT_EQ(bar->selectedIndex(), 1) << "a disabled bar takes no tap";
}

TEST_F(TabBarTest, TabsFollowTheirItemsAndStandAtTheirFixedSizeWithTheGap) {
    const auto& tabs = bar->tabs();
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(tabs[0]->label(), "Info");
    EXPECT_EQ(tabs[0]->labelField()->text(), "Info");
    // This item has no "enabled" field, so a missing one counts as enabled.
    EXPECT_EQ(tabs[0]->state(), TabState::Selected);
    EXPECT_EQ(tabs[1]->state(), TabState::Disabled);
    EXPECT_EQ(tabs[2]->state(), TabState::Up);
    ui.hover(*tabs[2]);
    EXPECT_EQ(tabs[2]->state(), TabState::Over);

    bar->setDirection(TabBar::Direction::Vertical);
    bar->setGap(15);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tabs[i]->x(), 0);
        // Each tab takes its height of 65 plus the gap of 15, which puts them at 0, 80 and 160.
        EXPECT_EQ(tabs[i]->y(), 80 * i);
        EXPECT_EQ(tabs[i]->width(), 160);
        EXPECT_EQ(tabs[i]->height(), 65);
    }
    bar->setDirection(TabBar::Direction::Horizontal);
    // Along the row the step is the width plus the gap: 2 * (160 + 15) = 350.
    EXPECT_EQ(tabs[2]->x(), 350);
    EXPECT_EQ(tabs[2]->y(), 0);

    // A disabled bar shows even its selected tab as disabled. Enabling it gives each tab its own
    // state back, so tab 1 stays disabled through its item.
    bar->setEnabled(false);
    EXPECT_EQ(tabs[0]->state(), TabState::Disabled);
    bar->setEnabled(true);
    EXPECT_EQ(tabs[0]->state(), TabState::Selected);
    EXPECT_EQ(tabs[1]->state(), TabState::Disabled);
}

TEST_F(TabBarTest, EachStateWearsItsTextFormat) {
    platform::TextFormat normal, selected, disabled;
    normal.color = 0x111111;
    selected.color = 0x222222;
    // Only the selected format sets bold, so bold left on a tab after it loses the selection would
    // show up below.
    selected.bold = true;
    disabled.color = 0x333333;
    bar->setTextFormat(normal);
    bar->setSelectedTextFormat(selected);
    bar->setDisabledTextFormat(disabled);
    // Reads the field again at each call, so the same helper serves before and after the selection
    // moves.
    const auto formatOf = [this](int i) { return bar->tabs()[i]->labelField()->getTextFormat(); };
    EXPECT_EQ(formatOf(0).color, 0x222222u);
    EXPECT_EQ(formatOf(1).color, 0x333333u);
    EXPECT_EQ(formatOf(2).color, 0x111111u);
    bar->setSelectedIndex(2);
    EXPECT_EQ(formatOf(0).color, 0x111111u);
    EXPECT_EQ(formatOf(0).bold, false) << "nothing of the selected format stays";
    EXPECT_EQ(formatOf(2).bold, true);
}

TEST_F(TabBarTest, NewItemsKeepAnIndexThatStillExistsAndLoseOneThatDoesNot) {
    bar->setSelectedIndex(2);
    // Drops the change raised by selecting index 2, so the counts below belong to the new items
    // alone.
    events.clear();
    bar->setDataProvider(tabsOf({{"A", nullptr}, {"B", nullptr}, {"C", nullptr}, {"D", nullptr}}));
    EXPECT_EQ(bar->selectedIndex(), 2);
    EXPECT_EQ(bar->tabs()[2]->label(), "C");
    EXPECT_EQ(events.changes(), 0);
    // With no tabs left index 2 cannot stand, and its fall to -1 is reported. The list controls
    // differ here: they clear their selection silently.
    bar->dataProvider()->removeAll();
    EXPECT_TRUE(bar->tabs().empty());
    EXPECT_EQ(bar->selectedIndex(), -1);
    EXPECT_EQ(events.changes(), 1);
}

TEST_F(TabBarTest, ATapOnASkinnedTabSelectsItThoughItsSkinChangesUnderThePointer) {
    // Each state wears a skin of its own, made afresh when the tab changes state.
    for (const auto state : {TabState::Up, TabState::Over, TabState::Selected}) {
        // Each call of the factory returns a new sprite, so a change of state replaces the object
        // that lies under the pointer.
        bar->setTabSkin(state, [] {
            auto skin = std::make_shared<platform::Sprite>();
            skin->graphics().beginFill(0x445566);
            skin->graphics().drawRect(0, 0, 10, 10);
            return skin;
        });
    }
    ui.tap(*bar->tabs()[2]);
    EXPECT_EQ(bar->selectedIndex(), 2) << "a tap from elsewhere";
    // The hover puts the tab in its over state first, so the tap starts on a skin that has already
    // been swapped once.
    ui.hover(*bar->tabs()[0]);
    ui.tap(*bar->tabs()[0]);
    EXPECT_EQ(bar->selectedIndex(), 0) << "a tap on the tab under the pointer";
}
