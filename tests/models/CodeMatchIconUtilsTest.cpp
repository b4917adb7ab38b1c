/*
 * Checks how reward types and hero attributes are turned into display names and icons. A name goes
 * from the code to a language id and then through the Language table, while an icon is a pointer
 * to a row of IconProtocol. The fixture's small table decides which names can be found.
 */
#include "models/protocol/CodeMatchIconUtils.h"

#include "models/protocol/IconProtocol.h"
#include "support/ManualClock.h"
#include "utils/Language.h"

#include <gtest/gtest.h>

using kestoria::CodeMatchIconUtils;
using kestoria::IconProtocol;
using kestoria::Language;

namespace {

class CodeMatchIconUtilsTest : public testsupport::ManualClockTest {
protected:
    // Runs before each test, as the names are looked up in the table loaded here. Ids it leaves
    // out read as empty text.
    CodeMatchIconUtilsTest() {
        Language::setXML(R"(<lan><item id="2012,12025">Gold</item><item id="2012,23021">Ruby</item>)"
                         R"(<item id="2012,23024">Ten</item><item id="2012,23025">Strength</item>)"
                         R"(<item id="2012,23030">Sixth</item></lan>)");
    }
};

}  // namespace

TEST_F(CodeMatchIconUtilsTest, RewardTypesGiveNameAndIcon) {
    struct Case {
        std::string_view type;
        std::string name;
        const IconProtocol* icon;
    };
    // Name and icon are independent: 1001,0004 has an icon but no text here, 1001,0010 a name but
    // no icon. Two types may share a name, as both Gold rows do, and still differ in icon.
    const Case cases[] = {
        {"1001,0001", "Gold", &IconProtocol::ICON_S018},
        {"1001,0004", "", &IconProtocol::ICON_S021},  // name id not in this table
        {"1001,0006", "Ruby", &IconProtocol::ICON_S020},
        {"1001,0010", "Ten", nullptr},
        {"1001,0011", "Gold", &IconProtocol::ICON_S042},
        {"1001,0012", "", nullptr},
        {"", "", nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CodeMatchIconUtils::getDdropPropNameByType(c.type), c.name) << c.type;
        EXPECT_EQ(CodeMatchIconUtils::getIconDatabyDorpType(c.type), c.icon) << c.type;
    }
}

TEST_F(CodeMatchIconUtilsTest, AttributesAreNamedInOrder) {
    EXPECT_EQ(CodeMatchIconUtils::getIconNameByPorpAttribute("7002,0001"), "Strength");
    EXPECT_EQ(CodeMatchIconUtils::getIconNameByPorpAttribute("7002,0006"), "Sixth");
    EXPECT_EQ(CodeMatchIconUtils::getIconNameByPorpAttribute("7002,0007"), "");
    // The name ids run on without a gap from 23025, so entry 5 is 2012,23030, the text Sixth
    // expected above for 7002,0006.
    for (std::size_t i = 0; i < CodeMatchIconUtils::ATTRIBUTES.size(); ++i)
        EXPECT_EQ(CodeMatchIconUtils::ATTRIBUTES[i].nameId, "2012," + std::to_string(23025 + i));
}
