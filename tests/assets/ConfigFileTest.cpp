/*
 * Checks that the packaged configuration file can be read and that its settings have the expected
 * form. The fixture loads the file into ConfigUtils before the test, which then reads the settings
 * back through Global and ConfigUtils. The two platform entries are tested by shape, not by value.
 */
#include "utils/ConfigUtils.h"

#include "Global.h"
#include "platform/io/AssetsRoot.h"
#include "platform/io/FileText.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

using kestoria::ConfigUtils;
using kestoria::Global;

namespace {

// 36 characters: five groups of hexadecimal digits, 8-4-4-4-12, joined by "-".
bool isGroupedHexIdentifier(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Each dash follows its group: 8 digits put the first at 8, and groups of four put the
        // next at 13, 18 and 23.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // The cast matters because isxdigit() is undefined for negative values, which a plain char
        // can hold.
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

bool isTwentyLetters(std::string_view text) {
    return text.size() == 20 &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

class ConfigFileTest : public testsupport::ManualClockTest {
protected:
    ConfigFileTest() {
        const auto text = platform::FileText::read(platform::AssetsRoot::path() / "config/GameConfig_KV_EN.xml");
        // An EXPECT does not stop the constructor, so a missing file is reported and the test goes
        // on with an empty text.
        EXPECT_TRUE(text) << "no config/GameConfig_KV_EN.xml under " << platform::AssetsRoot::path();
        ConfigUtils::setXML(text.value_or(""));
    }
};

}  // namespace

TEST_F(ConfigFileTest, ThePackagedFileGivesTheSettingsTheirExpectedForms) {
    const std::string api = Global::API();
    EXPECT_TRUE(api.starts_with("http://127.0.0.1:") && api.ends_with("/")) << api;
    EXPECT_EQ(Global::DefaultFont(), "Arial");
    EXPECT_TRUE(ConfigUtils::getAndroidText("updataURL").starts_with("http://127.0.0.1:"));

    const struct {
        const char* id;
        bool (*wellFormed)(std::string_view);
    } platformItems[] = {
        {"TapJoy_App_ID", isGroupedHexIdentifier},
        {"TapJoy_App_Secret_Key", isTwentyLetters},
    };
    for (const auto& item : platformItems) {
        const std::string android = ConfigUtils::getAndroidText(item.id);
        EXPECT_TRUE(item.wellFormed(android)) << item.id << ": " << android;
    }
}
