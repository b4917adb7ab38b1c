/*
 * Checks the rules that turn a reply into stored state, events, requests and notices. A rule is
 * built by chaining steps and then applied to a list of fields: the flag in field 0 picks success
 * or failure, and field 1 holds the text of a failure. The tests read the outcome from the
 * timeline and, for stored values, from giftData. The last two cover the failure text with a
 * prefix and the table that maps operations to rules.
 */
#include "commands/ReplyRule.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "commands/OperationTable.h"
#include "commands/Reply.h"
#include "models/SystermProxy.h"
#include "support/HandlerTest.h"
#include "support/ValueText.h"

#include <gtest/gtest.h>

#include <stdexcept>

using kestoria::GameDefine;
using kestoria::OperationTable;
using kestoria::ReplyRule;
using kestoria::ReplyStore;
using kestoria::SystermProxy;
using platform::Value;

namespace {

class ReplyRuleTest : public testsupport::HandlerTest {};

}  // namespace

// The parts of the convention that later families use and family 200 does not: the loose flag,
// a failure without text, events before the text.
TEST_F(ReplyRuleTest, LooseFlagTakesAnyTrueValue) {
    // On failure the button event has to come before the alert, which is the order
    // raiseBeforeText() stands for.
    const ReplyRule rule = ReplyRule::looseReply()
                               .store(ReplyStore::whole<&SystermProxy::giftData>)
                               .raise(GameDefine::EVENT_GET_GIFT_SUCESS)
                               .raiseBeforeText(GameDefine::EVENT_DISABLE_BUTTON);
    struct Row {
        Value fields;
        Lines want;
    };
    // Zero, an empty text, null and false all count as failure, while 1 and "ok" pass. An empty
    // reply fails as well, but without field 1 there is no alert, leaving the event alone.
    const Row rows[] = {
        {Value::array({1, ""}), {"EVENT_GET_GIFT_SUCESS"}},
        {Value::array({"ok", ""}), {"EVENT_GET_GIFT_SUCESS"}},
        {Value::array({true, ""}), {"EVENT_GET_GIFT_SUCESS"}},
        {Value::array({0, "zero"}), {"EVENT_DISABLE_BUTTON", "alert: zero"}},
        {Value::array({"", "empty"}), {"EVENT_DISABLE_BUTTON", "alert: empty"}},
        {Value::array({Value(), "null"}), {"EVENT_DISABLE_BUTTON", "alert: null"}},
        {Value::array({false, "false"}), {"EVENT_DISABLE_BUTTON", "alert: false"}},
        {Value::array(), {"EVENT_DISABLE_BUTTON"}},
    };
    for (const auto& row : rows) {
        clear();
        rule.apply(row.fields);
        EXPECT_EQ(timeline(), row.want) << testsupport::ValueText::describe(row.fields);
    }
}

TEST_F(ReplyRuleTest, SuccessStepsRunInTheOrderWritten) {
    // The request sits between two events so that the timeline would show any regrouping by kind.
    // Storing leaves no line there and is checked through giftData, where fields 2 and on of true,
    // "", 7, 8 become [7, 8].
    const ReplyRule rule = ReplyRule::reply()
                               .raise(GameDefine::EVENT_GET_GIFT_SUCESS)
                               .request(200, 6)
                               .store(ReplyStore::from<2, &SystermProxy::giftData>)
                               .raise(GameDefine::EVENT_CD_UPDATE)
                               .noText();
    rule.apply(Value::array({true, "", 7, 8}));
    EXPECT_EQ(timeline(), (Lines{"EVENT_GET_GIFT_SUCESS", "send 200/6", "EVENT_CD_UPDATE"}));
    EXPECT_EQ(testsupport::ValueText::describe(models().systerProxy().giftData), "[7, 8]");
    clear();
    rule.apply(Value::array({false, "not shown"}));
    EXPECT_EQ(timeline(), Lines{});
}

TEST_F(ReplyRuleTest, AReplyWithoutItsTableIsMalformed) {
    // The table is required of a success alone: the refusal below carries a text in field 2 and
    // still shows its box. An empty table is enough, a missing field is not.
    const ReplyRule rule = ReplyRule::reply().needsTable(2).raise(GameDefine::EVENT_GET_GIFT_SUCESS).inBox();
    rule.apply(Value::array({true, "", "no table"}));
    rule.apply(Value::array({true, ""}));
    EXPECT_EQ(timeline(), Lines{});
    rule.apply(Value::array({true, "", Value::array()}));
    rule.apply(Value::array({false, "refused", "no table"}));
    EXPECT_EQ(timeline(), (Lines{"EVENT_GET_GIFT_SUCESS", "box: refused"}));
}

// Kept and told whatever the flag says, after the failure's text; a malformed one changes nothing.
TEST_F(ReplyRuleTest, StepsThatRunOnFailureToo) {
    const ReplyRule rule = ReplyRule::reply()
                               .needsFields(2)
                               .store(ReplyStore::whole<&SystermProxy::giftData>)
                               .raise(GameDefine::EVENT_GET_GIFT_SUCESS)
                               .alsoOnFailure();
    rule.apply(Value::array({false, "refused"}));
    EXPECT_EQ(timeline(), (Lines{"alert: refused", "EVENT_GET_GIFT_SUCESS"}));
    EXPECT_EQ(testsupport::ValueText::describe(models().systerProxy().giftData), R"([false, "refused"])");
    clear();
    rule.apply(Value::array({true, ""}));
    EXPECT_EQ(timeline(), (Lines{"EVENT_GET_GIFT_SUCESS"}));
    clear();
    // One field is fewer than the two required, so even the failure steps are skipped and giftData
    // keeps the [true, ""] of the reply before.
    rule.apply(Value::array({false}));
    EXPECT_EQ(timeline(), Lines{});
    EXPECT_EQ(testsupport::ValueText::describe(models().systerProxy().giftData), R"([true, ""])");
}

TEST_F(ReplyRuleTest, AFailureTextMayFollowAPrefix) {
    kestoria::Reply::showFailure(Value::array({false, "Gone"}), kestoria::ReplyNotice::Kind::Alert, 1, "207,011\n");
    // Without field 1 there is nothing to follow the prefix, so no alert appears, not even one
    // with the prefix alone.
    kestoria::Reply::showFailure(Value::array({false}), kestoria::ReplyNotice::Kind::Alert, 1, "207,011\n");
    EXPECT_EQ(timeline(), (Lines{"alert: 207,011\nGone"}));
}

TEST(OperationTable, AnOperationListedTwiceIsAnError) {
    // The repeated 1 comes with a different rule, and building the table must throw, not pick one
    // of the two. The extra parentheses keep the macro from splitting the braced list at its
    // commas.
    EXPECT_THROW((OperationTable{{1, ReplyRule::reply()}, {2, ReplyRule::reply()}, {1, ReplyRule::unchecked()}}),
                 std::logic_error);
}
