/*
 * Pins down the static rows of UIShowProtocol and the way a row gets its label from the Language
 * table. Rows are compared by address, since they are single objects shared by the whole program.
 * For the same reason a label found once outlives the test that read it.
 */
#include "models/protocol/UIShowProtocol.h"

#include "support/ManualClock.h"
#include "utils/Language.h"

#include <gtest/gtest.h>

#include <set>

using kestoria::Language;
using kestoria::UIShowProtocol;

namespace {

class UIShowProtocolTest : public testsupport::ManualClockTest {};

}  // namespace

TEST_F(UIShowProtocolTest, RowsInDeclarationOrder) {
    // Stops here on a wrong count, because front and back need a list that is not empty.
    ASSERT_EQ(UIShowProtocol::items.size(), 72u);
    EXPECT_EQ(UIShowProtocol::items.front(), &UIShowProtocol::HERO);
    EXPECT_EQ(UIShowProtocol::items.back(), &UIShowProtocol::BTN_ARMY);
    // A set of addresses drops repeats, so 72 here means that no row is listed twice.
    std::set<const UIShowProtocol*> distinct(UIShowProtocol::items.begin(), UIShowProtocol::items.end());
    EXPECT_EQ(distinct.size(), 72u);

    EXPECT_EQ(UIShowProtocol::HERO.id(), "3002,0100");
    EXPECT_EQ(UIShowProtocol::HERO.iconName(), "Hero");
    EXPECT_EQ(UIShowProtocol::HERO.labelId(), "2012,01001");
    // Enlisting hangs on the enhancing feature, not on mobilizing.
    EXPECT_EQ(UIShowProtocol::ENLIST.id(), UIShowProtocol::ENHANCE.id());
    EXPECT_NE(UIShowProtocol::ENLIST.id(), UIShowProtocol::MOBILIZE.id());
    EXPECT_EQ(UIShowProtocol::BTN_Rush.labelId(), "2012,12011");
    EXPECT_EQ(UIShowProtocol::BTN_Rush.id(), "");
    EXPECT_EQ(UIShowProtocol::TOPUP.iconName(), "");
    EXPECT_EQ(UIShowProtocol::WORSHIP.labelId(), "");
}

// HERO must not have found its label earlier in the same process, or the first expectation would
// already see "Hero".
TEST_F(UIShowProtocolTest, LabelIsReadOnFirstUseAndKeptOnceFound) {
    EXPECT_EQ(UIShowProtocol::HERO.label(), "");  // no table yet: read again next time
    Language::setXML(R"(<lan><item id="2012,01001">Hero</item></lan>)");
    EXPECT_EQ(UIShowProtocol::HERO.label(), "Hero");
    Language::setXML(R"(<lan><item id="2012,01001">Other</item></lan>)");
    EXPECT_EQ(UIShowProtocol::HERO.label(), "Hero");
    EXPECT_EQ(UIShowProtocol::WORSHIP.label(), "");  // no label id
}
