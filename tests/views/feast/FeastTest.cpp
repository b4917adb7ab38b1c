/*
 * Follows the feast windows from the list, through its create panel, to the preparation window and
 * back to a new list. The feast window and the preparation window take turns in the view
 * controller's third level, so list() and prepare() look at the same place and give null when the
 * other one stands there. The way through is open(), a tap on the create button, then a tap on a
 * feast kind. These flows send no request, which each test checks at its end.
 */
#include "views/feast/FeastView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ViewController.h"
#include "support/AppFixture.h"
#include "support/LoginScenario.h"
#include "views/AlertController.h"
#include "views/component/RadioButton.h"
#include "views/component/TextButton.h"
#include "views/component/list/IRender.h"
#include "views/component/list/ListComponet.h"
#include "views/component/list/ScrollListComponet.h"
#include "views/feast/FeastBaseView.h"
#include "views/feast/FeastCreatView.h"
#include "views/feast/FeastPrepareView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class FeastTest : public testsupport::AppFixture {
protected:
    // The city with its head-up display, then the feast window.
    void open() {
        enter(testsupport::LoginScenario::entered());
        app().viewController().showFeastView();
        pump();
    }
    [[nodiscard]] std::shared_ptr<kestoria::BaseView> third() const { return app().viewController().levelThirdView(); }
    [[nodiscard]] std::shared_ptr<kestoria::FeastView> list() const {
        const auto window = std::dynamic_pointer_cast<kestoria::FeastBaseView>(third());
        return window ? window->feastView() : nullptr;
    }
    [[nodiscard]] std::shared_ptr<kestoria::FeastPrepareView> prepare() const {
        return std::dynamic_pointer_cast<kestoria::FeastPrepareView>(third());
    }
    // The seats of a list that are shown.
    template <class List>
    [[nodiscard]] static int shown(const List& seats) {
        // A seat can exist and be hidden, so the length of seats() would not do as the count.
        int n = 0;
        for (const auto& seat : seats.seats()) n += seat->skin()->visible() ? 1 : 0;
        return n;
    }
    void tap(const platform::DisplayObject& object) {
        ui.tap(object);
        pump();
    }
    void tap(const kestoria::BaseView& view, const char* name) { tap(*view.dis(name)); }
    void answer(bool ok) {
        const auto& alert = kestoria::AlertController::Instance();
        tap(*(ok ? alert->okButton() : alert->noButton())->skin());
    }
};

TEST_F(FeastTest, TheListShowsFiveEntriesThenTwoForAllFeastsAndThreeForThePlayersOwn) {
    open();
    const auto view = list();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(shown(*view->list()), 5);
    EXPECT_EQ(ui.textOf(*ui.get(*view->list()->seats()[4]->skin(), "createrTxt")), "Host:");
    EXPECT_EQ(ui.textOf(*view->dis("sysNameTxt")), "Feast");
    struct Step {
        const char* radio;
        int entries;
    };
    // The second tap on myfeastBtn shows that it selects and does not toggle: the count stays 3.
    // allfeastBtn gives 2 entries, not the five of the opening.
    for (const Step s : {Step{"myfeastBtn", 3}, Step{"myfeastBtn", 3}, Step{"allfeastBtn", 2}, Step{"myfeastBtn", 3}}) {
        tap(*view, s.radio);
        EXPECT_EQ(shown(*view->list()), s.entries) << s.radio;
    }
    // A join button does nothing.
    tap(*ui.get(*view->list()->seats()[0]->skin(), "joinBtn"));
    EXPECT_EQ(list(), view);
    EXPECT_EQ(requests(), (Lines{}));
}

TEST_F(FeastTest, TheCreateButtonWaitsWhileItsPanelIsOpenAndEachOpeningGivesAFreshPanel) {
    open();
    const auto view = list();
    tap(*view->creatBtn()->skin());
    const auto panel = view->createPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parent(), view.get());
    EXPECT_FALSE(view->creatBtn()->enabled());
    EXPECT_EQ(ui.textOf(*panel->dis("proTxt1")), "Guests: up to 8");
    EXPECT_EQ(ui.textOf(*panel->dis("proTxt4")), "Guests: up to 13");
    EXPECT_EQ(ui.textOf(*panel->dis("proTxt3")), "Dishes: 3");
    EXPECT_EQ(ui.textOf(*panel->dis("proTxt6")), "Dishes: 5");

    tap(*panel, "close_btn");
    // Closing detaches the panel from the list and frees the create button. The first panel stays
    // in its variable, so the next opening can be told from a reuse of the same object.
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_TRUE(view->creatBtn()->enabled());
    tap(*view->creatBtn()->skin());
    ASSERT_NE(view->createPanel(), nullptr);
    EXPECT_NE(view->createPanel(), panel);
    EXPECT_EQ(view->createPanel()->parent(), view.get());
    EXPECT_EQ(requests(), (Lines{}));
}

TEST_F(FeastTest, AFeastKindLeavesOnePreparationWindowWhoseConfirmedCloseBringsANewFeastWindow) {
    open();
    const auto view = list();
    tap(*view->creatBtn()->skin());
    tap(*view->createPanel(), "creatBtn2");
    const auto prep = prepare();
    ASSERT_NE(prep, nullptr);
    // A null dis() marks a destroyed view: choosing a kind tears the list down while this test
    // still holds its pointer. If that list were still listening, the event sent next could make
    // it act again and replace the window, which the comparison with prep would show.
    EXPECT_EQ(view->dis(), nullptr);
    // The destroyed list hears no more: the same event again leaves the window standing.
    app().dispatchEvent(platform::Event(kestoria::GameDefine::EVENT_FEASTVIEW_DESTORY));
    pump();
    EXPECT_EQ(prepare(), prep);

    EXPECT_EQ(shown(*prep->members()), 2);
    EXPECT_EQ(shown(*prep->drinks()), 0);
    // The create button turns itself off when pressed, though no request goes out; the option
    // after it toggles with each tap.
    tap(*prep->creatBtn()->skin());
    EXPECT_FALSE(prep->creatBtn()->enabled());
    tap(*prep->chooseBtn()->skin());
    EXPECT_TRUE(prep->chooseBtn()->select());
    tap(*prep->chooseBtn()->skin());
    EXPECT_FALSE(prep->chooseBtn()->select());

    // Cancelling the question leaves it open; OK brings a new feast window with five entries.
    for (const char* button : {"close_btn", "disBtn"}) {
        tap(*prep, button);
        EXPECT_EQ(alert(), "Are you sure you want to cancel this feast?") << button;
        answer(false);
        EXPECT_EQ(prepare(), prep) << button;
    }
    // Both buttons lead to the same question, so one of them is enough for the OK path. OK
    // destroys the preparation window, and list() then finds a new feast window in its place, back
    // at the opening five entries.
    tap(*prep, "disBtn");
    answer(true);
    EXPECT_EQ(prep->dis(), nullptr);
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(shown(*list()->list()), 5);
    EXPECT_EQ(requests(), (Lines{}));
}

}  // namespace
