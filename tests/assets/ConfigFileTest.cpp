#include "utils/ConfigUtils.h"

#include "Global.h"
#include "platform/io/AssetsRoot.h"
#include "platform/io/FileText.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

using kestoria::ConfigUtils;
using kestoria::Global;

namespace {

class ConfigFileTest : public testsupport::ManualClockTest {
protected:
    ConfigFileTest() {
        const auto text = platform::FileText::read(platform::AssetsRoot::path() / "config/GameConfig_KV_EN.xml");
        EXPECT_TRUE(text) << "no config/GameConfig_KV_EN.xml under " << platform::AssetsRoot::path();
        ConfigUtils::setXML(text.value_or(""));
    }
};

}  // namespace

TEST_F(ConfigFileTest, ThePackagedFileGivesTheSettingsTheirExpectedForms) {
    EXPECT_TRUE(std::regex_match(Global::API(), std::regex(R"(http://127\.0\.0\.1:[0-9]+/)"))) << Global::API();
    EXPECT_EQ(Global::DefaultFont(), "Arial");

    const std::regex hex(R"([0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12})");
    const std::regex letters(R"([A-Za-z]{20})");
    const struct {
        const char* id;
        const std::regex& form;
    } platformItems[] = {
        {"TapJoy_App_ID", hex},
        {"TapJoy_App_Secret_Key", letters},
    };
    for (const auto& item : platformItems) {
        const std::string android = ConfigUtils::getAndroidText(item.id);
        EXPECT_TRUE(std::regex_match(android, item.form)) << item.id << ": " << android;
    }
    EXPECT_TRUE(ConfigUtils::getAndroidText("updataURL").starts_with("http://127.0.0.1:"));
}
