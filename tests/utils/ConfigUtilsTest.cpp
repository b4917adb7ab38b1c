/*
 * Checks how configuration items are looked up by id, as text, as the Android value or as a list
 * of nodes. The configuration is static state behind ConfigUtils, so the fixture sets the same
 * file before each test, and one test clears it to see the empty case.
 */
#include "utils/ConfigUtils.h"

#include "platform/core/SingletonReset.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

using kestoria::ConfigUtils;

namespace {

// The API text has line breaks around it to show trimming, updataURL holds child elements instead
// of text, and Twice repeats an id.
constexpr const char* CONFIG_FILE = R"(<?xml version="1.0" encoding="UTF-8"?>
<config>
  <item id="DefaultFont">Arial</item>
  <item id="API">
    http://127.0.0.1:8080/
  </item>
  <item id="updataURL">
    <ios>http://ios.example/</ios>
    <android>http://android.example/</android>
  </item>
  <item id="Twice">first</item>
  <item id="Twice">second</item>
</config>)";

class ConfigUtilsTest : public testsupport::ManualClockTest {
protected:
    ConfigUtilsTest() { ConfigUtils::setXML(CONFIG_FILE); }
};

}  // namespace

TEST_F(ConfigUtilsTest, ItemsAsTextAndAsPlatformValues) {
    EXPECT_EQ(ConfigUtils::getText("DefaultFont"), "Arial");
    EXPECT_EQ(ConfigUtils::getText("API"), "http://127.0.0.1:8080/");
    EXPECT_EQ(ConfigUtils::getAndroidText("updataURL"), "http://android.example/");
    EXPECT_EQ(ConfigUtils::getText("Missing"), "");
    EXPECT_EQ(ConfigUtils::getAndroidText("Missing"), "");
    EXPECT_EQ(ConfigUtils::getAndroidText("DefaultFont"), "");  // a text item has no android child
}

TEST_F(ConfigUtilsTest, GetNodeByIdListsEveryItemOfTheId) {
    const auto twice = ConfigUtils::getNodeById("Twice");
    // An ASSERT, since the next line reads the second node.
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_STREQ(twice[1].child_value(), "second");
    EXPECT_EQ(ConfigUtils::getText("Twice"), "first");
    EXPECT_TRUE(ConfigUtils::getNodeById("Missing").empty());
    EXPECT_TRUE(ConfigUtils::getNodeById("").empty());
}

TEST_F(ConfigUtilsTest, NoFileOrABrokenFileHasNoItems) {
    // Drops the configuration the fixture has set, so that the first check meets none at all.
    platform::SingletonReset::resetAll();
    EXPECT_TRUE(ConfigUtils::getNodeById("API").empty());
    // The config element is never closed; the complete item before the break must not be found
    // either.
    ConfigUtils::setXML("<config><item id=\"API\">x</item>");
    EXPECT_TRUE(ConfigUtils::getNodeById("API").empty());
}
