/*
 * Follows the head-up display through its life: made on entry, kept when showMain() is called
 * again, destroyed by a battle and made anew afterwards. The tests compare the object's address,
 * the order of the requests sent and the ticks on which polls go out, since a kept display goes on
 * counting and a new one starts from zero. The chat, the menu and the marquee are single instances
 * that outlive a display, so their parents are checked at each change.
 */
#include "views/main/MainView.h"

#include "views/chat/ChatView.h"
#include "views/main/ActionLogic.h"
#include "views/main/AfficheView.h"
#include "views/main/MainCity.h"
#include "views/menu/MenuView.h"

#include "platform/display/MovieClip.h"
#include "views/main/MainViewTest.h"

#include <algorithm>

using namespace maintest;
using kestoria::MainView;

namespace {

// Gives the position of the first match, or -1 when there is none. Since -1 is smaller than any
// real position, callers check for it before they compare the order.
std::ptrdiff_t indexOf(const std::vector<std::string>& lines, const std::string& line) {
    const auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : it - lines.begin();
}

}  // namespace

TEST_F(MainViewTest, EnteringTheGameShowsTheDisplayOverTheCityWithItsCompanions) {
    enter();
    ASSERT_NE(hud(), nullptr);
    EXPECT_TRUE(dynamic_cast<kestoria::MainCity*>(app().viewController().levelSecondView().get()));

    // The cooldowns, the activity list and the buildings are asked for before the server clock.
    const auto sent = requests();
    const auto clockAt = indexOf(sent, "100/1");
    ASSERT_GE(clockAt, 0);
    for (const char* request : {"200/6", "200/15", "203/4"}) {
        const auto at = indexOf(sent, request);
        EXPECT_GE(at, 0) << request;
        EXPECT_LT(at, clockAt) << request;
    }
    EXPECT_LT(indexOf(sent, "200/6"), indexOf(sent, "200/15"));

    // The chat above the skin and the menu above the chat; the marquee on the root container.
    const auto& chat = kestoria::ChatView::instance();
    const auto& menu = kestoria::MenuView::instance();
    ASSERT_EQ(chat->parent(), hud());
    ASSERT_EQ(menu->parent(), hud());
    EXPECT_LT(hud()->getChildIndex(hud()->dis().get()), hud()->getChildIndex(chat.get()));
    EXPECT_LT(hud()->getChildIndex(chat.get()), hud()->getChildIndex(menu.get()));
    const auto& affiche = kestoria::AfficheView::instance();
    EXPECT_EQ(affiche->parent(), kestoria::GameApp::RootCon.get());
    EXPECT_EQ(affiche->x(), 380);
    EXPECT_EQ(affiche->y(), 100);
    EXPECT_FALSE(hud()->dis("ticketMc")->visible());

    // The 200/15 reply reaches the action list.
    ASSERT_NE(hud()->actionLogic(), nullptr);
    // The scenario's 200/15 reply holds one activity, "Top players".
    EXPECT_EQ(hud()->actionLogic()->data().size(), 1u);
}

TEST_F(MainViewTest, ShowMainOnTheDisplayThereSendsNothingAndKeepsItsCounts) {
    enter();
    auto* first = hud();
    clear();
    // Brings the count to 40, past the ticket check of tick 31; the 21 seconds below then reach
    // 61. A count restarted by showMain() would give no poll by then.
    seconds(40);
    app().viewController().showMain();
    EXPECT_EQ(hud(), first);
    EXPECT_EQ(count("200/6") + count("200/15"), 0);
    seconds(21);  // the 61st tick of the first display
    EXPECT_EQ(count("200/15"), 1);
    EXPECT_EQ(standins().web().count("/ticket/feedback.php"), 1u);
}

TEST_F(MainViewTest, ADisplayMadeAfterABattleStartsAfreshAndTheOldOneIsGone) {
    enter();
    // A weak pointer, so that the test itself does not keep the display alive; it expires once the
    // last owner lets go.
    const std::weak_ptr<kestoria::BaseView> old = app().viewController().levelFirstView();
    auto* oldHud = hud();
    seconds(40);

    app().viewController().showFight(Value::array());
    EXPECT_EQ(hud(), nullptr);
    EXPECT_NE(kestoria::ChatView::instance()->parent(), oldHud);
    EXPECT_EQ(kestoria::AfficheView::instance()->parent(), nullptr);
    // No display, no polls: the destroyed one no longer ticks nor listens.
    clear();
    // Would take the old count from 40 to 110, past the poll due on tick 61 and the ticket checks
    // due on 62 and 93.
    seconds(70);
    EXPECT_EQ(count("200/15"), 0);
    EXPECT_EQ(standins().web().count("/ticket/feedback.php"), 1u);  // the one of tick 31
    EXPECT_TRUE(old.expired()) << "a bus listener left behind holds the old display";

    clear();
    app().viewController().showMain();
    pump();
    ASSERT_NE(hud(), nullptr);
    EXPECT_NE(hud(), oldHud);
    // The exact list: a new display asks for the cooldowns and the activities again, but not for
    // the clock or the buildings.
    EXPECT_EQ(requests(), (std::vector<std::string>{"200/6", "200/15"}));
    EXPECT_EQ(kestoria::ChatView::instance()->parent(), hud());
    EXPECT_EQ(kestoria::MenuView::instance()->parent(), hud());
    EXPECT_EQ(kestoria::AfficheView::instance()->parent(), kestoria::GameApp::RootCon.get());
    clear();
    seconds(60);
    EXPECT_EQ(count("200/15"), 0);
    seconds(1);
    EXPECT_EQ(count("200/15"), 1);
}
