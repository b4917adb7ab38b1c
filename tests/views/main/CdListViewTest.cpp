#include "views/main/CdListView.h"

#include "classes/PopWiewController.h"
#include "platform/text/TextField.h"
#include "support/ValueText.h"
#include "views/AlertController.h"
#include "views/base/BaseScreenView.h"
#include "views/component/TextButton.h"
#include "views/component/list/ExTabBar.h"
#include "views/component/list/ScrollListComponet.h"
#include "views/govern/GovernBaseView.h"
#include "views/main/CdItemReder.h"
#include "views/main/MainViewTest.h"

using namespace maintest;

namespace {

// The cooldown state of a 200/6 reply. Ends are in seconds from the moment it is sent (0: run
// out), half a second added so that the first second shows in full.
struct Cooldowns {
    double battle = 0;
    bool battleIsAdd = false;
    bool levyAvailable = true;
    double levy = 0;
    double tech = 0;
    bool techIsAdd = true;
    int train = 1;
    int trainMax = 2;
    double inspire = 0;
    double smelting = 0;
    Value slots = Value::array();  // rows [open, seconds left, isAdd]; null for no table
};

// The head-up display over the city with smelting, levy, research and training unlocked; the
// server answers speed-ups and slot purchases and leaves 200/6 to the test.
class CdListViewTest : public MainViewTest {
protected:
    void SetUp() override {
        Scenario s = scenario();
        s.game.on(200, 6);
        s.game.on(200, 8).send(200, 8, {true, ""});
        s.game.on(200, 14).send(200, 14, {true, ""});
        enter(std::move(s));
        unlock({"3002,0204", "3002,0201", "3002,0402", "3002,0105"});
        advance(2100);  // the start screen's message box goes
        clear();
    }
    [[nodiscard]] static double at(double seconds) {
        return seconds == 0 ? 0 : kestoria::GameApp::ServerTime() + (seconds + 0.5) * 1000;
    }
    void send(const Cooldowns& c) {
        Value slots = c.slots;
        if (slots.isArray()) {
            Value rows = Value::array();
            for (std::size_t i = 0; i < slots.size(); ++i) {
                rows.push(Value::array({slots[i][0], at(slots[i][1].toNumber()), slots[i][2]}));
            }
            slots = rows;
        }
        game().push(ScriptPacket(200, 6, {true, "", at(c.battle), c.battleIsAdd, c.levyAvailable, at(c.levy), true,
                                          at(c.tech), c.techIsAdd, c.train, c.trainMax, at(c.inspire), true, slots,
                                          "6001,0003", at(c.smelting), false}));
        pump();
    }
    // Opens the queue from the head-up display and answers its request.
    void open(const Cooldowns& c) {
        ui.tap(*hud()->dis("cdBtn"));
        pump();
        send(c);
    }
    [[nodiscard]] kestoria::CdListView* queue() const {
        return dynamic_cast<kestoria::CdListView*>(app().viewController().levelThirdView().get());
    }
    [[nodiscard]] static std::vector<kestoria::CdItemReder*> rowsOf(const kestoria::ScrollListComponet* list) {
        std::vector<kestoria::CdItemReder*> out;
        for (const auto& seat : list->seats()) {
            auto* row = dynamic_cast<kestoria::CdItemReder*>(seat.get());
            if (row && row->skin()->visible()) out.push_back(row);
        }
        return out;
    }
    [[nodiscard]] std::vector<std::string> texts(const kestoria::ScrollListComponet* list) const {
        std::vector<std::string> out;
        for (auto* row : rowsOf(list)) {
            const bool button = row->processBtn()->skin()->visible();
            out.push_back(ui.textOf(*ui.get(*row->skin(), "labelTxt")) + (button ? " [speed up]" : ""));
        }
        return out;
    }
    [[nodiscard]] std::vector<std::string> general() const { return texts(queue()->list()); }
    [[nodiscard]] std::vector<std::string> slots() const { return texts(queue()->listBuilder()); }
    [[nodiscard]] kestoria::CdItemReder* row(const kestoria::ScrollListComponet* list, std::size_t n) const {
        return rowsOf(list).at(n);
    }
    void speedUp(kestoria::CdItemReder* r) { ui.tap(*ui.get(*r->skin(), "processBtn")); }
    void follow(kestoria::CdItemReder* r) { ui.tap(*ui.get(*r->skin(), "labelTxt")); }
    void ok() {
        ui.tap(*kestoria::AlertController::Instance()->okButton()->skin());
        pump();
    }
    [[nodiscard]] std::string lastFields(std::uint32_t c1, std::uint32_t c2) {
        return testsupport::ValueText::describe(game().last(c1, c2)->fields);
    }

    using Names = std::vector<std::string>;
};

}  // namespace

TEST_F(CdListViewTest, TheRowsFollowTheFeaturesAndTheCooldownsInTheirOrder) {
    Cooldowns c;
    c.tech = 600;
    c.slots = Value::array({Value::array({true, 0, true})});
    open(c);
    EXPECT_EQ(requests(), (Names{"200/6"}));
    EXPECT_EQ(general(), (Names{"Smelting: ready", "Levy: ready", "Research cooldown:00:10:00 [speed up]",
                                "Training: 1/2 "}));

    // The attack quota shows only while it runs; the levy's idle text follows its availability;
    // a locked feature has no row.
    c.battle = 90;
    c.levyAvailable = false;
    c.tech = 1;  // a second or less is over
    unlock({"3002,0201", "3002,0105"});
    send(c);
    EXPECT_EQ(general(),
              (Names{"Attack quota cooldown:00:01:30 [speed up]", "Levy: none left today", "Training: 1/2 "}));
}

TEST_F(CdListViewTest, TheTimeIsCyanWhileTheActivityMayGoOnAndOrangeOtherwise) {
    Cooldowns c;
    c.tech = 600;
    c.battle = 600;  // the quota may not be used while it runs
    open(c);
    const auto markup = [&](std::size_t n) {
        return ui.get<platform::TextField>(*row(queue()->list(), n)->skin(), "labelTxt")->htmlText();
    };
    const std::string cyan = R"(COLOR="#66EEFF")";
    const std::string attack = markup(0);
    EXPECT_NE(attack.find(cyan + R"( LETTERSPACING="0" KERNING="0">Attack quota cooldown:)"), std::string::npos)
        << attack;
    EXPECT_NE(attack.find(R"(COLOR="#FF9966" LETTERSPACING="0" KERNING="0">00:10:00)"), std::string::npos) << attack;
    EXPECT_EQ(attack.find("<U>"), std::string::npos) << attack;
    const std::string research = markup(3);
    EXPECT_NE(research.find(cyan + R"( LETTERSPACING="0" KERNING="0">00:10:00)"), std::string::npos) << research;
    EXPECT_NE(research.find("<U>"), std::string::npos) << research;  // a link
    EXPECT_NE(markup(1).find(R"(COLOR="#66CC66")"), std::string::npos) << markup(1);  // idle
}

TEST_F(CdListViewTest, ARowCountsDownAndAtZeroShowsItsEndTextAndAsksAgain) {
    Cooldowns c;
    c.tech = 1;  // 1.5 s: running
    open(c);
    clear();
    EXPECT_EQ(general().at(2), "Research cooldown:00:00:01 [speed up]");
    // A second refresh makes new rows: the countdown does not run twice.
    send(c);
    seconds(1);
    EXPECT_EQ(general().at(2), "Research cooldown:00:00:00 [speed up]");
    EXPECT_EQ(requests(), Names{});
    seconds(1);
    EXPECT_EQ(general().at(2), "Research: ready");
    EXPECT_EQ(requests(), (Names{"200/6"}));
    EXPECT_EQ(timeline(), (Lines{"EVENT_CD_UPDATE", "CD_TIMER_END"}));
    seconds(2);
    EXPECT_EQ(requests(), (Names{"200/6"}));
}

TEST_F(CdListViewTest, ASpeedUpIsPricedAtTheTapAndAsksBeforeItSends) {
    Cooldowns c;
    c.tech = 600;
    c.battle = 600;
    c.slots = Value::array({Value::array({true, 480, true})});
    open(c);
    // Ten minutes of research cost int(10 / 4.5 + 1) = 3; the row's screen does not open.
    speedUp(row(queue()->list(), 3));
    EXPECT_EQ(alert(), "Are you sure you want to spend 3 Rubies to finish this cooldown now?");
    EXPECT_TRUE(row(queue()->list(), 3)->processBtn()->skin()->visible());
    clear();
    ok();
    EXPECT_EQ(lastFields(200, 8), "[2, 0]");
    EXPECT_EQ(requests(), (Names{"200/8", "200/6"}));
    EXPECT_NE(queue(), nullptr);

    // Eight minutes of a build queue cost 2, for the queue's place counted from 1.
    speedUp(row(queue()->listBuilder(), 0));
    EXPECT_EQ(alert(), "Are you sure you want to spend 2 Rubies to finish this cooldown now?");
    ok();
    EXPECT_EQ(lastFields(200, 8), "[4, 1]");

    // The attack quota, too, is priced by the time left at the tap: five minutes later, 2.
    seconds(300);
    speedUp(row(queue()->list(), 0));
    EXPECT_EQ(alert(), "Are you sure you want to spend 2 Rubies to finish this cooldown now?");
    clear();
    ui.tap(*kestoria::AlertController::Instance()->noButton()->skin());
    pump();
    EXPECT_EQ(requests(), Names{});
}

TEST_F(CdListViewTest, TheSummaryCountsBusyOpenQueuesAndAClosedOneIsOfferedForTheNextPrice) {
    Cooldowns c;
    c.slots = Value::array({Value::array({true, 480, true}), Value::array({true, 0, true}),
                            Value::array({false, 0, false})});
    open(c);
    EXPECT_EQ(slots(), (Names{"Building:00:08:00 [speed up]", "Build queue: free", "Open a new build queue",
                              "Build queues busy:  1 / 2"}));
    follow(row(queue()->listBuilder(), 2));
    EXPECT_EQ(alert(), "Are you sure you want to spend 50 Rubies to open a new build queue?");
    clear();
    ok();
    EXPECT_EQ(lastFields(200, 14), "[3]");
    EXPECT_EQ(requests(), (Names{"200/14", "200/6"}));

    // With one queue open the next one costs nothing; with no table there are no queues.
    c.slots = Value::array({Value::array({true, 0, true}), Value::array({false, 0, false})});
    send(c);
    follow(row(queue()->listBuilder(), 1));
    EXPECT_EQ(alert(), "Are you sure you want to spend 0 Rubies to open a new build queue?");
    ui.tap(*kestoria::AlertController::Instance()->noButton()->skin());
    c.slots = Value();
    send(c);
    EXPECT_EQ(slots(), (Names{"Build queues busy:  0 / 0"}));
}

TEST_F(CdListViewTest, ALinkOpensItsWindowInPlaceOfTheQueue) {
    open(Cooldowns{});
    follow(row(queue()->list(), 1));  // levy
    auto* window = dynamic_cast<kestoria::GovernBaseView*>(app().viewController().levelThirdView().get());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->tabBar()->selectedIndex(), 0);
}

TEST_F(CdListViewTest, TheCloseButtonDestroysTheQueueAtLevelThreeAndAsThePopUpOfTheTutorial) {
    open(Cooldowns{});
    ui.tap(*queue()->dis("closeBtn"));
    EXPECT_EQ(app().viewController().levelThirdView(), nullptr);

    auto popup = std::make_shared<kestoria::CdListView>();
    kestoria::PopWiewController::PopViewLeftToCenter(popup, nullptr, false);
    pump();
    send(Cooldowns{});
    ASSERT_NE(popup->parent(), nullptr);
    ui.tap(*popup->dis("closeBtn"));
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_EQ(popup->list(), nullptr);
}
