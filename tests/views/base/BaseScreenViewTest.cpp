/*
 * Tests a tabbed window whose list rows each give a label, a page class and the feature id that
 * unlocks the tab. The fixture registers three page classes, empties the counters and unlocks the
 * features; open() then builds a window and hands it to the view controller. Window puts its list
 * in before it selects a tab, and that selection makes the first page. Pages write to two maps
 * shared by the tests, which is how making a page is told from asking it for its data again.
 */
#include "views/base/BaseScreenView.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/SystermProxy.h"
#include "models/protocol/ViewSubDataProtocol.h"
#include "platform/assets/ClassRegistry.h"
#include "support/ScreenTest.h"
#include "views/component/IconButton.h"
#include "views/component/list/ExTabBar.h"
#include "views/store/WhseView.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using kestoria::BaseScreenView;
using kestoria::BaseView;
using platform::Value;

namespace {

// How often pages of each class were pagesMade and pagesAsked for their data.
std::map<std::string, int> pagesMade;
// Keyed by Page::name(), as "pageA". Reading a missing key with [] adds it with 0, so whole-map
// comparisons belong before such reads.
std::map<std::string, int> pagesAsked;

// A page that asks for its data as the warehouse page does.
template <char Tag>
class Page : public BaseView {
public:
    Page() { ++pagesMade[name()]; }
    void callData() override {
        ++pagesAsked[name()];
        // Each call leaves one "send 207/7" in the timeline, so the requests of all pages can be
        // counted there.
        kestoria::GameApp::Instance()->commandController().SendCommand(207, 7, Value::array());
    }
    static std::string name() { return std::string("page") + Tag; }
};

// A window on a list of four tabs; the fourth one's page class is not registered.
class Window : public BaseScreenView {
public:
    // The list goes in before the index, so that the tab to select is already there. The first
    // page is therefore made inside this constructor, before the window is on any parent.
    explicit Window(int tab = 0, Value list = rows()) {
        setDatas(list);
        tabBar()->setSelectedIndex(tab);
    }
    // The protocol strings are the ids that unlock() takes. A tab is enabled when its id is among
    // them, whether or not its page class exists: "test.PageD" can be unlocked and still has no
    // page.
    static Value rows() {
        return Value::array({Value::object({{"label", "A"}, {"classRef", "test.PageA"}, {"protocol", "3002,0101"}}),
                             Value::object({{"label", "B"}, {"classRef", "test.PageB"}, {"protocol", "3002,0102"}}),
                             Value::object({{"label", "C"}, {"classRef", "test.PageC"}, {"protocol", "3002,0103"}}),
                             Value::object({{"label", "D"}, {"classRef", "test.PageD"}, {"protocol", "3002,0104"}})});
    }
    using BaseScreenView::_clostBtn;
};

class BaseScreenViewTest : public testsupport::ScreenTest {
protected:
    BaseScreenViewTest() {
        platform::ClassRegistry::registerClass<Page<'A'>>("test.PageA");
        platform::ClassRegistry::registerClass<Page<'B'>>("test.PageB");
        platform::ClassRegistry::registerClass<Page<'C'>>("test.PageC");
        // The maps outlive a test, so counts left by the one before would break the exact
        // comparisons.
        pagesMade.clear();
        pagesAsked.clear();
        unlock({"3002,0101", "3002,0102", "3002,0103", "3002,0104"});
    }
    // Replaces the whole table, with each id in an array of its own. Features left out are locked
    // again: after unlock() with 0101 and 0103, tabs B and D are disabled even though the
    // constructor had unlocked all four.
    static void unlock(std::initializer_list<const char*> ids) {
        Value table = Value::array();
        for (const char* id : ids) table.push(Value::array({id}));
        kestoria::ModelLocator::Instance().systerProxy().setPanelShowData(table);
    }
    static std::vector<bool> tabsEnabled(const BaseScreenView& window) {
        std::vector<bool> out;
        for (const auto& tab : window.tabBar()->tabs()) out.push_back(tab->enabled());
        return out;
    }
    // The controller holds the window as its third-level view, so a second open() in one test also
    // takes down the window from the first.
    std::shared_ptr<Window> open(int tab = 0, Value list = Window::rows()) {
        auto window = std::make_shared<Window>(tab, list);
        views().setLevelThirdView(window);
        return window;
    }
};

}  // namespace

TEST_F(BaseScreenViewTest, APageIsMadeOnceAndAskedForItsDataOnEveryVisit) {
    clear();
    const auto window = open(2);
    // Only the selected tab's page exists at this point; the others wait until they are first
    // shown.
    EXPECT_EQ(pagesMade, (std::map<std::string, int>{{"pageC", 1}}));
    window->tabBar()->setSelectedIndex(0);
    window->tabBar()->setSelectedIndex(2);
    EXPECT_EQ(pagesMade, (std::map<std::string, int>{{"pageA", 1}, {"pageC", 1}}));
    EXPECT_EQ(pagesAsked, (std::map<std::string, int>{{"pageA", 1}, {"pageC", 2}}));
    // One request for each visit: C, then A, then C again, although only two pages were made.
    EXPECT_EQ(timeline(), (Lines{"send 207/7", "send 207/7", "send 207/7"}));
    const auto page = window->currentView();
    EXPECT_EQ(page->parent(), window.get());
    // The page is the topmost child, above the skin and the tab column.
    EXPECT_EQ(window->getChildIndex(page.get()), window->numChildren() - 1);
    EXPECT_EQ(page->x(), 0);
    // The hidden page stays out of the window, not destroyed.
    EXPECT_EQ(window->numChildren(), 3);  // skin, tab column, page

    window->tabBar()->setSelectedIndex(2);  // the tab shown: no change
    EXPECT_EQ(pagesAsked["pageC"], 2);
}

TEST_F(BaseScreenViewTest, TheTabColumnStandsRightOfThePagesAndATapShowsATab) {
    const auto window = open(0);
    const auto& bar = window->tabBar();
    EXPECT_EQ(bar->x(), 802);
    EXPECT_EQ(bar->y(), 60);
    std::vector<double> ys;
    for (const auto& tab : bar->tabs()) ys.push_back(tab->y());
    // The tabs stand 80 apart down the column, counted from the column's own top and not from the
    // stage.
    EXPECT_EQ(ys, (std::vector<double>{0, 80, 160, 240}));
    EXPECT_EQ(bar->tabs()[0]->width(), 160);
    ui.tap(*bar->tabs()[1]);
    EXPECT_EQ(bar->selectedIndex(), 1);
    EXPECT_EQ(pagesAsked["pageB"], 1);
}

TEST_F(BaseScreenViewTest, TabsFollowTheUnlockedFeaturesAndADisabledOneIsShowableFromCode) {
    unlock({"3002,0101", "3002,0103"});
    // Tab B is locked here, yet selecting it from code shows its page and asks for its data. The
    // lock only stops the player's taps.
    const auto window = open(1);
    EXPECT_EQ(tabsEnabled(*window), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(pagesAsked["pageB"], 1);
    ui.tap(*window->tabBar()->tabs()[0]);
    ui.tap(*window->tabBar()->tabs()[1]);  // the player cannot
    // The tap on A moved the selection from 1 to 0; the tap on the disabled B left it there.
    EXPECT_EQ(window->tabBar()->selectedIndex(), 0);

    // The same list again with new flags: they reach the tabs, the page is not pagesAsked again.
    unlock({"3002,0101", "3002,0102", "3002,0103"});
    // Page A is the one shown, and giving an equal list keeps it: its count stays at 1 while the
    // tabs take the new flags.
    window->setDatas(Window::rows());
    EXPECT_EQ(tabsEnabled(*window), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(pagesAsked["pageA"], 1);
}

TEST_F(BaseScreenViewTest, TheStoreWindowsTabsByTheUnlockedList) {
    unlock({"3002,0302"});
    // These are the store's own rows in place of the test rows. Just the third of its five tabs
    // carries the id unlocked above.
    const auto window = open(0, kestoria::ViewSubDataProtocol::Store_Sub_View_Data());
    EXPECT_EQ(tabsEnabled(*window), (std::vector<bool>{false, false, true, false, false}));
    // Tab 0 shows its page from code, though its feature is locked.
    EXPECT_NE(std::dynamic_pointer_cast<kestoria::WhseView>(window->currentView()), nullptr);
    EXPECT_EQ(window->tabBar()->selectedIndex(), 0);
}

TEST_F(BaseScreenViewTest, ATabOutsideTheListOrWithoutAPageClassShowsNoPage) {
    const auto beyond = open(5);
    // Four rows allow 0 to 3, so an initial index of 5 ends as no selection, while the tabs
    // themselves are still built.
    EXPECT_EQ(beyond->tabBar()->selectedIndex(), -1);
    EXPECT_EQ(beyond->currentView(), nullptr);
    EXPECT_EQ(beyond->tabBar()->tabs().size(), 4u);

    const auto window = open(0);
    const auto first = window->currentView();
    // Neither 4 nor -1 is a row, so both calls leave the page shown in place. Index 3 below is a
    // row, and that is why it takes the page away even though it has none to show instead.
    window->setViewByIndex(4);
    window->setViewByIndex(-1);
    EXPECT_EQ(window->currentView(), first);
    EXPECT_EQ(first->parent(), window.get());
    window->setViewByIndex(3);  // no such class: the page shown goes and none comes
    EXPECT_EQ(window->currentView(), nullptr);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_TRUE(pagesMade.count("pageA"));
}

TEST_F(BaseScreenViewTest, TheCloseButtonHidesAndTheNextWindowDestroysIt) {
    const auto window = open(0);
    const auto page = window->currentView();
    // The tap goes to the button's skin, since that is the object on the stage.
    ui.tap(*window->_clostBtn->skin());
    EXPECT_EQ(window->parent(), nullptr);
    // The controller still refers to the closed window, and this is what lets the next window
    // destroy it.
    EXPECT_EQ(views().levelThirdView(), window);
    EXPECT_TRUE(window->dis());  // hidden, not destroyed

    open(1);
    // The test's own pointers keep the window and its page in memory, so their emptied state can
    // still be read after the take-down.
    EXPECT_EQ(window->dis(), nullptr);
    EXPECT_EQ(page->dis(), nullptr);  // its pages went with it
    EXPECT_EQ(window->tabBar()->length(), 0);
    EXPECT_EQ(window->currentView(), nullptr);
}
