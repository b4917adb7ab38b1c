/*
 * Checks how a cooldown is bought off, from the tap on the bar's button to the packet on the wire.
 * The tap runs the record's callback, which asks the priced question in the alert for the seconds
 * left on the bar. OK sends command 200/8 with the caller's fields and request id and leaves the
 * watchdog alone; cancel sends nothing and raises the event on which the bar shows its button
 * again. One table runs each caller through the whole path.
 */
#include "views/component/CDSpeedUp.h"

#include "classes/ViewController.h"
#include "net/FieldType.h"
#include "support/ScreenTest.h"
#include "support/ValueText.h"
#include "views/AlertController.h"
#include "views/component/CDBar.h"
#include "views/component/TextButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using kestoria::AlertController;
using kestoria::CDBar;
using kestoria::CDBarParas;
using kestoria::CDSpeedUp;

namespace {

constexpr auto INT32 = static_cast<std::uint8_t>(kestoria::FieldType::Int32);

// A bar counting down with the speed-up offered, its callback asking the caller's question for
// the time left at the tap, as the six screens' bars do.
class CDSpeedUpTest : public testsupport::ScreenTest {
protected:
    CDSpeedUpTest() {
        (void)views();  // the alert layer on the stage
        // Any reply stops the watchdog that the connection login armed.
        deliver(200, 12, platform::Value::array({true, ""}));
        bar.skin()->setX(600);
        root->addChild(bar.skin());
    }

    // The callback keeps caller by reference, so it must outlive the bar's record; the tests pass
    // entries of CDSpeedUp itself. The time is read from the bar when the callback runs, not fixed
    // here.
    void fill(const CDSpeedUp::Caller& caller, double seconds) {
        CDBarParas record;
        record.label = "Cooldown ";
        record.isShowBtn = true;
        record.timer = seconds;
        record.btnCallBack = [this, &caller](const CDBarParas&) { CDSpeedUp::ask(caller, bar.secondsLeft()); };
        bar.updata(record);
    }
    void tapSpeedUp() { ui.tap(*bar.processBtn()->skin()); }
    [[nodiscard]] std::string question() const {
        return ui.textOf(*AlertController::Instance()->messageField());
    }

    CDBar bar;
};

}  // namespace

TEST_F(CDSpeedUpTest, OkSendsEachCallersSpeedUpWithItsRequestIdStraightThroughTheSocketEngine) {
    // The same 1800 seconds cost 7 rubies for some callers and 6 for others, so the price depends
    // on who asks. The first field tells the server which cooldown is meant, and each caller also
    // has its own request id.
    const struct {
        const CDSpeedUp::Caller& caller;
        std::string question;  // for 30 minutes left
        std::string fields;
        std::uint32_t commandId;
    } cases[] = {
        {CDSpeedUp::TECHNOLOGY, "Are you sure you want to spend 7 Rubies to finish the research cooldown now?", "[2, 0]", 4},
        {CDSpeedUp::TRAINING, "Are you sure you want to spend 6 Rubies to finish this cooldown now?", "[6, 0]", 5},
        {CDSpeedUp::ENHANCE, "Are you sure you want to spend 7 Rubies to finish this cooldown now?", "[5, 0]", 2},
        {CDSpeedUp::DISPATCH, "Are you sure you want to spend 6 Rubies to finish this cooldown now?", "[7, 0]", 3},
        {CDSpeedUp::LEVY, "Are you sure you want to spend 6 Rubies to finish this cooldown now?", "[1, 0]", 3},
        {CDSpeedUp::SMELTING, "Are you sure you want to spend 7 Rubies to finish this cooldown now?", "[8, 0]", 4},
    };
    // Ties the table to the list of callers, so a caller added without a row here fails the test.
    ASSERT_EQ(std::size(cases), CDSpeedUp::callers.size());
    for (const auto& c : cases) {
        fill(c.caller, 30 * 60);
        // The watchdog must be off before the tap, or the same check after sending could not show
        // that this request leaves it unarmed.
        ASSERT_FALSE(watchdogRunning());
        // Clears the packets of the previous row, so that exactly one is expected after OK.
        server.clearSent();
        clear();
        tapSpeedUp();
        EXPECT_EQ(question(), c.question) << c.caller.screen;
        ui.tap(*AlertController::Instance()->okButton()->skin());

        const auto packets = server.sent();
        ASSERT_EQ(packets.size(), 1u) << c.caller.screen;
        const auto& sent = packets[0];
        EXPECT_EQ(server.sentHeads(), "200/8#" + std::to_string(c.commandId)) << c.caller.screen;
        EXPECT_EQ(testsupport::ValueText::describe(sent.Fields), c.fields) << c.caller.screen;
        // The type bytes are sent beside the values, so both numbers must be marked as 32-bit
        // integers as well as have the right value.
        EXPECT_EQ(sent.FieldTypeArray, (std::vector<std::uint8_t>{INT32, INT32}))
            << c.caller.screen;
        EXPECT_FALSE(watchdogRunning()) << c.caller.screen;
        EXPECT_FALSE(bar.processBtn()->skin()->visible()) << "the button waits for the reply";
    }
}

TEST_F(CDSpeedUpTest, ThePriceIsForTheTimeLeftAtTheTap) {
    // 541 s is past 9 minutes: 3 rubies of research; two ticks later 539 s cost 2.
    EXPECT_EQ(CDSpeedUp::priceOf(CDSpeedUp::TECHNOLOGY, 541), 3);
    fill(CDSpeedUp::TECHNOLOGY, 541);
    // Two seconds take the bar from 541 to 539, across the 540 s step, so a price worked out when
    // the bar was filled would still be 3.
    advance(2000);
    tapSpeedUp();
    EXPECT_EQ(question(), "Are you sure you want to spend 2 Rubies to finish the research cooldown now?");
}

TEST_F(CDSpeedUpTest, CancelSendsNothingAndTheBarOffersItsButtonAgain) {
    fill(CDSpeedUp::LEVY, 600);
    server.clearSent();
    clear();
    tapSpeedUp();
    ASSERT_FALSE(bar.processBtn()->skin()->visible());
    // The packet list must stay empty and the event must be the only entry in the timeline; the
    // button comes back because the bar listens for that event.
    ui.tap(*AlertController::Instance()->noButton()->skin());
    EXPECT_TRUE(server.sent().empty());
    EXPECT_EQ(timeline(), (Lines{"EVENT_CDBAR_ELIMINATE_COOLDOWN_SUCCESS"}));
    EXPECT_TRUE(bar.processBtn()->skin()->visible());
}
