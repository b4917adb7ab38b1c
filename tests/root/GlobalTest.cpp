/*
 * Checks the shared static settings: their start values, the ones read from the XML configuration
 * on demand, and the text formats built from them. A test hands over a configuration with setXML
 * and then reads through Global. The order of those two steps decides the result, because a value
 * may be fixed by its first read. Resetting the singletons brings the start values back.
 */
#include "Global.h"

#include "platform/core/SingletonReset.h"
#include "support/ManualClock.h"
#include "utils/ConfigUtils.h"

#include <gtest/gtest.h>

using kestoria::ConfigUtils;
using kestoria::Global;

namespace {

class GlobalTest : public testsupport::ManualClockTest {};

}  // namespace

TEST_F(GlobalTest, ConstantsAndInitialAccount) {
    EXPECT_EQ(Global::GameCode, "KV_EN");
    EXPECT_EQ(Global::DefaultLan, "EN");
    EXPECT_EQ(Global::Version, "1.1.1");
    EXPECT_EQ(Global::USER_NAME, "");
    EXPECT_EQ(Global::USER_PASS, "");
    EXPECT_FALSE(Global::SEVER_INFO.has_value());
}

TEST_F(GlobalTest, ApiIsReadAgainUntilTheConfigurationHasIt) {
    // This read has to come before setXML: it shows that an empty result is not kept, so the next
    // call looks again.
    EXPECT_EQ(Global::API(), "");
    ConfigUtils::setXML(R"(<config><item id="API">http://127.0.0.1:8080/</item></config>)");
    EXPECT_EQ(Global::API(), "http://127.0.0.1:8080/");
    ConfigUtils::setXML(R"(<config><item id="API">http://elsewhere/</item></config>)");
    EXPECT_EQ(Global::API(), "http://127.0.0.1:8080/");  // kept once read
}

// Unlike API, an empty first answer is final here, so the later Arial goes unseen.
TEST_F(GlobalTest, DefaultFontIsReadOnceEvenWhenEmpty) {
    EXPECT_EQ(Global::DefaultFont(), "");
    ConfigUtils::setXML(R"(<config><item id="DefaultFont">Arial</item></config>)");
    EXPECT_EQ(Global::DefaultFont(), "");
}

TEST_F(GlobalTest, DefaultFontFromTheConfiguration) {
    ConfigUtils::setXML(R"(<config><item id="DefaultFont">Arial</item></config>)");
    EXPECT_EQ(Global::DefaultFont(), "Arial");
}

TEST_F(GlobalTest, ResetRestoresTheStartValues) {
    Global::Version = "1.2.0";
    Global::USER_NAME = "ann";
    Global::SEVER_INFO = kestoria::ServerInfo{"S1", "One", "127.0.0.1", "9000", 1, true};
    platform::SingletonReset::resetAll();
    EXPECT_EQ(Global::Version, "1.1.1");
    EXPECT_EQ(Global::USER_NAME, "");
    EXPECT_FALSE(Global::SEVER_INFO.has_value());
}

TEST_F(GlobalTest, TextFormatsAreMadeOnceFromTheDefaultFontAndShared) {
    ConfigUtils::setXML(R"(<config><item id="DefaultFont">Arial</item></config>)");
    platform::TextFormat& button = Global::DefaultTextButtonFormat();
    EXPECT_EQ(button.font, "Arial");
    EXPECT_EQ(button.size, 22);
    EXPECT_EQ(button.color, 0xFFFFFFu);
    EXPECT_EQ(button.bold, true);
    EXPECT_FALSE(button.align.has_value());

    const platform::TextFormat& tab = Global::DefaultTabButtonTextFormat();
    EXPECT_EQ(tab.font, "Arial");
    EXPECT_EQ(tab.size, 25);
    EXPECT_EQ(tab.color, 0xFFFFFFu);
    EXPECT_EQ(tab.bold, true);
    EXPECT_EQ(tab.align, platform::TextFormatAlign::Left);
    EXPECT_EQ(tab.leading, -1);

    button.size = 18;  // one user's change is every user's
    EXPECT_EQ(Global::DefaultTextButtonFormat().size, 18);
    // Comparing addresses shows that callers get the same object, not an equal copy.
    EXPECT_EQ(&Global::DefaultTextButtonFormat(), &button);

    // Size goes from 18 back to 22 and the font from Arial to empty, so the reset drops both the
    // changed format and the configuration behind it.
    platform::SingletonReset::resetAll();
    EXPECT_EQ(Global::DefaultTextButtonFormat().size, 22);
    EXPECT_EQ(Global::DefaultTextButtonFormat().font, "");  // no configuration any more
}
