#include "views/store/StoreTest.h"

#include "platform/controls/TabButton.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "support/Placement.h"

#include <algorithm>

namespace storetest {
namespace {

class ItemCardBeforePickTest : public StoreTest {};

// Until the player picks something, each tab's card shows no value of its own: no sample name,
// level, attribute, price or description from the art, and the success bar stands empty. The
// lists are left unanswered, so nothing but the tab's making has touched the card.
TEST_F(ItemCardBeforePickTest, EveryTabsCardStartsWithoutValues) {
    struct Tab {
        int index;
        std::vector<std::string_view> values;
    };
    const std::vector<Tab> tabs{
        {0,
         {"nameTxt", "requireLvTxt", "commandLvTxt", "buyPriceTxt", "mainAtrriTxt", "subAtrriTxt", "enchantValue",
          "shardTxt", "timerTxt", "desTxt"}},
        {1, {"nameTxt", "requireLvTxt", "commandLvTxt", "buyPriceTxt", "mainAtrriTxt", "subAtrriTxt", "desTxt"}},
        {2,
         {"nameTxt", "requireLvTxt", "strenghLevel", "mainAtrriTxt", "subAttriTxt", "enchantValue", "upTxt",
          "rateTxt"}},
        {3, {"goodsNameTxt", "adornTxt", "commandLvTxt", "masterAttributeTxt", "subAttributeTxt", "decTxt",
             "slectedMoneyTxt"}},
        {4, {"nameTxt", "requireLvTxt", "commandLvTxt", "buyPriceTxt", "mainAtrriTxt", "subAtrriTxt", "desTxt"}},
    };
    enter(scenario());
    open(0);
    for (const Tab& t : tabs) {
        showTab(t.index);
        const auto view = window()->currentView();
        ASSERT_TRUE(view) << "tab " << t.index;
        for (const auto name : t.values) {
            ASSERT_TRUE(view->dis(name)) << "tab " << t.index << " " << name;
            EXPECT_EQ(text(*view, name), "") << "tab " << t.index << " " << name;
        }
    }
    showTab(2);
    const auto bar = window()->currentView()->dis<platform::Sprite>("proBar");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->getChildByName("bg")->scaleX(), 0);
}

// Every tab of the item window reads as whole words inside its tab: no more lines than words,
// all within the box.
TEST_F(ItemCardBeforePickTest, TheTabsLabelsFitTheirTabs) {
    enter(scenario());
    open(0);
    for (const auto& tab : window()->tabBar()->tabs()) {
        const auto& label = tab->labelField();
        ASSERT_TRUE(label);
        const std::string words = label->text();
        EXPECT_LE(label->numLines(), 1 + std::count(words.begin(), words.end(), ' ')) << words;
        EXPECT_TRUE(testsupport::within(testsupport::drawnText(*label), tab->getBounds(*stage))) << label->text();
    }
}

}  // namespace
}  // namespace storetest
