/*
 * Checks the cooldown bar from the record that fills it to the end of its countdown. A test fills
 * a record, hands it to updata() and moves the clock in whole seconds; the bar redraws its text on
 * each tick, and at zero it raises TIMER_END, shows the back text and sends request 200/6 once.
 * Text is compared as a string that spells out the colour and style of each run, so one comparison
 * covers wording and format. Link taps and the speed-up button hand the record back to the caller,
 * and an application event brings the hidden button back while time is left.
 */
#include "views/component/CDBar.h"

#include "classes/GameDefine.h"
#include "platform/text/TextField.h"
#include "support/ScreenTest.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using kestoria::CDBar;
using kestoria::CDBarParas;
using kestoria::GameDefine;

namespace {

struct BarEnds : platform::Lifetime {
    void onEnd() { ++count; }
    int count = 0;
};

// A bar on the stage, its origin at x 600 so that its right-aligned parts are on the stage.
class CDBarTest : public testsupport::ScreenTest {
protected:
    CDBarTest() {
        bar.skin()->setX(600);
        bar.skin()->setY(300);
        root->addChild(bar.skin());
        bar.addEventListener(CDBar::TIMER_END, &ends, &BarEnds::onEnd);
        clear();
    }

    // The runs of the bar's text: "text[#RRGGBB b u event:x]".
    [[nodiscard]] std::string runs() const {
        std::string out;
        for (const auto& run : bar.labelTxt()->runs()) {
            // Eight characters hold the hash sign, six hex digits and the closing zero.
            char color[8];
            std::snprintf(color, sizeof color, "#%06X", run.format.color.value_or(0));
            out += run.text + "[" + color;
            if (run.format.bold.value_or(false)) out += " b";
            if (run.format.underline.value_or(false)) out += " u";
            if (run.format.url && !run.format.url->empty()) out += " " + *run.format.url;
            out += "]";
        }
        return out;
    }
    [[nodiscard]] bool buttonShown() const { return bar.processBtn()->skin()->visible(); }
    // The clock moves in milliseconds, and n seconds pass in one call, so the bar has to handle
    // several ticks within it.
    void tick(int n = 1) { advance(1000 * n); }
    // Counts the sent packets that carry this command pair; each comparison adds 0 or 1.
    [[nodiscard]] int requests(std::uint32_t c1, std::uint32_t c2) const {
        int n = 0;
        for (const auto& p : server.sent()) n += p.Command1 == c1 && p.Command2 == c2;
        return n;
    }

    CDBar bar;
    BarEnds ends;
};

}  // namespace

TEST_F(CDBarTest, TheTextIsDrawnInOneOfFourRenderings) {
    // With a link the label and the time stay separate runs even in the same colour, since only
    // the label is underlined and carries the event. 3725 s is 1 h, 2 min and 5 s, hence 01:02:05;
    // 360000 s is 100 h, which shows that the hours may grow past two digits.
    const struct {
        bool link;
        double timer;
        bool isAdd;
        std::string want;
    } cases[] = {
        {false, 0, false, "Levy [#66CC66 b]"},
        {false, 90, true, "Levy 00:01:30[#66EEFF b]"},  // one colour: one run
        {false, 90, false, "Levy [#66EEFF b]00:01:30[#FF9966 b]"},
        {true, 0, false, "Levy [#66CC66 b u event:cd_levy]"},
        {true, 3725, false, "Levy [#66EEFF b u event:cd_levy]01:02:05[#FF9966 b]"},
        {true, 360000, true, "Levy [#66EEFF b u event:cd_levy]100:00:00[#66EEFF b]"},
    };
    for (const auto& c : cases) {
        CDBarParas record = CDBar::createParasObject();
        record.label = "Levy ";
        record.islink = c.link;
        record.linkType = "cd_levy";
        record.timer = c.timer;
        record.isAdd = c.isAdd;
        bar.updata(record);
        EXPECT_EQ(runs(), c.want) << c.link << " " << c.timer;
    }
}

TEST_F(CDBarTest, TheCountdownCutsItsSecondsAndGoesDownOnEachTick) {
    CDBarParas record;
    record.label = "Tech ";
    // The fraction is dropped, not rounded: 90.7 becomes 90, shown as 00:01:30.
    record.timer = 90.7;
    bar.updata(record);
    EXPECT_EQ(bar.secondsLeft(), 90);
    EXPECT_EQ(ui.textOf(*bar.labelTxt()), "Tech 00:01:30");
    tick();
    EXPECT_EQ(ui.textOf(*bar.labelTxt()), "Tech 00:01:29");

    record.timer = 5;  // filled again: one countdown, from the new time
    bar.updata(record);
    // If the first countdown were still running beside the new one, a single tick would take off
    // two seconds and show 00:00:03 here.
    tick();
    EXPECT_EQ(ui.textOf(*bar.labelTxt()), "Tech 00:00:04");
    tick();
    EXPECT_EQ(ui.textOf(*bar.labelTxt()), "Tech 00:00:03") << "one tick a second for the bar";
}

TEST_F(CDBarTest, TheEndRaisesTimerEndShowsTheBackTextAndAsksForTheCooldownsOnce) {
    CDBarParas record;
    record.label = "Smelting ";
    record.labelBack = "Ready";
    record.isShowBtn = true;
    record.timer = 2;
    bar.updata(record);
    ASSERT_TRUE(buttonShown());
    // After the first of two seconds one is left, so neither the event nor the request may have
    // gone out yet.
    tick();
    EXPECT_EQ(ends.count, 0);
    EXPECT_EQ(requests(200, 6), 0);
    tick();
    EXPECT_EQ(ends.count, 1);
    EXPECT_EQ(runs(), "Ready[#66CC66 b]");
    EXPECT_FALSE(buttonShown());
    EXPECT_FALSE(bar.offersSpeedUp());
    EXPECT_EQ(timeline(), (Lines{"send 200/6"}));
    // Three more seconds after the end must not raise the event again, repeat the request or
    // change the text.
    tick(3);
    EXPECT_EQ(ends.count, 1);
    EXPECT_EQ(requests(200, 6), 1);
    EXPECT_EQ(runs(), "Ready[#66CC66 b]");
}

TEST_F(CDBarTest, WithoutACountdownTheBarShowsItsTextAloneAndNoButton) {
    // 0.9 is cut to 0 and a negative time counts as none, so all three values behave alike: the
    // label stays, the button is hidden even though it was asked for, and no end is raised for a
    // countdown that did not start.
    for (const double timer : {0.0, 0.9, -30.0}) {
        CDBarParas record;
        record.label = "Idle";
        record.isShowBtn = true;
        record.timer = timer;
        bar.updata(record);
        EXPECT_EQ(runs(), "Idle[#66CC66 b]") << timer;
        EXPECT_FALSE(buttonShown()) << timer;
        tick();
        EXPECT_EQ(ends.count, 0) << timer;
    }
    EXPECT_EQ(requests(200, 6), 0);
}

TEST_F(CDBarTest, ALinkTapCallsTheLinkFunctionWithTheRecordAlsoAfterTheEnd) {
    std::vector<int> slots;
    CDBarParas record;
    record.label = "Building ";
    record.labelBack = "Free";
    record.islink = true;
    record.linkType = "slot";
    record.timer = 1;
    // The caller's own data travels in extra and comes back with the record, so the link function
    // can tell which slot was tapped.
    record.extra.set("index", 3);
    record.linkFun = [&slots](const CDBarParas& r) { slots.push_back(r.extra["index"].toInt()); };
    bar.updata(record);
    ui.followLink(*bar.labelTxt(), "slot");
    tick();
    // The end changes the text to the back text but keeps the link, so the second tap delivers
    // index 3 again.
    EXPECT_EQ(runs(), "Free[#66CC66 b u event:slot]");
    ui.followLink(*bar.labelTxt(), "slot");
    EXPECT_EQ(slots, (std::vector<int>{3, 3}));
}

TEST_F(CDBarTest, TheSpeedUpButtonHidesOnItsTapAndComesBackWhenTheSpeedUpIsWithdrawn) {
    // The withdrawal event reaches each bar on the screen; this one asks for a button but has no
    // time left, so it must stay without one.
    CDBar idle;  // a bar of the same screen without a countdown
    root->addChild(idle.skin());
    CDBarParas still;
    still.isShowBtn = true;
    idle.updata(still);

    std::vector<std::string> asked;
    CDBarParas record;
    record.label = "Training ";
    record.isShowBtn = true;
    record.timer = 60;
    record.btnCallBack = [&asked](const CDBarParas& r) { asked.push_back(r.label); };
    bar.updata(record);
    ui.tap(*bar.processBtn()->skin());
    EXPECT_EQ(asked, std::vector<std::string>{"Training "});
    EXPECT_FALSE(buttonShown());

    // No time has passed since the tap, so the countdown still runs and the button may return.
    app.dispatchEvent(platform::Event(GameDefine::EVENT_CDBAR_ELIMINATE_COOLDOWN_SUCCESS));
    EXPECT_TRUE(buttonShown());
    EXPECT_FALSE(idle.processBtn()->skin()->visible());

    // The countdown ends while the question is open: withdrawing brings nothing back.
    ui.tap(*bar.processBtn()->skin());
    // The full 60 seconds run out here, so the same event now finds no countdown to speed up.
    tick(60);
    app.dispatchEvent(platform::Event(GameDefine::EVENT_CDBAR_ELIMINATE_COOLDOWN_SUCCESS));
    EXPECT_FALSE(buttonShown());
    idle.destroy();
}

TEST_F(CDBarTest, ThePartsStandRightAlignedOnTheOriginWithTheirGaps) {
    CDBarParas record;
    record.label = "Enhance ";
    record.icon = testsupport::box("icon", 0, 0, 30, 30);
    record.timer = 30;
    bar.updata(record);
    // The parts are laid out from the origin to the left: the button ends at x 0, the label ends 6
    // pixels before it, and the icon seat ends 2 pixels before the label. Each place is worked out
    // from the one to its right, so a wider label also pushes the icon outwards.
    const double buttonX = -bar.processBtn()->skin()->width();
    EXPECT_EQ(bar.processBtn()->skin()->x(), buttonX);
    EXPECT_EQ(bar.labelTxt()->x(), buttonX - bar.labelTxt()->width() - 6);
    EXPECT_EQ(bar.iconSeat()->skin()->x(), bar.labelTxt()->x() - bar.iconSeat()->skin()->width() - 2);
    EXPECT_EQ(bar.iconSeat()->icon(), record.icon);
    EXPECT_FALSE(buttonShown()) << "the button's place stays free while it is hidden";
}

TEST_F(CDBarTest, ADestroyedBarTicksNoMoreAndIgnoresNewRecords) {
    CDBarParas record;
    record.timer = 2;
    bar.updata(record);
    bar.destroy();
    EXPECT_EQ(bar.skin(), nullptr);
    // A record given after destroy() must not start a new countdown; the five seconds that follow
    // would otherwise run its 2 s out and raise the event.
    bar.updata(record);
    tick(5);
    EXPECT_EQ(ends.count, 0);
    EXPECT_EQ(requests(200, 6), 0);
    // Nothing is checked after this event: the test passes if the destroyed bar gets through it
    // without touching the skin it no longer has.
    app.dispatchEvent(platform::Event(GameDefine::EVENT_CDBAR_ELIMINATE_COOLDOWN_SUCCESS));
}
