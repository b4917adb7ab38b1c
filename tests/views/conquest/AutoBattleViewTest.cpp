#include "views/autoBattle/AutoBattleView.h"

#include "utils/Language.h"
#include "views/conquest/ConquestTest.h"

namespace conquesttest {
namespace {

using kestoria::AutoBattleView;

class AutoBattleViewTest : public ConquestTest {
protected:
    static Scenario team(int autoState) {
        Scenario s = scenario();
        Card c;
        c.id = "5102,0001";
        c.name = "Watchtower";
        c.kind = 3;
        c.autoState = autoState;
        s.game.on(202, 10).when(0, c.id).send(202, 10, c.fields());
        return s;
    }
    // The team NPC's card, then its second button.
    AutoBattleView& openDialog() {
        tapNpc("N_5102_0001");
        tap(card(), "gongLueBtn");
        return *card().autoBattle();
    }
    [[nodiscard]] static std::string lan(std::string_view id) { return kestoria::Language::getLanguage(id); }
    [[nodiscard]] std::vector<std::string> visible(const AutoBattleView& dialog) const {
        std::vector<std::string> out;
        for (const auto* name : {"startEnd", "confirm", "cancel", "rubyIcon", "remindTxt", "numTxt"}) {
            if (dialog.dis(name)->visible()) out.emplace_back(name);
        }
        return out;
    }
};

// Off: the start button with the ruby cost and reminder, the status asked for and shown line by
// line; start asks on the dialog itself, cancel goes back and asks again; OK starts it, and on
// success the alert, the card hidden and the dialog gone.
TEST_F(AutoBattleViewTest, StartingAutoBattleAsksConfirmsAndCloses) {
    enter(team(0));
    open();
    clear();
    auto& dialog = openDialog();
    EXPECT_EQ(dialog.state(), AutoBattleView::OFF);
    EXPECT_EQ(dialog.parent(), &card());
    EXPECT_EQ(visible(dialog), (std::vector<std::string>{"startEnd", "rubyIcon", "remindTxt", "numTxt"}));
    EXPECT_EQ(text(dialog, "titleTxt"), lan("2012,24016"));
    EXPECT_EQ(sent(202, 40).size(), 1u);
    EXPECT_EQ(text(dialog, "infoTxt"), "Auto-battle fights this army every hour.\rEach fight costs 10 rubies.\r");

    tap(dialog, "startEnd");
    EXPECT_EQ(dialog.state(), AutoBattleView::CONFIRM_START);
    EXPECT_EQ(visible(dialog), (std::vector<std::string>{"confirm", "cancel"}));
    EXPECT_EQ(text(dialog, "infoTxt"), lan("2012,24020"));
    EXPECT_EQ(text(dialog, "titleTxt"), "");
    clear();
    tap(dialog, "cancel");
    EXPECT_EQ(dialog.state(), AutoBattleView::OFF);
    EXPECT_EQ(sent(202, 40).size(), 1u);

    tap(dialog, "startEnd");
    clear();
    tap(dialog, "confirm");
    EXPECT_EQ(sent(202, 38), std::vector<std::string>{"5102,0001"});
    EXPECT_EQ(alert(), lan("2012,24023"));
    closeAlert();
    EXPECT_FALSE(cardShown());
    EXPECT_EQ(dialog.parent(), nullptr);
}

// Running: the NPC's name in the title, stop asks, cancel returns to running and asks again; a
// refused stop keeps the question with its buttons; closeBtn takes the dialog away alone.
TEST_F(AutoBattleViewTest, StoppingAutoBattleAndItsRefusal) {
    Scenario s = team(1);
    s.game.on(202, 39).times(1).send(202, 39, {false, "Busy."});
    enter(s);
    open();
    auto& dialog = openDialog();
    EXPECT_EQ(dialog.state(), AutoBattleView::RUNNING);
    EXPECT_EQ(text(dialog, "titleTxt"), lan("2012,24021").replace(lan("2012,24021").find("{0}"), 3, "Watchtower"));
    EXPECT_EQ(visible(dialog), std::vector<std::string>{"startEnd"});
    tap(dialog, "startEnd");
    EXPECT_EQ(dialog.state(), AutoBattleView::CONFIRM_STOP);
    EXPECT_EQ(visible(dialog), (std::vector<std::string>{"confirm", "cancel"}));
    clear();
    tap(dialog, "cancel");
    EXPECT_EQ(dialog.state(), AutoBattleView::RUNNING);
    EXPECT_EQ(sent(202, 40).size(), 1u);
    tap(dialog, "startEnd");
    tap(dialog, "confirm");
    EXPECT_EQ(alert(), "Busy.");
    closeAlert();
    EXPECT_EQ(dialog.state(), AutoBattleView::CONFIRM_STOP);
    EXPECT_TRUE(cardShown());
    tap(dialog, "closeBtn");
    EXPECT_EQ(dialog.parent(), nullptr);
    EXPECT_TRUE(cardShown());
}

// A status without text leaves infoTxt empty; one longer than the box scrolls by the wheel; a
// status replaces the question of a confirmation.
TEST_F(AutoBattleViewTest, StatusLinesAndTheWheel) {
    Scenario s = team(0);
    s.game.on(202, 40).times(1).send(202, 40, {true, "", false, "hidden"});
    std::string many;
    for (int i = 1; i <= 12; ++i) many += (i > 1 ? "|" : "") + std::string("Line ") + std::to_string(i);
    s.game.on(202, 40).times(1).send(202, 40, {true, "", true, many});
    enter(s);
    open();
    auto& dialog = openDialog();
    EXPECT_EQ(text(dialog, "infoTxt"), "");
    tap(dialog, "startEnd");
    tap(dialog, "cancel");
    const auto info = dialog.dis<platform::TextField>("infoTxt");
    EXPECT_EQ(info->numLines(), 13);
    ASSERT_GT(info->maxScrollV(), 1);
    EXPECT_EQ(info->scrollV(), 1);
    ui.wheel(*info, -3);
    EXPECT_EQ(info->scrollV(), 4);

    // A status that comes while the question shows takes its place.
    tap(dialog, "startEnd");
    EXPECT_EQ(text(dialog, "infoTxt"), lan("2012,24020"));
    app().commandController().SendCommand(202, 40, Value::array());
    pump();
    EXPECT_EQ(dialog.state(), AutoBattleView::CONFIRM_START);
    EXPECT_EQ(text(dialog, "infoTxt"), "Auto-battle fights this army every hour.\rEach fight costs 10 rubies.\r");
}

}  // namespace
}  // namespace conquesttest
